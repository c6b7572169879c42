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
</TS>
