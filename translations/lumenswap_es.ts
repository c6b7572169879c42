<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>· Build</source>
        <translation>· Compilación</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Icono de la aplicación</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilación</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>Abre la guía del usuario</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>no se indicó ninguna tecla</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>las teclas son más largas que cualquier atajo (%1 caracteres como máximo)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>las teclas contienen un carácter que no es una letra, un dígito ni un signo simple (tampoco se permiten espacios)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>un modificador no está cerrado con «&gt;»</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>modificador &lt;%1&gt; desconocido (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; o &lt;Shift&gt;)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>el modificador &lt;%1&gt; aparece dos veces</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>modificadores sin tecla</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>los modificadores van antes de la tecla, cada uno entre &lt;&gt;</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>tecla «%1» desconocida (una letra, un dígito, F1 a F24 o un nombre de tecla como Return, space, Page_Up, minus)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>la tecla %1 necesita &lt;Super&gt;, &lt;Control&gt; o &lt;Alt&gt;, o ya no podría escribirse</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Click for the menu: %1 switches between dark and light</source>
        <translation>Pulse para ver el menú: %1 alterna entre oscuro y claro</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>Estilo oscuro</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>Pulse para ver el menú: %1 pasa a claro</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>Estilo claro</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>Pulse para ver el menú: %1 pasa a oscuro</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>Lumenswap no puede mostrar su icono: falta la imagen «menu-icon» en sus recursos (%1).</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>Lumenswap no puede mostrar su icono: este escritorio no tiene bandeja del sistema. En GNOME, la extensión «AppIndicator and KStatusNotifierItem Support» añade una.</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

