<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Guide de l’utilisateur</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Icône de l’application</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Build</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>Ouvre le guide de l’utilisateur</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>aucune touche indiquée</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>les touches sont plus longues que tout raccourci (%1 caractères au plus)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>les touches contiennent un caractère qui n’est ni une lettre, ni un chiffre, ni un signe simple (les espaces ne sont pas permis non plus)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>un modificateur n’est pas fermé par « &gt; »</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>modificateur &lt;%1&gt; inconnu (utilisez &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; ou &lt;Shift&gt;)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>le modificateur &lt;%1&gt; est indiqué deux fois</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>des modificateurs sans touche</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>les modificateurs se placent avant la touche, chacun entre &lt;&gt;</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>touche « %1 » inconnue (une lettre, un chiffre, F1 à F24 ou un nom de touche comme Return, space, Page_Up, minus)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>la touche %1 demande &lt;Super&gt;, &lt;Control&gt; ou &lt;Alt&gt;, sinon elle ne pourrait plus être tapée</translation>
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
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Click for the menu: %1 switches between dark and light</source>
        <translation>Cliquez pour le menu : %1 bascule entre sombre et clair</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>Style sombre</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>Cliquez pour le menu : %1 passe au clair</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>Style clair</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>Cliquez pour le menu : %1 passe au sombre</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>Lumenswap ne peut pas afficher son icône : l’image « menu-icon » manque dans ses ressources (%1).</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>Lumenswap ne peut pas afficher son icône : ce bureau n’a pas de zone de notification. Sous GNOME, l’extension « AppIndicator and KStatusNotifierItem Support » en ajoute une.</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

