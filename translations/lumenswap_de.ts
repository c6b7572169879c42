<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>· Build</source>
        <translation>· Build</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Anwendungssymbol</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>Öffnet das Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>keine Tasten angegeben</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>die Tasten sind länger als jedes Tastenkürzel (höchstens %1 Zeichen)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>die Tasten enthalten ein Zeichen, das kein einfacher Buchstabe, keine Ziffer und kein Zeichen ist (auch Leerzeichen sind nicht erlaubt)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>ein Modifikator ist nicht mit „&gt;“ geschlossen</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>unbekannter Modifikator &lt;%1&gt; (verwenden Sie &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; oder &lt;Shift&gt;)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>der Modifikator &lt;%1&gt; ist doppelt angegeben</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>Modifikatoren ohne Taste</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>Modifikatoren stehen vor der Taste, jeder in &lt;&gt;</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>unbekannte Taste „%1“ (ein Buchstabe, eine Ziffer, F1 bis F24 oder ein Tastenname wie Return, space, Page_Up, minus)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>die Taste %1 braucht &lt;Super&gt;, &lt;Control&gt; oder &lt;Alt&gt;, sonst könnte sie nicht mehr getippt werden</translation>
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
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Click for the menu: %1 switches between dark and light</source>
        <translation>Klicken für das Menü: %1 wechselt zwischen dunkel und hell</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>Dunkler Stil</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>Klicken für das Menü: %1 wechselt zu hell</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>Heller Stil</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>Klicken für das Menü: %1 wechselt zu dunkel</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>Lumenswap kann sein Symbol nicht anzeigen: Das Bild „menu-icon“ fehlt in seinen Ressourcen (%1).</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>Lumenswap kann sein Symbol nicht anzeigen: Diese Arbeitsumgebung hat keinen Systembereich in der Leiste. Unter GNOME fügt die Erweiterung „AppIndicator and KStatusNotifierItem Support“ einen hinzu.</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

