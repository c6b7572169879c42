<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>· Build</source>
        <translation>· 构建</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>应用程序图标</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>构建</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>打开用户指南</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>未给出按键</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>按键比任何快捷键都长 (最多 %1 个字符)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>按键中含有不是普通字母、数字或符号的字符 (也不允许空格)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>修饰键没有以“&gt;”结束</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>未知的修饰键 &lt;%1&gt; (请使用 &lt;Super&gt;、&lt;Control&gt;、&lt;Alt&gt; 或 &lt;Shift&gt;)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>修饰键 &lt;%1&gt; 出现了两次</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>只有修饰键，没有按键</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>修饰键应放在按键之前，每个用 &lt;&gt; 括起</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>未知的按键“%1”(字母、数字、F1 到 F24，或 Return、space、Page_Up、minus 等按键名)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>按键 %1 需要 &lt;Super&gt;、&lt;Control&gt; 或 &lt;Alt&gt;，否则将无法再输入它</translation>
    </message>
</context>
<context>
    <name>Alert</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Click for the menu: %1 switches between dark and light</source>
        <translation>点击打开菜单：%1 在深色和浅色之间切换</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>深色风格</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>点击打开菜单：%1 切换到浅色</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>浅色风格</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>点击打开菜单：%1 切换到深色</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>Lumenswap 无法显示图标：资源中缺少图像“menu-icon”（%1）。</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>Lumenswap 无法显示图标：此桌面没有系统托盘。在 GNOME 中，扩展“AppIndicator and KStatusNotifierItem Support”可以添加一个。</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