Hasta que aparezca, cambie con
• el botón de abajo
• «lumenswap --toggle»
• la acción «Cambiar apariencia» de Lumenswap en el lanzador de aplicaciones
• Toggle en D-Bus (%1)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>sin bus de sesión</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>Lumenswap ofrece una forma rápida de cambiar su escritorio entre la apariencia clara y la oscura</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>Lumenswap coloca un pequeño icono a la derecha de su panel, siempre disponible.
Para cambiar de modo, púlselo en el panel y elija «Cambiar modo de apariencia»</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>Iniciar al iniciar sesión: esta sesión no lo ejecuta</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>Esta sesión no ejecuta el inicio al iniciar sesión</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>Lumenswap se inicia al iniciar sesión mediante una entrada de inicio automático XDG. En esta sesión nada ejecuta esas entradas: ni su escritorio (%1) ni %2 de systemd.

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>ninguno indicado</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>El escritorio no indicó ni oscuro ni claro.</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>No se cambió la apariencia</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
Ejecute «lumenswap --diagnose» para ver qué indica cada parte del escritorio.</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>La apariencia se cambió solo en parte</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>El tema de Xfce «%1» %2, así que se dejó como estaba. Solo se cambió el esquema de color que las aplicaciones leen a través del portal.</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>El tema de Xfce «%1» %2, y el ajuste de esquema de color de GNOME no está instalado.</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>Cambie desde el menú entre el estilo oscuro y el claro</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>Alternar entre la apariencia oscura y la clara.</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>Pasar a la apariencia oscura.</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>Pasar a la apariencia clara.</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>Mostrar «dark» o «light».</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>Indicar qué informa cada parte del escritorio y qué cambiaría un cambio.</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>Mostrar la programación, su lugar, los cambios del día (hoy, o el día que indique --on) y el próximo cambio.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>Cambia todo el escritorio entre la apariencia oscura y la clara. Sin opciones, se inicia en la bandeja del sistema; un segundo inicio muestra el que ya se ejecuta.</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>Con --schedule: el día que mostrar.</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>no se cambió la apariencia</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>Uso: lumenswap [opciones]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Elija solo una de %1.</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on va con --schedule.</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>Pruebe «lumenswap --help».</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[TECLAS] Asigna TECLAS al atajo global del escritorio para --toggle (p. ej. &apos;&lt;Super&gt;d&apos;), lo quita con &apos;none&apos; o, solo, muestra qué está asignado y dónde.</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>el bus de sesión (%1) dejó de responder mientras esta orden se conectaba; no se hizo nada</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1; se cambia aquí en su lugar</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>este escritorio (%1) no tiene ajustes de atajos que Lumenswap conozca; añada en su configuración del teclado un atajo que ejecute &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; no es un atajo: %2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>no se cambió nada</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>añada esta línea:</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>quite de %2 la línea que ejecuta %1</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>el gestor de ventanas de GNOME</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>las teclas multimedia de GNOME</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>el gestor de ventanas de Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>las teclas multimedia de Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>el gestor de ventanas de MATE</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>las teclas multimedia de MATE</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>el atajo personalizado «%2» de %1 (ejecuta %3)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>la tecla «%2» de %1 (%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 ejecuta %2 (%3, %4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>no había ningún atajo de Lumenswap (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>se quitó el atajo (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>Esta aplicación no puede abrir documentos como «%1».</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>No se pudo abrir el documento «%1».</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 is already taken by %2; choose other keys</source>
        <translation>%1 ya está ocupado por %2; elija otras teclas</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>El tema GTK «%1» %2, así que se dejó como estaba. Solo se cambió el esquema de color que las aplicaciones leen a través del portal.</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>El tema GTK «%1» %2, y el ajuste de esquema de color de GNOME no está instalado.</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>La apariencia se cambió solo en parte</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>el atajo de KDE «%1» de %2</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 cambia entre oscuro y claro (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>no había ningún atajo de Lumenswap (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>se quitó el atajo (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>Para iniciar Lumenswap al iniciar sesión, añádalo a lo que inicia su compositor: «exec lumenswap» en la configuración de Sway o i3, «exec-once = lumenswap» en la de Hyprland.</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>No se pudo activar el inicio al iniciar sesión</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>Esta instalación de Lumenswap está incompleta: %1.</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>La entrada de inicio de sesión %1 %2.</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>No se pudo desactivar el inicio al iniciar sesión</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>Actualización de software…</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Abrir preferencias</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>Las preferencias indican abrir un documento al inicio sin especificarlo</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>Puede corregir el problema en las preferencias</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>El sistema deniega el acceso al documento elegido para abrirse al inicio</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>Debe elegirse en las preferencias, o cambiarse la acción al inicio</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>Elija un archivo o cambie la opción de inicio</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>El documento de inicio elegido no es válido. Vuelva a elegirlo</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>Marcador renovado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>Descargar la última versión</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>El documento solicitado se creó con una versión más reciente de esta aplicación</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>Para abrir este archivo necesita una versión de esta aplicación igual o posterior a la que lo creó.

Probablemente usa una versión desactualizada.
Puede descargar gratis la última versión de esta aplicación desde nuestro sitio</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>Un archivo de datos que el programa intentó abrir desde la carpeta de datos de la aplicación se creó con una versión más reciente de esta aplicación</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>Necesita una versión de esta aplicación igual o posterior a la que creó este archivo de datos.

Use una versión más reciente de esta aplicación</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>Página de descargas</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>Hay una actualización disponible para %1</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>Usa la versión: %1
La última versión disponible es: %2
Mavrel recomienda usar siempre la última versión</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>Ir a la página de descargas de Mavrel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 está actualizado</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>Usa la última versión disponible.
Si quiere, puede comprobarlo en la página de descargas de Mavrel.

Visítenos y vea todo el software para macOS que ofrecemos.
¡Somos uno de los desarrolladores con más aplicaciones para macOS del mundo!
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>%1 no pudo conectar con el servidor de Mavrel</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>No se pudo establecer una conexión a Internet con el servidor de actualizaciones de Mavrel. Compruebe su conexión a Internet o inténtelo más tarde.</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Sitio de Mavrel</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>Hace más de %1 días que esta aplicación no le informa de actualizaciones.
¿Quiere que %2 le informe ahora de cualquier actualización disponible?</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>¿Quiere que %1 le informe ahora de cualquier actualización disponible?</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>Se recomienda mantener activado el aviso de actualizaciones.
Actívelo en las preferencias.</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>Paneles</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Cambiar modo de apariencia</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>No iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Acerca de Lumenswap</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Salir de Lumenswap</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>Lumenswap se está ejecutando. Cambie entre la apariencia oscura y la clara desde su icono en la bandeja del sistema.</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Cambiar modo de apariencia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Acerca de Lumenswap</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Ocultar ventana</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Salir de Lumenswap</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>Pasa el escritorio de apariencia oscura a clara, o de clara a oscura</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>Avisarme cuando haya una versión nueva</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Programación:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivada</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>A horas fijas</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>Del atardecer al amanecer</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>Osc&amp;uro a las:</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>Oscuro a las</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>Cla&amp;ro a las:</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>Claro a las</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>&amp;Oscuro:</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>Oscuro, minutos tras el atardecer</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>minutos tras el atardecer</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>&amp;Claro:</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>Claro, minutos tras el amanecer</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>minutos tras el amanecer</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>&amp;Ubicación:</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>Según la &amp;zona horaria</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>Ubicación según la zona horaria</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>Un &amp;lugar:</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>Ubicación en un lugar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>Coor&amp;denadas:</translation>
    </message>
    <message>
        <source>Location at coordinates</source>
        <translation>Ubicación en coordenadas</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>L&amp;atitud</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>Latitud, grados norte</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>Lon&amp;gitud</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>Longitud, grados este</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>Au&amp;tomáticamente, con el servicio de ubicación</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>Ubicación con el servicio de ubicación</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>Próximos cambios</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>Por qué no puede funcionar la programación</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>Busca ahora una nueva versión</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>Cuándo cambia el escritorio por sí solo entre oscuro y claro</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>Horas y minutos, en formato de 24 horas</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>Un número negativo cambia antes de la puesta de sol</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>Un número negativo cambia antes del amanecer</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>Escriba el nombre de una ciudad y elíjala de la lista</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>Un número negativo está al sur del ecuador</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>Un número negativo está al oeste de Greenwich</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>El servicio de ubicación del escritorio indica dónde está</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>Un atajo de teclado cambia entre oscuro y claro desde cualquier lugar, en todas las aplicaciones.</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>A&amp;tajo:</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>Atajo; púlselo para grabar teclas nuevas</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>Quitar el atajo</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>La línea que añadir al archivo de configuración</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>Copiar la línea</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>Qué hace el atajo y dónde se guarda</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Documents (%1)</source>
        <translation>Documentos (%1)</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>The schedule is off.</source>
        <translation>La programación está desactivada.</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>La programación no puede funcionar.</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>se está preguntando al servicio de ubicación</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>el servicio de ubicación no dio ningún lugar (%1); %2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>se usa el lugar de la zona horaria</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>se usa el último lugar que dio</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on espera una fecha como AAAA-MM-DD (YYYY-MM-DD), no «%1»</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>No se restauró su apariencia anterior</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>Los ajustes guardados antes del último cambio (%1) no se pudieron restaurar, así que Lumenswap los olvidó y cambió según su propio criterio.</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>Lumenswap no conoce los ajustes de atajos de este escritorio (%1): añada en su configuración del teclado un atajo que ejecute «%2».</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>Pulse las teclas…</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>Esa tecla no puede formar parte de un atajo.</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>Este escritorio lee sus teclas solo de su propio archivo de configuración, que Lumenswap no escribe: añada esta línea a %1 y recargue la configuración.</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>La línea está copiada: péguela en %1.</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 cambia entre oscuro y claro. Guardado en %2.</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>No hay ningún atajo asignado. Se guardaría en %1.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Grabar atajo</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>El hook %1 terminó con el estado %2.</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>El hook %1 fue terminado por la señal %2 (%3).</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>El hook %1 no terminó en %2 segundos y se detuvo.</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>No se pudo iniciar el hook %1 (%2).</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>Su última línea: %1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>Un hook falló</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>Un hook no se ejecutó</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>La carpeta de hooks %1 %2, así que no se ejecutó ninguno de sus hooks.</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2, así que no se ejecutó: un hook debe ser un archivo suyo que nadie más pueda cambiar.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>Sus ajustes estaban dañados</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>No se pudo leer %1, así que Lumenswap se inicia con sus valores predeterminados. El archivo dañado se guardó como %2.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>No se pueden guardar sus ajustes</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2. Lumenswap lo deja como está y se inicia con sus valores predeterminados; los cambios que haga no se guardarán.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 está dañado y no se puede apartar. Lumenswap se inicia con sus valores predeterminados; los cambios que haga no se guardarán.</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2. El cambio se conserva solo durante esta sesión.</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>el gestor de ventanas de Xfce (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>el atajo de Xfce para «%1»</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 ejecuta %2 (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>se quitó el atajo (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>no había ningún atajo de Lumenswap (%1)</translation>
    </message>
</context>
</TS>
