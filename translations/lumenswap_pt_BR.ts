<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>· Build</source>
        <translation>· Compilação</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>Ícone do aplicativo</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Compilação</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>Abre o guia do usuário</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>nenhuma tecla informada</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>as teclas são mais longas que qualquer atalho (no máximo %1 caracteres)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>as teclas contêm um caractere que não é letra, dígito ou sinal simples (espaços também não são permitidos)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>um modificador não está fechado com “&gt;”</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>modificador &lt;%1&gt; desconhecido (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; ou &lt;Shift&gt;)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>o modificador &lt;%1&gt; foi informado duas vezes</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>modificadores sem tecla</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>os modificadores vêm antes da tecla, cada um entre &lt;&gt;</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>tecla “%1” desconhecida (uma letra, um dígito, F1 a F24 ou um nome de tecla como Return, space, Page_Up, minus)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>a tecla %1 precisa de &lt;Super&gt;, &lt;Control&gt; ou &lt;Alt&gt;, senão não poderia mais ser digitada</translation>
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
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Click for the menu: %1 switches between dark and light</source>
        <translation>Clique para o menu: %1 alterna entre escuro e claro</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>Estilo escuro</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>Clique para o menu: %1 muda para claro</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>Estilo claro</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>Clique para o menu: %1 muda para escuro</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>O Lumenswap não pode mostrar seu ícone: a imagem “menu-icon” está faltando em seus recursos (%1).</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>O Lumenswap não pode mostrar seu ícone: este ambiente não tem bandeja do sistema. No GNOME, a extensão “AppIndicator and KStatusNotifierItem Support” adiciona uma.</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