En attendant, basculez avec
• le bouton ci-dessous
• « lumenswap --toggle »
• l’action « Changer d’apparence » de Lumenswap dans le lanceur d’applications
• Toggle sur D-Bus (%1)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>Lumenswap offre un moyen rapide de basculer votre bureau entre l’apparence claire et l’apparence sombre</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>Lumenswap installe une petite icône à droite de votre panneau, toujours disponible.
Pour basculer, cliquez simplement dessus dans le panneau et choisissez « Changer le mode d’apparence »</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>Lancer à la connexion : non pris en charge par cette session</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>Le lancement à la connexion n’est pas pris en charge par cette session</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>Lumenswap démarre à la connexion par une entrée de démarrage automatique XDG. Dans cette session, rien n’exécute ces entrées : ni son bureau (%1), ni %2 de systemd.

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>aucun nommé</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>Le bureau n’a indiqué ni sombre ni clair.</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>L’apparence n’a pas été changée</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
Lancez « lumenswap --diagnose » pour voir ce que chaque partie du bureau indique.</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>L’apparence n’a été changée qu’en partie</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Le thème Xfce « %1 » %2, il a donc été laissé tel quel. Seul le jeu de couleurs que les applications lisent par le portail a été changé.</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Le thème Xfce « %1 » %2, et le réglage du jeu de couleurs de GNOME n’est pas installé.</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>Basculez depuis le menu entre le style sombre et le style clair</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>Basculer entre l’apparence sombre et claire.</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>Passer à l’apparence sombre.</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>Passer à l’apparence claire.</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>Afficher « dark » ou « light ».</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>Indiquer ce que chaque partie du bureau rapporte et ce qu’un changement modifierait.</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>Afficher la planification, son lieu, les changements du jour (aujourd’hui, ou le jour indiqué par --on) et le prochain changement.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Afficher la version.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>Bascule tout le bureau entre l’apparence sombre et claire. Sans option, il démarre dans la zone de notification ; un second lancement affiche celui qui tourne.</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>Avec --schedule : le jour à afficher.</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>l’apparence n’a pas été changée</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>Utilisation : lumenswap [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Choisissez une seule option parmi %1.</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on va avec --schedule.</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>Essayez « lumenswap --help ».</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[TOUCHES] Définit le raccourci global du bureau pour --toggle à TOUCHES (p. ex. &apos;&lt;Super&gt;d&apos;), le retire avec &apos;none&apos;, ou seul affiche ce qui est défini et où.</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>le bus de session (%1) a cessé de répondre pendant que cette commande s’y connectait ; rien n’a été fait</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1 ; le basculement se fait ici à la place</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>ce bureau (%1) n’a pas de réglages de raccourcis que Lumenswap connaisse ; ajoutez dans ses réglages du clavier un raccourci qui lance &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; n’est pas un raccourci : %2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>rien n’a été modifié</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>ajoutez-y cette ligne :</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>retirez de %2 la ligne qui lance %1</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>le gestionnaire de fenêtres de GNOME</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>les touches multimédia de GNOME</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>le gestionnaire de fenêtres de Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>les touches multimédia de Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>le gestionnaire de fenêtres de MATE</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>les touches multimédia de MATE</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>le raccourci personnalisé « %2 » de %1 (lance %3)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>la touche « %2 » de %1 (%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 lance %2 (%3, %4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>aucun raccourci de Lumenswap n’était défini (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>le raccourci a été retiré (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>Cette application ne peut pas ouvrir de documents comme « %1 ».</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>Le document « %1 » n’a pas pu être ouvert.</translation>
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
        <translation>%1 est déjà pris par %2 ; choisissez d’autres touches</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Le thème GTK « %1 » %2, il a donc été laissé tel quel. Seul le jeu de couleurs que les applications lisent par le portail a été changé.</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Le thème GTK « %1 » %2, et le réglage du jeu de couleurs de GNOME n’est pas installé.</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>L’apparence n’a été changée qu’en partie</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>le raccourci KDE « %1 » de %2</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 bascule entre sombre et clair (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>aucun raccourci de Lumenswap n’était défini (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>le raccourci a été retiré (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>Pour lancer Lumenswap à la connexion, ajoutez-le à ce que votre compositeur démarre : « exec lumenswap » dans la configuration de Sway ou i3, « exec-once = lumenswap » dans celle de Hyprland.</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>Le lancement à la connexion n’a pas pu être activé</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>Cette installation de Lumenswap est incomplète : %1.</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>L’entrée de connexion %1 %2.</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>Le lancement à la connexion n’a pas pu être désactivé</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>Mise à jour du logiciel…</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Ouvrir les préférences</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>Les préférences demandent d’ouvrir un document au démarrage sans l’indiquer</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>Vous pouvez corriger le problème dans les préférences</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>Le système refuse l’accès au document choisi pour être ouvert au démarrage</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>Il doit être choisi dans les préférences, ou l’action au démarrage doit être changée</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>Choisissez un fichier ou changez l’option de démarrage</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>Le document de démarrage choisi n’est pas valide. Choisissez-le à nouveau</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>Signet renouvelé</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>Télécharger la dernière version</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>Le document demandé a été créé avec une version plus récente de cette application</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>Pour ouvrir ce fichier, il vous faut une version de cette application égale ou postérieure à celle qui l’a créé.

Vous utilisez probablement une version dépassée.
Vous pouvez télécharger gratuitement la dernière version de cette application sur notre site</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>Un fichier de données que le logiciel a essayé d’ouvrir depuis le dossier des données d’application a été créé avec une version plus récente de cette application</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>Il vous faut une version de cette application égale ou postérieure à celle qui a créé ce fichier de données.

Veuillez utiliser une version plus récente de cette application</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>Page de téléchargement</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>Une mise à jour est disponible pour %1</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>Vous utilisez la version : %1
La dernière version disponible est : %2
Mavrel recommande de toujours utiliser la dernière version</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>Page de téléchargement de Mavrel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 est à jour</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>Vous utilisez la dernière version disponible.
Si vous le souhaitez, vous pouvez vérifier vous-même sur la page de téléchargement de Mavrel.

Venez voir tous les logiciels macOS que nous proposons.
Nous sommes l’un des développeurs qui proposent le plus d’applications macOS au monde !
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>%1 n’a pas pu se connecter au serveur de Mavrel</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>Impossible d’établir une connexion Internet avec le serveur de mise à jour de Mavrel. Vérifiez votre connexion Internet ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Site de Mavrel</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>Cette application ne vous a pas informé des mises à jour depuis plus de %1 jours.
Voulez-vous que %2 vous informe désormais des mises à jour disponibles ?</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>Voulez-vous que %1 vous informe désormais des mises à jour disponibles ?</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>Il est conseillé de garder l’avis de mise à jour activé.
Activez-le dans les préférences.</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>Panneaux</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Changer le mode d’apparence</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>Ne pas lancer à la connexion</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>À propos de Lumenswap</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Quitter Lumenswap</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>Lumenswap est lancé. Basculez entre l’apparence sombre et claire depuis son icône dans la zone de notification.</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Changer le mode d’apparence</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>À propos de Lumenswap</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Masquer la fenêtre</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Quitter Lumenswap</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>Fait passer le bureau de l’apparence sombre à claire, ou de claire à sombre</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>M’avertir quand une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Planification :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>À heures fixes</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>Du coucher au lever du soleil</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>S&amp;ombre à :</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>Sombre à</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>&amp;Clair à :</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>Clair à</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>&amp;Sombre :</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>Sombre, minutes après le coucher du soleil</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>minutes après le coucher du soleil</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>C&amp;lair :</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>Clair, minutes après le lever du soleil</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>minutes après le lever du soleil</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>L&amp;ieu :</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>D’après le &amp;fuseau horaire</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>Lieu d’après le fuseau horaire</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>Un lie&amp;u :</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>Lieu à un endroit</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Endroit</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>Coor&amp;données :</translation>
    </message>
    <message>
        <source>Location at coordinates</source>
        <translation>Lieu à des coordonnées</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>L&amp;atitude</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>Latitude, degrés nord</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>Lon&amp;gitude</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>Longitude, degrés est</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>Au&amp;tomatiquement, par le service de localisation</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>Lieu par le service de localisation</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>Prochains changements</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>Pourquoi la planification ne peut pas fonctionner</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>Recherche une nouvelle version maintenant</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>Quand le bureau bascule de lui-même entre sombre et clair</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>Heures et minutes, sur 24 heures</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>Un nombre négatif bascule avant le coucher du soleil</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>Un nombre négatif bascule avant le lever du soleil</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>Tapez le nom d’une ville et choisissez-la dans la liste</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>Un nombre négatif est au sud de l’équateur</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>Un nombre négatif est à l’ouest de Greenwich</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>Le service de localisation du bureau indique où vous êtes</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>Un raccourci clavier bascule entre sombre et clair de partout, dans toute application.</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>&amp;Raccourci :</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>Raccourci ; appuyez pour enregistrer de nouvelles touches</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>Supprimer le raccourci</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>La ligne à ajouter au fichier de configuration</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>Copier la ligne</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>Ce que fait le raccourci et où il est gardé</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Documents (%1)</source>
        <translation>Documents (%1)</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>The schedule is off.</source>
        <translation>La planification est désactivée.</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>La planification ne peut pas fonctionner.</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>le service de localisation est interrogé</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>le service de localisation n’a donné aucun lieu (%1) ; %2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>le lieu du fuseau horaire est utilisé</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>le dernier lieu donné est utilisé</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on attend une date au format AAAA-MM-JJ (YYYY-MM-DD), pas « %1 »</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>Votre apparence précédente n’a pas été rétablie</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>Les réglages enregistrés avant le dernier changement (%1) n’ont pas pu être rétablis ; Lumenswap les a donc oubliés et a changé selon son propre choix.</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>Lumenswap ne connaît pas les réglages de raccourcis de ce bureau (%1) : ajoutez dans ses réglages du clavier un raccourci qui lance « %2 ».</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>Appuyez sur les touches…</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>Cette touche ne peut pas faire partie d’un raccourci.</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>Ce bureau ne lit ses touches que dans votre propre fichier de configuration, que Lumenswap n’écrit pas : ajoutez cette ligne à %1, puis rechargez la configuration.</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>La ligne est copiée : collez-la dans %1.</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 bascule entre sombre et clair. Gardé dans %2.</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>Aucun raccourci n’est défini. Il serait gardé dans %1.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Enregistrer un raccourci</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>Le hook %1 s’est terminé avec le statut %2.</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>Le hook %1 a été arrêté par le signal %2 (%3).</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>Le hook %1 ne s’est pas terminé en %2 secondes et a été arrêté.</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>Le hook %1 n’a pas pu être lancé (%2).</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>Sa dernière ligne : %1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>Un hook a échoué</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>Un hook n’a pas été lancé</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>Le dossier des hooks %1 %2, aucun de ses hooks n’a donc été lancé.</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2, il n’a donc pas été lancé : un hook doit être un fichier qui vous appartient et que personne d’autre ne peut modifier.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>Vos réglages étaient endommagés</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>%1 n’a pas pu être lu ; Lumenswap démarre donc avec ses valeurs par défaut. Le fichier endommagé a été conservé sous %2.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Vos réglages ne peuvent pas être enregistrés</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2. Lumenswap le laisse tel quel et démarre avec ses valeurs par défaut ; vos modifications ne seront pas conservées.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 est endommagé et ne peut pas être mis de côté. Lumenswap démarre avec ses valeurs par défaut ; vos modifications ne seront pas conservées.</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2. La modification n’est conservée que pour cette session.</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>le gestionnaire de fenêtres de Xfce (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>le raccourci Xfce pour « %1 »</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 lance %2 (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>le raccourci a été retiré (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>aucun raccourci de Lumenswap n’était défini (%1)</translation>
    </message>
</context>
</TS>
