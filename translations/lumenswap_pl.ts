<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>· Build</source>
        <translation>· Kompilacja</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Ikona aplikacji</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Kompilacja</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>Otwiera podręcznik użytkownika</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>nie podano klawiszy</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>klawisze są dłuższe niż jakikolwiek skrót (najwyżej %1 znaków)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>klawisze zawierają znak, który nie jest zwykłą literą, cyfrą ani symbolem (spacje też są niedozwolone)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>modyfikator nie jest zamknięty znakiem „&gt;”</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>nieznany modyfikator &lt;%1&gt; (użyj &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; lub &lt;Shift&gt;)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>modyfikator &lt;%1&gt; podano dwukrotnie</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>modyfikatory bez klawisza</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>modyfikatory podaje się przed klawiszem, każdy w &lt;&gt;</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>nieznany klawisz „%1” (litera, cyfra, F1 do F24 lub nazwa klawisza, np. Return, space, Page_Up, minus)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>klawisz %1 wymaga &lt;Super&gt;, &lt;Control&gt; lub &lt;Alt&gt;, inaczej nie dałoby się go już wpisać</translation>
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
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Click for the menu: %1 switches between dark and light</source>
        <translation>Kliknij, aby otworzyć menu: %1 przełącza między ciemnym a jasnym</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>Ciemny styl</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>Kliknij, aby otworzyć menu: %1 przełącza na jasny</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>Jasny styl</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>Kliknij, aby otworzyć menu: %1 przełącza na ciemny</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>Lumenswap nie może pokazać swojej ikony: w jego zasobach brakuje obrazu „menu-icon” (%1).</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>Lumenswap nie może pokazać swojej ikony: to środowisko nie ma zasobnika systemowego. W GNOME dodaje go rozszerzenie „AppIndicator and KStatusNotifierItem Support”.</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