Até ele aparecer, alterne com
• o botão abaixo
• “lumenswap --toggle”
• a ação “Alternar aparência” do Lumenswap no lançador de aplicativos
• Toggle no D-Bus (%1)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>sem barramento de sessão</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>O Lumenswap oferece um jeito rápido de alternar seu ambiente entre a aparência clara e a escura</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>O Lumenswap coloca um pequeno ícone à direita do seu painel, sempre disponível.
Para alternar, basta clicar nele no painel e escolher “Alternar modo de aparência”</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>Iniciar ao entrar: não executado por esta sessão</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>Iniciar ao entrar não é executado por esta sessão</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>O Lumenswap inicia ao entrar por meio de uma entrada de início automático XDG. Nesta sessão nada executa essas entradas: nem seu ambiente (%1), nem %2 do systemd.

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>nenhum indicado</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>O ambiente não informou escuro nem claro.</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>A aparência não foi alternada</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
Execute “lumenswap --diagnose” para ver o que cada parte do ambiente informa.</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>A aparência foi alternada só em parte</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>O tema do Xfce “%1” %2, por isso foi mantido como está. Só o esquema de cores que os aplicativos leem pelo portal foi alternado.</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>O tema do Xfce “%1” %2, e a configuração de esquema de cores do GNOME não está instalada.</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>Alterne pelo menu entre o estilo escuro e o claro</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>Alternar entre a aparência escura e a clara.</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>Mudar para a aparência escura.</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>Mudar para a aparência clara.</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>Mostrar “dark” ou “light”.</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>Informar o que cada parte do ambiente relata e o que uma alternância mudaria.</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>Mostrar o agendamento, seu local, as alternâncias do dia (hoje, ou o dia indicado por --on) e a próxima alternância.</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>Alterna todo o ambiente entre a aparência escura e a clara. Sem opções, inicia na bandeja do sistema; um segundo início mostra o que já está em execução.</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>Com --schedule: o dia a mostrar.</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>a aparência não foi alternada</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>Uso: lumenswap [opções]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>Escolha apenas uma entre %1.</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on acompanha --schedule.</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>Tente “lumenswap --help”.</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[TECLAS] Define o atalho global da área de trabalho para --toggle como TECLAS (ex.: &apos;&lt;Super&gt;d&apos;), remove-o com &apos;none&apos; ou, sozinho, mostra o que está definido e onde.</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>o barramento de sessão (%1) parou de responder enquanto este comando se conectava; nada foi feito</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1; alternando aqui em vez disso</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>esta área de trabalho (%1) não tem configurações de atalho que o Lumenswap conheça; adicione nas configurações de teclado um atalho que execute &apos;%2&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; não é um atalho: %2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>nada foi alterado</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>adicione esta linha:</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>remova de %2 a linha que executa %1</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>o gerenciador de janelas do GNOME</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>as teclas de mídia do GNOME</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>o gerenciador de janelas do Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>as teclas de mídia do Cinnamon</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>o gerenciador de janelas do MATE</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>as teclas de mídia do MATE</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>o atalho personalizado “%2” do %1 (executa %3)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>a tecla “%2” de %1 (%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 executa %2 (%3, %4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>nenhum atalho do Lumenswap estava definido (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>o atalho foi removido (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>Este aplicativo não pode abrir documentos como “%1”.</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>Não foi possível abrir o documento “%1”.</translation>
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
        <translation>%1 já está em uso por %2; escolha outras teclas</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>O tema GTK “%1” %2, por isso foi mantido como está. Só o esquema de cores que os aplicativos leem pelo portal foi alternado.</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>O tema GTK “%1” %2, e a configuração de esquema de cores do GNOME não está instalada.</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>A aparência foi alternada só em parte</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>o atalho do KDE “%1” de %2</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 alterna entre escuro e claro (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>nenhum atalho do Lumenswap estava definido (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>o atalho foi removido (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>Para iniciar o Lumenswap ao entrar, adicione-o ao que seu compositor inicia: “exec lumenswap” na configuração do Sway ou i3, “exec-once = lumenswap” na do Hyprland.</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>Não foi possível ativar Iniciar ao entrar</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>Esta instalação do Lumenswap está incompleta: %1.</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>A entrada de início de sessão %1 %2.</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>Não foi possível desativar Iniciar ao entrar</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>Atualização de software…</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>Abrir preferências</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>As preferências mandam abrir um documento ao iniciar sem indicá-lo</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>Você pode corrigir o problema nas preferências</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>O sistema nega o acesso ao documento escolhido para abrir ao iniciar</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>Ele deve ser escolhido nas preferências, ou a ação ao iniciar deve ser mudada</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>Escolha um arquivo ou mude a opção de inicialização</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>O documento de inicialização escolhido não é válido. Escolha-o de novo</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>Marcador renovado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>Baixar a última versão</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>O documento solicitado foi criado com uma versão mais recente deste aplicativo</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>Para abrir este arquivo você precisa de uma versão deste aplicativo igual ou posterior à que o criou.

Provavelmente você está usando uma versão desatualizada.
Você pode baixar gratuitamente a última versão deste aplicativo em nosso site</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>Um arquivo de dados que o programa tentou abrir da pasta de dados do aplicativo foi criado com uma versão mais recente deste aplicativo</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>Você precisa de uma versão deste aplicativo igual ou posterior à que criou este arquivo de dados.

Use uma versão mais recente deste aplicativo</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>Baixar atualização</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>Página de downloads</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>Há uma atualização disponível para o %1</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>Você está usando a versão: %1
A última versão disponível é: %2
A Mavrel recomenda usar sempre a última versão</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>Ir para a página de downloads da Mavrel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>O %1 está atualizado</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>Você está usando a última versão disponível.
Se quiser, pode conferir na página de downloads da Mavrel.

Visite-nos e veja todos os programas para macOS que oferecemos.
Somos um dos desenvolvedores com mais aplicativos para macOS do mundo!
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>O %1 não conseguiu se conectar ao servidor da Mavrel</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>Não foi possível estabelecer uma conexão com a internet com o servidor de atualização da Mavrel. Verifique sua conexão com a internet ou tente mais tarde.</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Site da Mavrel</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>Há mais de %1 dias este aplicativo não informa você sobre atualizações.
Quer que o %2 informe você agora sobre qualquer atualização disponível?</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>Quer que o %1 informe você agora sobre qualquer atualização disponível?</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>O recomendado é manter o aviso de atualização ativado.
Ative-o nas preferências.</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>Painéis</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Alternar modo de aparência</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Iniciar ao entrar</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>Não iniciar ao entrar</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Sobre o Lumenswap</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Verificar atualizações…</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Sair do Lumenswap</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>O Lumenswap está em execução. Alterne entre a aparência escura e a clara pelo ícone na bandeja do sistema.</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>Alternar modo de aparência</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Sobre o Lumenswap</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>Ocultar janela</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Sair do Lumenswap</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>Muda a área de trabalho da aparência escura para a clara, ou da clara para a escura</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>Avisar quando uma nova versão estiver disponível</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Agendamento:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>Em horários fixos</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>Do pôr ao nascer do sol</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>Escu&amp;ro às:</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>Escuro às</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>C&amp;laro às:</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>Claro às</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>&amp;Escuro:</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>Escuro, minutos após o pôr do sol</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>minutos após o pôr do sol</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>&amp;Claro:</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>Claro, minutos após o nascer do sol</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>minutos após o nascer do sol</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>L&amp;ocalização:</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>Pelo &amp;fuso horário</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>Localização pelo fuso horário</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>Um &amp;lugar:</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>Localização em um lugar</translation>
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
        <translation>Localização por coordenadas</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>La&amp;titude</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>Latitude, graus norte</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>Lon&amp;gitude</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>Longitude, graus leste</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>A&amp;utomaticamente, pelo serviço de localização</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>Localização pelo serviço de localização</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>Próximas alternâncias</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>Por que o agendamento não pode funcionar</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>Procura uma nova versão agora</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>Quando a área de trabalho alterna sozinha entre escuro e claro</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>Horas e minutos, no formato de 24 horas</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>Um número negativo alterna antes do pôr do sol</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>Um número negativo alterna antes do nascer do sol</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>Digite o nome de uma cidade e escolha-a na lista</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>Um número negativo fica ao sul do equador</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>Um número negativo fica a oeste de Greenwich</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>O serviço de localização da área de trabalho informa onde você está</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>Um atalho de teclado alterna entre escuro e claro de qualquer lugar, em qualquer aplicativo.</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>A&amp;talho:</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Gravar atalho</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>Atalho; pressione para gravar novas teclas</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>Remover o atalho</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>A linha a adicionar ao arquivo de configuração</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>Copiar a linha</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>O que o atalho faz e onde ele é guardado</translation>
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
        <translation>O agendamento está desligado.</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>O agendamento não pode funcionar.</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>perguntando ao serviço de localização onde é aqui</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>o serviço de localização não deu nenhum lugar (%1); %2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>o lugar do fuso horário é usado</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>o último lugar informado é usado</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on espera uma data no formato AAAA-MM-DD (YYYY-MM-DD), não “%1”</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>Sua aparência anterior não foi restaurada</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>As configurações registradas antes da última alternância (%1) não puderam ser restauradas, então o Lumenswap as esqueceu e alternou por escolha própria.</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>O Lumenswap não conhece as configurações de atalho desta área de trabalho (%1): adicione nas configurações de teclado um atalho que execute “%2”.</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>Pressione as teclas…</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>Essa tecla não pode fazer parte de um atalho.</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>Esta área de trabalho lê as teclas apenas do seu próprio arquivo de configuração, que o Lumenswap não escreve: adicione esta linha a %1 e recarregue a configuração.</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>A linha foi copiada: cole-a em %1.</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 alterna entre escuro e claro. Guardado em %2.</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>Nenhum atalho definido. Ele seria guardado em %1.</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>Gravar atalho</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>O hook %1 terminou com o status %2.</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>O hook %1 foi encerrado pelo sinal %2 (%3).</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>O hook %1 não terminou em %2 segundos e foi encerrado.</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>Não foi possível iniciar o hook %1 (%2).</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>Sua última linha: %1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>Um hook falhou</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>Um hook não foi executado</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>A pasta de hooks %1 %2, então nenhum de seus hooks foi executado.</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2, então não foi executado: um hook deve ser um arquivo seu que mais ninguém possa alterar.</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>Suas configurações estavam danificadas</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>Não foi possível ler %1, então o Lumenswap inicia com os valores padrão. O arquivo danificado foi mantido como %2.</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>Não é possível salvar suas configurações</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2. O Lumenswap o deixa como está e inicia com os valores padrão; as alterações que você fizer não serão mantidas.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 está danificado e não pode ser posto de lado. O Lumenswap inicia com os valores padrão; as alterações que você fizer não serão mantidas.</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2. A alteração vale apenas para esta sessão.</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>o gerenciador de janelas do Xfce (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>o atalho do Xfce para “%1”</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 executa %2 (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>o atalho foi removido (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>nenhum atalho do Lumenswap estava definido (%1)</translation>
    </message>
</context>
</TS>
