<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>· Build</source>
        <translation>· Build</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guida utente</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Icona dell’applicazione</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>Apre la guida utente</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>nessun tasto indicato</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>i tasti sono più lunghi di qualsiasi scorciatoia (al massimo %1 caratteri)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>i tasti contengono un carattere che non è una semplice lettera, cifra o segno (non sono ammessi nemmeno gli spazi)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>un modificatore non è chiuso con «&gt;»</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>modificatore &lt;%1&gt; sconosciuto (usare &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; o &lt;Shift&gt;)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>il modificatore &lt;%1&gt; è indicato due volte</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>modificatori senza tasto</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>i modificatori vanno prima del tasto, ciascuno tra &lt;&gt;</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>tasto «%1» sconosciuto (una lettera, una cifra, da F1 a F24 o un nome di tasto come Return, space, Page_Up, minus)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>il tasto %1 richiede &lt;Super&gt;, &lt;Control&gt; o &lt;Alt&gt;, altrimenti non si potrebbe più digitare</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Click for the menu: %1 switches between dark and light</source>
        <translation>Fai clic per il menu: %1 passa tra scuro e chiaro</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>Stile scuro</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>Fai clic per il menu: %1 passa a chiaro</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>Stile chiaro</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>Fai clic per il menu: %1 passa a scuro</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>Lumenswap non può mostrare la sua icona: l’immagine «menu-icon» manca dalle sue risorse (%1).</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>Lumenswap non può mostrare la sua icona: questo desktop non ha un’area di notifica. Su GNOME, l’estensione «AppIndicator and KStatusNotifierItem Support» ne aggiunge una.</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