Zanim się pojawi, przełączaj za pomocą
• przycisku poniżej
• „lumenswap --toggle”
• działania „Przełącz wygląd” programu Lumenswap w menu programów
• Toggle przez D-Bus (%1)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>Lumenswap pozwala szybko przełączać środowisko między jasnym a ciemnym wyglądem</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>Lumenswap umieszcza małą ikonę po prawej stronie panelu, zawsze dostępną.
Aby przełączyć tryb, kliknij ją na panelu i wybierz „Przełącz tryb wyglądu”</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>Uruchamianie po zalogowaniu: nieobsługiwane w tej sesji</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>Uruchamianie po zalogowaniu nie jest obsługiwane w tej sesji</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>Lumenswap uruchamia się po zalogowaniu dzięki wpisowi autostartu XDG. W tej sesji nic nie uruchamia takich wpisów: ani jej środowisko (%1), ani %2 systemd.

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>nie podano</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>Środowisko nie podało ani ciemnego, ani jasnego ustawienia.</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>Nie przełączono wyglądu</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
Uruchom „lumenswap --diagnose”, aby zobaczyć, co zgłasza każda część środowiska.</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>Wygląd przełączono tylko częściowo</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Motyw Xfce „%1” %2, więc pozostawiono go bez zmian. Przełączono tylko schemat kolorów, który programy odczytują przez portal.</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Motyw Xfce „%1” %2, a ustawienie schematu kolorów GNOME nie jest zainstalowane.</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>Przełączaj z menu między ciemnym a jasnym stylem</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>Przełącza między ciemnym a jasnym wyglądem.</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>Przełącza na ciemny wygląd.</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>Przełącza na jasny wygląd.</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>Wypisuje „dark” lub „light”.</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>Pokazuje, co zgłasza każda część środowiska i co zmieniłoby przełączenie.</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>Wypisuje harmonogram, jego miejsce, przełączenia dnia (dzisiaj lub dnia podanego w --on) i następne przełączenie.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Wypisuje wersję.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Wypisuje tę pomoc.</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>Przełącza całe środowisko między ciemnym a jasnym wyglądem. Bez opcji uruchamia się w zasobniku systemowym; drugie uruchomienie pokazuje działający program.</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>Z --schedule: dzień do pokazania.</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>nie przełączono wyglądu</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>Użycie: lumenswap [opcje]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Wybierz jedną z opcji: %1.</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on działa tylko z --schedule.</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>Spróbuj „lumenswap --help”.</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[KLAWISZE] Ustawia globalny skrót pulpitu dla --toggle na KLAWISZE (np. &apos;&lt;Super&gt;d&apos;), usuwa go przez &apos;none&apos; albo samo wypisuje, co i gdzie jest ustawione.</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>magistrala sesji (%1) przestała odpowiadać podczas łączenia tego polecenia; nic nie zrobiono</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1; przełączanie odbywa się tutaj</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>ten pulpit (%1) nie ma ustawień skrótów znanych programowi Lumenswap; dodaj w jego ustawieniach klawiatury skrót uruchamiający &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; nie jest skrótem: %2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>nic nie zmieniono</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>dodaj ten wiersz:</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>usuń z %2 wiersz uruchamiający %1</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>menedżer okien GNOME</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>klawisze multimedialne GNOME</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>menedżer okien Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>klawisze multimedialne Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>menedżer okien MATE</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>klawisze multimedialne MATE</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>własny skrót „%2” w %1 (uruchamia %3)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>klawisz „%2” w %1 (%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 uruchamia %2 (%3, %4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>nie ustawiono żadnego skrótu Lumenswap (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>skrót został usunięty (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>Ten program nie może otwierać dokumentów takich jak „%1”.</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>Nie można otworzyć dokumentu „%1”.</translation>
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
        <translation>%1 jest już zajęty przez %2; wybierz inne klawisze</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Motyw GTK „%1” %2, więc pozostawiono go bez zmian. Przełączono tylko schemat kolorów, który programy odczytują przez portal.</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Motyw GTK „%1” %2, a ustawienie schematu kolorów GNOME nie jest zainstalowane.</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>Wygląd przełączono tylko częściowo</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>skrót KDE „%1” programu %2</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 przełącza między ciemnym a jasnym (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>nie ustawiono żadnego skrótu Lumenswap (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>skrót został usunięty (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>Aby uruchamiać Lumenswap po zalogowaniu, dodaj go do tego, co uruchamia kompozytor: „exec lumenswap” w konfiguracji Sway lub i3, „exec-once = lumenswap” w konfiguracji Hyprland.</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>Nie można włączyć uruchamiania po zalogowaniu</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>Ta instalacja Lumenswap jest niekompletna: %1.</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>Wpis logowania %1 %2.</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>Nie można wyłączyć uruchamiania po zalogowaniu</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>Aktualizacja oprogramowania…</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Otwórz preferencje</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>W preferencjach ustawiono otwieranie dokumentu przy starcie, ale go nie wskazano</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>Problem można naprawić w preferencjach</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>System odmawia dostępu do dokumentu wybranego do otwarcia przy starcie</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>Należy go wybrać w preferencjach albo zmienić działanie przy starcie</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>Wybierz plik lub zmień opcję uruchamiania</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>Wybrany dokument startowy jest nieprawidłowy. Wybierz go ponownie</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>Zakładka odnowiona</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>Pobierz najnowszą wersję</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>Żądany dokument utworzono w nowszej wersji tego programu</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>Aby otworzyć ten plik, potrzebna jest wersja tego programu taka sama lub nowsza niż ta, w której go utworzono.

Prawdopodobnie używasz nieaktualnej wersji.
Najnowszą wersję tego programu możesz bezpłatnie pobrać z naszej strony</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>Plik danych, który program próbował otworzyć z katalogu danych programu, utworzono w nowszej wersji tego programu</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>Potrzebna jest wersja tego programu taka sama lub nowsza niż ta, w której utworzono ten plik danych.

Użyj nowszej wersji tego programu</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>Strona pobierania</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>Dostępna jest aktualizacja programu %1</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>Używasz wersji: %1
Najnowsza dostępna wersja to: %2
Mavrel zaleca używanie zawsze najnowszej wersji</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>Przejdź do strony pobierania Mavrel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 jest aktualny</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>Używasz najnowszej dostępnej wersji.
Jeśli chcesz, możesz sprawdzić to sam na stronie pobierania Mavrel.

Odwiedź nas i zobacz wszystkie nasze programy dla macOS.
Jesteśmy jednym z twórców z największą liczbą aplikacji dla macOS na świecie!
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>%1 nie może połączyć się z serwerem Mavrel</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>Nie można nawiązać połączenia internetowego z serwerem aktualizacji Mavrel. Sprawdź połączenie z internetem lub spróbuj później.</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Strona Mavrel</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>Od ponad %1 dni ten program nie informował o aktualizacjach.
Czy %2 ma teraz informować o dostępnych aktualizacjach?</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>Czy %1 ma teraz informować o dostępnych aktualizacjach?</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>Zalecamy pozostawienie włączonych powiadomień o aktualizacjach.
Włącz je w preferencjach.</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>Panele</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Przełącz tryb wyglądu</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>Nie uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencje…</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>O programie Lumenswap</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Sprawdź aktualizacje…</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Zakończ Lumenswap</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>Lumenswap działa. Przełączaj między ciemnym a jasnym wyglądem za pomocą jego ikony w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Przełącz tryb wyglądu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>O programie Lumenswap</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencje…</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Ukryj okno</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Zakończ Lumenswap</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>Przełącza pulpit z ciemnego wyglądu na jasny lub z jasnego na ciemny</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>Powiadamiaj o dostępności nowej wersji</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Harmonogram</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Harmonogram:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>O stałych godzinach</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>Od zachodu do wschodu słońca</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>Ciem&amp;ny o:</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>Ciemny o</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>&amp;Jasny o:</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>Jasny o</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>&amp;Ciemny:</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>Ciemny, minuty po zachodzie słońca</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>minut po zachodzie słońca</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>J&amp;asny:</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>Jasny, minuty po wschodzie słońca</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>minut po wschodzie słońca</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>P&amp;ołożenie:</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>Ze &amp;strefy czasowej</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>Położenie ze strefy czasowej</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>&amp;Miejsce:</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>Położenie w miejscu</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>&amp;Współrzędne:</translation>
    </message>
    <message>
        <source>Location at coordinates</source>
        <translation>Położenie we współrzędnych</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>Szerokość geo&amp;graficzna</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>Szerokość, stopnie północne</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>Długość geog&amp;raficzna</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>Długość, stopnie wschodnie</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>A&amp;utomatycznie, z usługi położenia</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>Położenie z usługi położenia</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>Następne przełączenia</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>Dlaczego harmonogram nie może działać</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>Sprawdza teraz, czy jest nowe wydanie</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>Kiedy pulpit sam przełącza się między ciemnym a jasnym</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>Godziny i minuty w formacie 24-godzinnym</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>Liczba ujemna przełącza przed zachodem słońca</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>Liczba ujemna przełącza przed wschodem słońca</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>Wpisz nazwę miasta i wybierz je z listy</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>Liczba ujemna oznacza południe od równika</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>Liczba ujemna oznacza zachód od Greenwich</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>Usługa lokalizacji pulpitu ustala, gdzie jesteś</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>Skrót klawiszowy przełącza między ciemnym a jasnym z dowolnego miejsca, w każdej aplikacji.</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>&amp;Skrót:</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Nagraj skrót</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>Skrót; naciśnij, aby nagrać nowe klawisze</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>Usuń skrót</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>Wiersz do dodania w pliku konfiguracyjnym</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>Kopiuj wiersz</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>Co robi skrót i gdzie jest przechowywany</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Documents (%1)</source>
        <translation>Dokumenty (%1)</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>The schedule is off.</source>
        <translation>Harmonogram jest wyłączony.</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>Harmonogram nie może działać.</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>pytanie usługi położenia o miejsce</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>usługa położenia nie podała miejsca (%1); %2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>używane jest miejsce strefy czasowej</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>używane jest ostatnio podane miejsce</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on przyjmuje datę w formacie RRRR-MM-DD (YYYY-MM-DD), a nie „%1”</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>Nie przywrócono poprzedniego wyglądu</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>Ustawień zapisanych przed ostatnim przełączeniem (%1) nie można było przywrócić, więc Lumenswap je porzucił i przełączył według własnego wyboru.</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>Lumenswap nie zna ustawień skrótów tego pulpitu (%1): dodaj w jego ustawieniach klawiatury skrót uruchamiający „%2”.</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>Naciśnij klawisze…</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>Ten klawisz nie może być częścią skrótu.</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>Ten pulpit czyta klawisze tylko z twojego własnego pliku konfiguracyjnego, którego Lumenswap nie zapisuje: dodaj ten wiersz do %1, a potem wczytaj konfigurację ponownie.</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>Wiersz skopiowano: wklej go do %1.</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 przełącza między ciemnym a jasnym. Przechowywany w: %2.</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>Nie ustawiono skrótu. Byłby przechowywany w: %1.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Nagraj skrót</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>Hook %1 zakończył się ze stanem %2.</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>Hook %1 został zakończony sygnałem %2 (%3).</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>Hook %1 nie skończył się w ciągu %2 sekund i został zakończony.</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>Nie można uruchomić hooka %1 (%2).</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>Jego ostatni wiersz: %1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>Hook zakończył się błędem</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>Hook nie został uruchomiony</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>Folder hooków %1 %2, więc nie uruchomiono żadnego z jego hooków.</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2, więc nie został uruchomiony: hook musi być twoim plikiem, którego nikt inny nie może zmienić.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>Ustawienia były uszkodzone</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>Nie można odczytać %1, więc Lumenswap uruchamia się z ustawieniami domyślnymi. Uszkodzony plik zachowano jako %2.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Nie można zapisać ustawień</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2. Lumenswap pozostawia go bez zmian i uruchamia się z ustawieniami domyślnymi; wprowadzone zmiany nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 jest uszkodzony i nie można go odłożyć na bok. Lumenswap uruchamia się z ustawieniami domyślnymi; wprowadzone zmiany nie zostaną zachowane.</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2. Zmiana obowiązuje tylko w tej sesji.</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>menedżer okien Xfce (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>skrót Xfce dla „%1”</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 uruchamia %2 (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>skrót został usunięty (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>nie ustawiono żadnego skrótu Lumenswap (%1)</translation>
    </message>
</context>
</TS>