Bis es erscheint, wechseln Sie mit
• dem Knopf unten
• „lumenswap --toggle“
• der Aktion „Erscheinungsbild wechseln“ von Lumenswap im Anwendungsstarter
• Toggle über D-Bus (%1)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>Lumenswap bietet einen schnellen Weg, Ihre Arbeitsumgebung zwischen hellem und dunklem Erscheinungsbild umzuschalten</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>Lumenswap legt ein kleines Symbol rechts in Ihrer Leiste ab, das immer verfügbar ist.
Zum Umschalten klicken Sie es in der Leiste an und wählen „Erscheinungsbild wechseln“</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>Beim Anmelden starten: von dieser Sitzung nicht ausgeführt</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>Beim Anmelden starten wird von dieser Sitzung nicht ausgeführt</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>Lumenswap startet beim Anmelden über einen XDG-Autostart-Eintrag. In dieser Sitzung führt nichts diese Einträge aus: weder ihre Arbeitsumgebung (%1) noch systemds %2.

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>keine angegeben</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>Die Arbeitsumgebung meldete weder dunkel noch hell.</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>Das Erscheinungsbild wurde nicht gewechselt</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
Führen Sie „lumenswap --diagnose“ aus, um zu sehen, was jeder Teil der Arbeitsumgebung meldet.</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>Das Erscheinungsbild wurde nur teilweise gewechselt</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Das Xfce-Thema „%1“ %2, daher blieb es unverändert. Nur das Farbschema, das Anwendungen über das Portal lesen, wurde gewechselt.</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Das Xfce-Thema „%1“ %2, und die Farbschema-Einstellung von GNOME ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>Wechseln Sie über das Menü zwischen dunklem und hellem Stil</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>Zwischen dunklem und hellem Erscheinungsbild wechseln.</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>Zum dunklen Erscheinungsbild wechseln.</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>Zum hellen Erscheinungsbild wechseln.</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>„dark“ oder „light“ ausgeben.</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>Anzeigen, was jeder Teil der Arbeitsumgebung meldet und was ein Wechsel ändern würde.</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>Den Zeitplan, seinen Ort, die Wechsel des Tages (heute oder des mit --on genannten Tages) und den nächsten Wechsel ausgeben.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Die Version ausgeben.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Diese Hilfe ausgeben.</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>Wechselt die ganze Arbeitsumgebung zwischen dunklem und hellem Erscheinungsbild. Ohne Optionen startet es im Systembereich; ein zweiter Start zeigt das laufende Programm.</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>Mit --schedule: der anzuzeigende Tag.</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>das Erscheinungsbild wurde nicht gewechselt</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>Aufruf: lumenswap [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Wählen Sie eine der Optionen %1.</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on gehört zu --schedule.</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>Weitere Informationen mit „lumenswap --help“.</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[TASTEN] Das globale Tastenkürzel der Arbeitsumgebung für --toggle auf TASTEN setzen (z. B. &apos;&lt;Super&gt;d&apos;), mit &apos;none&apos; entfernen oder allein ausgeben, was wo gesetzt ist.</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>der Sitzungsbus (%1) antwortete nicht mehr, während sich dieser Befehl mit ihm verband; es wurde nichts getan</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1; stattdessen wird hier umgeschaltet</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>diese Arbeitsumgebung (%1) hat keine Tastenkürzel-Einstellungen, die Lumenswap kennt; legen Sie in ihren Tastatureinstellungen ein Tastenkürzel an, das &apos;%2&apos; ausführt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; ist kein Tastenkürzel: %2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>es wurde nichts geändert</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>fügen Sie diese Zeile hinzu:</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>entfernen Sie die Zeile, die %1 ausführt, aus %2</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>Fensterverwaltung von GNOME</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>Medientasten von GNOME</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>Fensterverwaltung von Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>Medientasten von Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>Fensterverwaltung von MATE</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>Medientasten von MATE</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>das eigene Tastenkürzel „%2“ von %1 (führt %3 aus)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>die Taste „%2“ von %1 (%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 führt %2 aus (%3, %4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>es war kein Tastenkürzel von Lumenswap gesetzt (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>das Tastenkürzel wurde entfernt (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>Diese Anwendung kann Dokumente wie „%1“ nicht öffnen.</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>Das Dokument „%1“ konnte nicht geöffnet werden.</translation>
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
        <translation>%1 ist bereits belegt durch %2; wählen Sie andere Tasten</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Das GTK-Thema „%1“ %2, daher blieb es unverändert. Nur das Farbschema, das Anwendungen über das Portal lesen, wurde gewechselt.</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Das GTK-Thema „%1“ %2, und die Farbschema-Einstellung von GNOME ist nicht installiert.</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>Das Erscheinungsbild wurde nur teilweise gewechselt</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>das KDE-Tastenkürzel „%1“ von %2</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 schaltet zwischen dunkel und hell um (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>es war kein Tastenkürzel von Lumenswap gesetzt (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>das Tastenkürzel wurde entfernt (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>Um Lumenswap beim Anmelden zu starten, fügen Sie es zu dem hinzu, was Ihr Compositor startet: „exec lumenswap“ in der Konfiguration von Sway oder i3, „exec-once = lumenswap“ in der von Hyprland.</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>Beim Anmelden starten konnte nicht eingeschaltet werden</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>Diese Installation von Lumenswap ist unvollständig: %1.</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>Der Anmeldeeintrag %1 %2.</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>Beim Anmelden starten konnte nicht ausgeschaltet werden</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>Softwareaktualisierung …</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Einstellungen öffnen</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>In den Einstellungen ist eingestellt, beim Start ein Dokument zu öffnen, aber keines angegeben</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>Sie können das Problem in den Einstellungen beheben</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>Das System verweigert den Zugriff auf das Dokument, das beim Start geöffnet werden soll</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>Es muss in den Einstellungen ausgewählt oder die Startaktion geändert werden</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>Bitte eine Datei wählen oder die Startoption ändern</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>Kein gültiges Startdokument gewählt. Bitte erneut wählen</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>Lesezeichen erneuert</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>Zur neuesten Version</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>Das angeforderte Dokument wurde mit einer neueren Version dieser Anwendung erstellt</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>Um diese Datei zu öffnen, brauchen Sie dieselbe oder eine neuere Version dieser Anwendung als die, mit der die Datei erstellt wurde.

Vermutlich verwenden Sie eine veraltete Version.
Die neueste Version dieser Anwendung können Sie kostenlos von unserer Website herunterladen</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>Eine Datendatei, die die Anwendung aus dem Ordner der Anwendungsdaten öffnen wollte, wurde mit einer neueren Version dieser Anwendung erstellt</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>Sie brauchen dieselbe oder eine neuere Version dieser Anwendung als die, mit der diese Datendatei erstellt wurde.

Bitte verwenden Sie eine neuere Version dieser Anwendung</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>Downloadseite</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>Für %1 ist eine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>Sie verwenden die Version: %1
Die neueste verfügbare Version ist: %2
Mavrel empfiehlt, immer die neueste Version zu verwenden</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>Zur Downloadseite von Mavrel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>Sie verwenden die neueste verfügbare Version.
Wenn Sie möchten, können Sie auf der Downloadseite von Mavrel selbst nachsehen.

Besuchen Sie uns und sehen Sie sich alle unsere macOS-Programme an.
Wir gehören zu den Entwicklern mit den meisten macOS-Apps weltweit!
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>%1 konnte keine Verbindung zum Server von Mavrel herstellen</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>Es konnte keine Internetverbindung zum Aktualisierungsserver von Mavrel hergestellt werden. Prüfen Sie Ihre Internetverbindung oder versuchen Sie es später.</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Website von Mavrel</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>Diese Anwendung hat Sie seit mehr als %1 Tagen nicht über Aktualisierungen informiert.
Möchten Sie, dass %2 Sie ab jetzt über verfügbare Aktualisierungen informiert?</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>Möchten Sie, dass %1 Sie ab jetzt über verfügbare Aktualisierungen informiert?</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>Empfohlen ist, die Benachrichtigung über Aktualisierungen eingeschaltet zu lassen.
Schalten Sie sie in den Einstellungen ein.</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>Bereiche</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Erscheinungsbild wechseln</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>Nicht beim Anmelden starten</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Über Lumenswap</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen …</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Lumenswap beenden</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>Lumenswap läuft. Wechseln Sie zwischen dunklem und hellem Erscheinungsbild über sein Symbol im Systembereich.</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Erscheinungsbild wechseln</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Über Lumenswap</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Fenster ausblenden</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Lumenswap beenden</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>Schaltet die Arbeitsumgebung von dunkler zu heller Darstellung um oder von heller zu dunkler</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>Benachrichtigen, wenn eine neue Version verfügbar ist</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Zeitplan</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Zeitplan:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>Zu festen Zeiten</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>Von Sonnenuntergang bis Sonnenaufgang</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>Dun&amp;kel um:</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>Dunkel um</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>&amp;Hell um:</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>Hell um</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>&amp;Dunkel:</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>Dunkel, Minuten nach Sonnenuntergang</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>Minuten nach Sonnenuntergang</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>&amp;Hell:</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>Hell, Minuten nach Sonnenaufgang</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>Minuten nach Sonnenaufgang</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>Aus der Zeit&amp;zone</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>Standort aus der Zeitzone</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>Ein O&amp;rt:</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>Standort: ein Ort</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>&amp;Koordinaten:</translation>
    </message>
    <message>
        <source>Location at coordinates</source>
        <translation>Standort nach Koordinaten</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>Bre&amp;ite</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>Breite, Grad Nord</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>&amp;Länge</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>Länge, Grad Ost</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>A&amp;utomatisch, über den Standortdienst</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>Standort über den Standortdienst</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>Nächste Wechsel</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>Warum der Zeitplan nicht laufen kann</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>Sucht jetzt nach einer neuen Version</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>Wann die Arbeitsumgebung von selbst zwischen dunkel und hell umschaltet</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>Stunden und Minuten im 24-Stunden-Format</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>Eine negative Zahl schaltet vor Sonnenuntergang um</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>Eine negative Zahl schaltet vor Sonnenaufgang um</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>Geben Sie den Namen einer Stadt ein und wählen Sie sie aus der Liste</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>Eine negative Zahl liegt südlich des Äquators</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>Eine negative Zahl liegt westlich von Greenwich</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>Der Standortdienst der Arbeitsumgebung ermittelt, wo Sie sind</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>Ein Tastenkürzel schaltet überall, in jeder Anwendung, zwischen dunkel und hell um.</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>&amp;Tastenkürzel:</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Tastenkürzel aufnehmen</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>Tastenkürzel; drücken, um neue Tasten aufzunehmen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>Das Tastenkürzel entfernen</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>Die Zeile, die in die Konfigurationsdatei gehört</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>Die Zeile kopieren</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>Was das Tastenkürzel tut und wo es gespeichert ist</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Documents (%1)</source>
        <translation>Dokumente (%1)</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>The schedule is off.</source>
        <translation>Der Zeitplan ist aus.</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>Der Zeitplan kann nicht laufen.</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>der Standortdienst wird nach dem Ort gefragt</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>der Standortdienst gab keinen Ort an (%1); %2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>der Ort der Zeitzone wird verwendet</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>der zuletzt angegebene Ort wird verwendet</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on erwartet ein Datum als JJJJ-MM-TT (YYYY-MM-DD), nicht „%1“</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>Ihr vorheriges Erscheinungsbild wurde nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>Die vor dem letzten Wechsel gespeicherten Einstellungen (%1) konnten nicht wiederhergestellt werden, daher hat Lumenswap sie verworfen und nach eigener Wahl gewechselt.</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>Lumenswap kennt keine Tastenkürzel-Einstellungen dieser Arbeitsumgebung (%1): Legen Sie in ihren Tastatureinstellungen ein Tastenkürzel an, das „%2“ ausführt.</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>Tasten drücken …</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>Diese Taste kann nicht Teil eines Tastenkürzels sein.</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>Diese Arbeitsumgebung liest ihre Tasten nur aus Ihrer eigenen Konfigurationsdatei, die Lumenswap nicht schreibt: Fügen Sie diese Zeile zu %1 hinzu und laden Sie dann die Konfiguration neu.</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>Die Zeile ist kopiert: Fügen Sie sie in %1 ein.</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 schaltet zwischen dunkel und hell um. Gespeichert in %2.</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>Kein Tastenkürzel ist gesetzt. Es würde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Tastenkürzel aufnehmen</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>Der Hook %1 endete mit Status %2.</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>Der Hook %1 wurde durch Signal %2 beendet (%3).</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>Der Hook %1 war nicht innerhalb von %2 Sekunden fertig und wurde beendet.</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>Der Hook %1 konnte nicht gestartet werden (%2).</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>Seine letzte Zeile: %1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>Ein Hook ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>Ein Hook wurde nicht ausgeführt</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>Der Hook-Ordner %1 %2, daher wurde keiner seiner Hooks ausgeführt.</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2, daher wurde er nicht ausgeführt: Ein Hook muss eine Datei sein, die Ihnen gehört und die niemand sonst ändern kann.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>Ihre Einstellungen waren beschädigt</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>%1 konnte nicht gelesen werden, daher startet Lumenswap mit seinen Standardwerten. Die beschädigte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Ihre Einstellungen können nicht gespeichert werden</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2. Lumenswap lässt die Datei unverändert und startet mit seinen Standardwerten; Ihre Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 ist beschädigt und kann nicht beiseitegelegt werden. Lumenswap startet mit seinen Standardwerten; Ihre Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2. Die Änderung gilt nur für diese Sitzung.</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>Fensterverwaltung von Xfce (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>das Xfce-Tastenkürzel für „%1“</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 führt %2 aus (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>das Tastenkürzel wurde entfernt (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>es war kein Tastenkürzel von Lumenswap gesetzt (%1)</translation>
    </message>
</context>
</TS>