Finché non compare, cambia con
• il pulsante qui sotto
• «lumenswap --toggle»
• l’azione «Cambia aspetto» di Lumenswap nel menu delle applicazioni
• Toggle su D-Bus (%1)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>Lumenswap offre un modo rapido per passare il desktop dall’aspetto chiaro a quello scuro</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>Lumenswap mette una piccola icona nella parte destra del pannello, sempre disponibile.
Per cambiare modalità fai clic su di essa nel pannello e scegli «Cambia modalità di aspetto»</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>Avvia all’accesso: non eseguito da questa sessione</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>L’avvio all’accesso non è eseguito da questa sessione</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>Lumenswap si avvia all’accesso tramite una voce di avvio automatico XDG. In questa sessione nulla esegue tali voci: né il suo desktop (%1), né %2 di systemd.

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>nessuno indicato</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>Il desktop non ha indicato né scuro né chiaro.</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>L’aspetto non è stato cambiato</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
Esegui «lumenswap --diagnose» per vedere cosa riporta ogni parte del desktop.</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>L’aspetto è stato cambiato solo in parte</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Il tema Xfce «%1» %2, quindi è stato lasciato com’è. È stato cambiato solo lo schema di colori che le applicazioni leggono tramite il portale.</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Il tema Xfce «%1» %2, e l’impostazione dello schema di colori di GNOME non è installata.</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>Passa dal menu tra lo stile scuro e quello chiaro</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>Passa tra aspetto scuro e chiaro.</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>Passa all’aspetto scuro.</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>Passa all’aspetto chiaro.</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>Stampa «dark» o «light».</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>Indica cosa riporta ogni parte del desktop e cosa cambierebbe un passaggio.</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>Stampa la pianificazione, il suo luogo, i passaggi del giorno (oggi, o il giorno indicato da --on) e il prossimo passaggio.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Stampa la versione.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Stampa questo aiuto.</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>Cambia l’aspetto dell’intero desktop tra scuro e chiaro. Senza opzioni si avvia nell’area di notifica; un secondo avvio mostra quello in esecuzione.</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>Con --schedule: il giorno da mostrare.</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>l’aspetto non è stato cambiato</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>Uso: lumenswap [opzioni]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Scegli una sola tra %1.</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on va usato con --schedule.</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>Prova «lumenswap --help».</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[TASTI] Imposta la scorciatoia globale del desktop per --toggle a TASTI (ad es. &apos;&lt;Super&gt;d&apos;), la rimuove con &apos;none&apos; o, da solo, mostra cosa è impostato e dove.</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>il bus di sessione (%1) ha smesso di rispondere mentre questo comando vi si collegava; non è stato fatto nulla</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1; il cambio avviene qui</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>questo desktop (%1) non ha impostazioni delle scorciatoie note a Lumenswap; aggiungere nelle sue impostazioni della tastiera una scorciatoia che esegua &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; non è una scorciatoia: %2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>non è stato cambiato nulla</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>aggiungere questa riga:</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>rimuovere da %2 la riga che esegue %1</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>il gestore delle finestre di GNOME</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>i tasti multimediali di GNOME</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>il gestore delle finestre di Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>i tasti multimediali di Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>il gestore delle finestre di MATE</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>i tasti multimediali di MATE</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>la scorciatoia personalizzata «%2» di %1 (esegue %3)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>il tasto «%2» di %1 (%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 esegue %2 (%3, %4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>non era impostata alcuna scorciatoia di Lumenswap (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>la scorciatoia è stata rimossa (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>Questa applicazione non può aprire documenti come «%1».</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>Impossibile aprire il documento «%1».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 is already taken by %2; choose other keys</source>
        <translation>%1 è già usato da %2; scegliere altri tasti</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Il tema GTK «%1» %2, quindi è stato lasciato com’è. È stato cambiato solo lo schema di colori che le applicazioni leggono tramite il portale.</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Il tema GTK «%1» %2, e l’impostazione dello schema di colori di GNOME non è installata.</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>L’aspetto è stato cambiato solo in parte</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>la scorciatoia KDE «%1» di %2</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 alterna tra scuro e chiaro (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>non era impostata alcuna scorciatoia di Lumenswap (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>la scorciatoia è stata rimossa (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>Per avviare Lumenswap all’accesso, aggiungilo a ciò che avvia il tuo compositor: «exec lumenswap» nella configurazione di Sway o i3, «exec-once = lumenswap» in quella di Hyprland.</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>Impossibile attivare l’avvio all’accesso</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>Questa installazione di Lumenswap è incompleta: %1.</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>La voce di accesso %1 %2.</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>Impossibile disattivare l’avvio all’accesso</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>Aggiornamento software…</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Apri le preferenze</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>Le preferenze chiedono di aprire un documento all’avvio senza indicarlo</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>Puoi correggere il problema nelle preferenze</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>Il sistema nega l’accesso al documento scelto da aprire all’avvio</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>Va scelto nelle preferenze, oppure va cambiata l’azione all’avvio</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>Scegli un file o cambia l’opzione di avvio</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>Il documento di avvio scelto non è valido. Sceglilo di nuovo</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>Segnalibro rinnovato</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>Scarica l’ultima versione</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>Il documento richiesto è stato creato con una versione più recente di questa applicazione</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>Per aprire questo file serve una versione di questa applicazione uguale o successiva a quella che lo ha creato.

Probabilmente stai usando una versione superata.
Puoi scaricare gratis l’ultima versione di questa applicazione dal nostro sito</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>Un file di dati che il programma ha provato ad aprire dalla cartella dei dati dell’applicazione è stato creato con una versione più recente di questa applicazione</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>Serve una versione di questa applicazione uguale o successiva a quella che ha creato questo file di dati.

Usa una versione più recente di questa applicazione</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>Scarica l’aggiornamento</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>Pagina di download</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>È disponibile un aggiornamento per %1</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>Stai usando la versione: %1
L’ultima versione disponibile è: %2
Mavrel consiglia di usare sempre l’ultima versione</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>Vai alla pagina di download di Mavrel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 è aggiornato</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>Stai usando l’ultima versione disponibile.
Se vuoi, puoi controllare tu stesso sulla pagina di download di Mavrel.

Vieni a vedere tutto il software per macOS che offriamo.
Siamo tra gli sviluppatori con più app per macOS al mondo!
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>%1 non è riuscito a connettersi al server di Mavrel</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>Impossibile stabilire una connessione a Internet con il server di aggiornamento di Mavrel. Controlla la connessione a Internet o riprova più tardi.</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Sito di Mavrel</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>Sono più di %1 giorni che questa applicazione non ti informa sugli aggiornamenti.
Vuoi che %2 ti informi ora degli aggiornamenti disponibili?</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>Vuoi che %1 ti informi ora degli aggiornamenti disponibili?</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>Si consiglia di tenere attivo l’avviso di aggiornamento.
Attivalo nelle preferenze.</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>Pannelli</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Cambia modalità di aspetto</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>Non avviare all’accesso</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Informazioni su Lumenswap</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Controlla aggiornamenti…</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Esci da Lumenswap</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>Lumenswap è in esecuzione. Passa tra aspetto scuro e chiaro dalla sua icona nell’area di notifica.</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Cambia modalità di aspetto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Informazioni su Lumenswap</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferenze…</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Nascondi finestra</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Esci da Lumenswap</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>Porta il desktop dall’aspetto scuro a quello chiaro, o dal chiaro allo scuro</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>Avvisami quando è disponibile una nuova versione</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Pianificazione:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>A orari fissi</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>Dal tramonto all’alba</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>Scu&amp;ro alle:</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>Scuro alle</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>C&amp;hiaro alle:</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>Chiaro alle</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>&amp;Scuro:</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>Scuro, minuti dopo il tramonto</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>minuti dopo il tramonto</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>&amp;Chiaro:</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>Chiaro, minuti dopo l’alba</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>minuti dopo l’alba</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>P&amp;osizione:</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>Dal &amp;fuso orario</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>Posizione dal fuso orario</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>Un &amp;luogo:</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>Posizione in un luogo</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Luogo</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>Coor&amp;dinate:</translation>
    </message>
    <message>
        <source>Location at coordinates</source>
        <translation>Posizione per coordinate</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>L&amp;atitudine</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>Latitudine, gradi nord</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>Lon&amp;gitudine</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>Longitudine, gradi est</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>A&amp;utomaticamente, dal servizio di localizzazione</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>Posizione dal servizio di localizzazione</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>Prossimi passaggi</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>Perché la pianificazione non può funzionare</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>Cerca ora una nuova versione</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>Quando il desktop passa da solo tra scuro e chiaro</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>Ore e minuti, nel formato 24 ore</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>Un numero negativo cambia prima del tramonto</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>Un numero negativo cambia prima dell’alba</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>Digitare il nome di una città e sceglierla dall’elenco</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>Un numero negativo è a sud dell’equatore</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>Un numero negativo è a ovest di Greenwich</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>Il servizio di localizzazione del desktop indica dove ci si trova</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>Una scorciatoia da tastiera alterna tra scuro e chiaro ovunque, in ogni applicazione.</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>&amp;Scorciatoia:</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Registra scorciatoia</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>Scorciatoia; premere per registrare nuovi tasti</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>Rimuovi la scorciatoia</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>La riga da aggiungere al file di configurazione</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>Copia la riga</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>Cosa fa la scorciatoia e dove è conservata</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Documents (%1)</source>
        <translation>Documenti (%1)</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>The schedule is off.</source>
        <translation>La pianificazione è disattivata.</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>La pianificazione non può funzionare.</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>si chiede la posizione al servizio di localizzazione</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>il servizio di localizzazione non ha dato alcun luogo (%1); %2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>si usa il luogo del fuso orario</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>si usa l’ultimo luogo fornito</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on vuole una data nel formato AAAA-MM-GG (YYYY-MM-DD), non «%1»</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>Il tuo aspetto precedente non è stato ripristinato</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>Le impostazioni registrate prima dell’ultimo passaggio (%1) non sono state ripristinate, quindi Lumenswap le ha dimenticate e ha cambiato secondo la propria scelta.</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>Lumenswap non conosce le impostazioni delle scorciatoie di questo desktop (%1): aggiungere nelle impostazioni della tastiera una scorciatoia che esegua «%2».</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>Premere i tasti…</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>Quel tasto non può far parte di una scorciatoia.</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>Questo desktop legge i tasti solo dal proprio file di configurazione, che Lumenswap non scrive: aggiungere questa riga a %1, poi ricaricare la configurazione.</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>La riga è copiata: incollarla in %1.</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 alterna tra scuro e chiaro. Conservata in %2.</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>Nessuna scorciatoia impostata. Verrebbe conservata in %1.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Registra scorciatoia</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>L’hook %1 è terminato con lo stato %2.</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>L’hook %1 è stato terminato dal segnale %2 (%3).</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>L’hook %1 non è terminato entro %2 secondi ed è stato interrotto.</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>Impossibile avviare l’hook %1 (%2).</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>La sua ultima riga: %1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>Un hook non è riuscito</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>Un hook non è stato eseguito</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>La cartella degli hook %1 %2, quindi nessuno dei suoi hook è stato eseguito.</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2, quindi non è stato eseguito: un hook deve essere un file di proprietà dell’utente che nessun altro può modificare.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>Le tue impostazioni erano danneggiate</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>Impossibile leggere %1, quindi Lumenswap parte dai valori predefiniti. Il file danneggiato è stato conservato come %2.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Impossibile salvare le tue impostazioni</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2. Lumenswap lo lascia com’è e parte dai valori predefiniti; le modifiche che fai non verranno conservate.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 è danneggiato e non può essere messo da parte. Lumenswap parte dai valori predefiniti; le modifiche che fai non verranno conservate.</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2. La modifica vale solo per questa sessione.</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>il gestore delle finestre di Xfce (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>la scorciatoia Xfce per «%1»</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 esegue %2 (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>la scorciatoia è stata rimossa (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>non era impostata alcuna scorciatoia di Lumenswap (%1)</translation>
    </message>
</context>
</TS>