在图标出现之前，可以这样切换：
• 下面的按钮
• “lumenswap --toggle”
• 应用程序启动器中 Lumenswap 的“切换外观”操作
• D-Bus 上的 Toggle（%1）</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>无会话总线</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>Lumenswap 让您快速在浅色和深色外观之间切换桌面</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>Lumenswap 会在面板右侧放置一个小图标，随时可用。
要切换模式，只需在面板中点击它并选择“切换外观模式”</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>登录时启动：此会话不支持</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>此会话不运行登录时启动</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>Lumenswap 通过 XDG 自动启动项在登录时启动。此会话中没有任何程序运行这些项：既不是它的桌面（%1），也不是 systemd 的 %2。

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>未指定</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>桌面没有给出深色或浅色设置。</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>外观未切换</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
运行“lumenswap --diagnose”查看桌面各部分的报告。</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>外观只切换了一部分</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Xfce 主题“%1”%2，因此保持不变。只切换了应用程序通过门户读取的配色方案。</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Xfce 主题“%1”%2，而且未安装 GNOME 的配色方案设置。</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>从菜单在深色和浅色风格之间切换</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>在深色和浅色外观之间切换。</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>切换到深色外观。</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>切换到浅色外观。</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>输出“dark”或“light”。</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>说明桌面各部分的报告，以及一次切换会改变什么。</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>输出计划、其地点、当天的切换（今天，或 --on 指定的日期）以及下一次切换。</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>输出版本。</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>输出此帮助。</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>在深色和浅色外观之间切换整个桌面。不带选项时在系统托盘中启动；再次启动会显示正在运行的实例。</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>配合 --schedule：要显示的日期。</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>外观未切换</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>用法：lumenswap [选项]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>请在 %1 中只选一个。</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on 需与 --schedule 一起使用。</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>请尝试“lumenswap --help”。</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[按键] 将桌面上 --toggle 的全局快捷键设为 按键(如 &apos;&lt;Super&gt;d&apos;)，用 &apos;none&apos; 删除，单独使用时显示设置了什么以及在哪里。</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>此命令连接会话总线 (%1) 时它停止了响应；未做任何操作</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1；改为在此处切换</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>Lumenswap 不认识此桌面 (%1) 的快捷键设置；请在其键盘设置中添加运行 &apos;%2&apos; 的快捷键</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; 不是快捷键：%2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>未做任何更改</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>请添加这一行：</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>从 %2 中删除运行 %1 的那一行</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>GNOME 的窗口管理器</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>GNOME 的媒体键</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>Cinnamon 的窗口管理器</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>Cinnamon 的媒体键</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>MATE 的窗口管理器</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>MATE 的媒体键</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>%1 的自定义快捷键“%2”(运行 %3)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>%1 的按键“%2”(%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 运行 %2 (%3，%4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>未设置 Lumenswap 的快捷键 (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>已删除快捷键 (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>此应用程序无法打开“%1”这样的文档。</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>无法打开文档“%1”。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>GlobalShortcut</name>
    <message>
        <source>%1 is already taken by %2; choose other keys</source>
        <translation>%1 已被 %2 占用；请选择其他按键</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>GTK 主题“%1”%2，因此保持不变。只切换了应用程序通过门户读取的配色方案。</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>GTK 主题“%1”%2，而且未安装 GNOME 的配色方案设置。</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>外观只切换了一部分</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>%2 的 KDE 快捷键“%1”</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 在深色与浅色之间切换 (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>未设置 Lumenswap 的快捷键 (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>已删除快捷键 (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>要在登录时启动 Lumenswap，请将它加入合成器启动的程序：Sway 或 i3 的配置中写“exec lumenswap”，Hyprland 的配置中写“exec-once = lumenswap”。</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>无法开启登录时启动</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>此 Lumenswap 安装不完整：%1。</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>登录项 %1 %2。</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>无法关闭登录时启动</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>软件更新…</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>打开首选项</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>首选项设为启动时打开文档，但未指定文档</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>您可以在首选项中解决此问题</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>系统拒绝访问选定在启动时打开的文档</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>必须在首选项中选择文档，或更改启动时的操作</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>请选择一个文件或更改启动选项</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>所选的启动文档无效。请重新选择</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>书签已更新</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>下载最新版本</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>您请求的文档是用此应用程序的较新版本创建的</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>要打开此文件，需要与创建它的版本相同或更新的应用程序版本。

您可能在使用过时的版本。
您可以从我们的网站免费下载此应用程序的最新版本</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>软件尝试从应用程序数据文件夹打开的数据文件是用此应用程序的较新版本创建的</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>需要与创建此数据文件的版本相同或更新的应用程序版本。

请使用此应用程序的较新版本</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>下载页面</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>%1 有可用更新</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>您正在使用的版本：%1
最新可用版本：%2
Mavrel 建议始终使用最新版本</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>前往 Mavrel 下载页面</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 已是最新版本</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>您正在使用最新可用版本。
如有需要，可以前往 Mavrel 下载页面手动查看。

欢迎访问我们，查看我们提供的所有 macOS 软件。
我们是世界上 macOS 应用最多的开发者之一！
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>%1 无法连接到 Mavrel 服务器</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>无法与 Mavrel 更新服务器建立网络连接。请检查网络连接或稍后再试。</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Mavrel 网站</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>此应用已超过 %1 天没有向您报告更新。
是否希望 %2 现在开始通知您可用的更新？</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>是否希望 %1 现在开始通知您可用的更新？</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>建议保持更新通知开启。
请在首选项中开启此功能。</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>面板</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>切换外观模式</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>登录时不启动</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>关于 Lumenswap</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>检查更新…</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>退出 Lumenswap</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>Lumenswap 正在运行。可通过它在系统托盘中的图标在深色和浅色外观之间切换。</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>切换外观模式</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>关于 Lumenswap</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>隐藏窗口</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>退出 Lumenswap</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>将桌面从深色外观切换为浅色，或从浅色切换为深色</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>有新版本时通知我</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>立即检查</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>计划(&amp;S)：</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>固定时间</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>从日落到日出</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>深色时间(&amp;K)：</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>深色时间</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>浅色时间(&amp;T)：</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>浅色时间</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>深色(&amp;D)：</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>深色，日落后分钟数</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>分钟（日落后）</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>浅色(&amp;L)：</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>浅色，日出后分钟数</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>分钟（日出后）</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>位置(&amp;O)：</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>根据时区(&amp;Z)</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>根据时区确定位置</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>地点(&amp;P)：</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>位于某地点</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>坐标(&amp;C)：</translation>
    </message>
    <message>
        <source>Location at coordinates</source>
        <translation>位于坐标</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>纬度(&amp;A)</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>纬度，北纬度数</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>经度(&amp;G)</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>经度，东经度数</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>自动，通过定位服务(&amp;U)</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>通过定位服务确定位置</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>下次切换</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>计划无法运行的原因</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>立即检查新版本</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>桌面何时自动在深色与浅色之间切换</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>24 小时制的小时和分钟</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>负数表示在日落前切换</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>负数表示在日出前切换</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>输入城市名称并从列表中选择</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>负数表示赤道以南</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>负数表示格林尼治以西</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>桌面的定位服务会确定您的位置</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>键盘快捷键可在任何位置、任何应用程序中切换深色与浅色。</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>快捷键(&amp;H)：</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>录制快捷键</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>快捷键；按下以录制新的按键</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>删除快捷键</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>要添加到配置文件中的行</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>复制该行</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>快捷键的作用及其保存位置</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Documents (%1)</source>
        <translation>文档（%1）</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>The schedule is off.</source>
        <translation>计划已关闭。</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>计划无法运行。</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>正在向定位服务询问当前位置</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>定位服务没有给出地点（%1）；%2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>使用时区的地点</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>使用上次给出的地点</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on 需要 YYYY-MM-DD 格式的日期，而不是“%1”</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>未能恢复您之前的外观</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>上次切换前记录的设置（%1）无法恢复，因此 Lumenswap 丢弃了它们，并按自己的选择进行了切换。</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>Lumenswap 不认识此桌面 (%1) 的快捷键设置：请在其键盘设置中添加运行“%2”的快捷键。</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>请按下按键…</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>该按键不能作为快捷键的一部分。</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>此桌面只从您自己的配置文件读取按键，Lumenswap 不会写入该文件：请将这一行添加到 %1，然后重新加载配置。</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>已复制该行：请将其粘贴到 %1。</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 在深色与浅色之间切换。保存在 %2。</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>未设置快捷键。它将保存在 %1。</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>录制快捷键</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>钩子 %1 以状态 %2 结束。</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>钩子 %1 被信号 %2 终止 (%3)。</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>钩子 %1 未在 %2 秒内完成，已被终止。</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>无法启动钩子 %1 (%2)。</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>其最后一行：%1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>钩子运行失败</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>钩子未运行</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>钩子文件夹 %1 %2，因此其中的钩子都未运行。</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2，因此未运行：钩子必须是属于您且他人无法更改的文件。</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>您的设置已损坏</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>无法读取 %1，因此 Lumenswap 以默认设置启动。损坏的文件已保存为 %2。</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>无法保存您的设置</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2。Lumenswap 不会改动该文件，并以默认设置启动；您所做的更改不会被保存。</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 已损坏，且无法移到一旁。Lumenswap 以默认设置启动；您所做的更改不会被保存。</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2。此更改仅在本次会话中有效。</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>Xfce 的窗口管理器 (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>Xfce 中“%1”的快捷键</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 运行 %2 (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>已删除快捷键 (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>未设置 Lumenswap 的快捷键 (%1)</translation>
    </message>
</context>
</TS>
