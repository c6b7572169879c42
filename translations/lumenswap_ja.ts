<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>このアプリについて</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>· Build</source>
        <translation>· ビルド</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Application icon</source>
        <translation>アプリケーションのアイコン</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>ビルド</translation>
    </message>
    <message>
        <source>Opens the user guide</source>
        <translation>ユーザーガイドを開きます</translation>
    </message>
</context>
<context>
    <name>Accelerator</name>
    <message>
        <source>no keys given</source>
        <translation>キーが指定されていません</translation>
    </message>
    <message>
        <source>the keys are longer than any shortcut (%1 characters at most)</source>
        <translation>キーがショートカットとして長すぎます (最大 %1 文字)</translation>
    </message>
    <message>
        <source>the keys hold a character that is not a plain letter, digit or sign (spaces are not allowed either)</source>
        <translation>キーに通常の英字・数字・記号ではない文字が含まれています (空白も使えません)</translation>
    </message>
    <message>
        <source>a modifier is not closed with &apos;&gt;&apos;</source>
        <translation>修飾キーが「&gt;」で閉じられていません</translation>
    </message>
    <message>
        <source>unknown modifier &lt;%1&gt; (use &lt;Super&gt;, &lt;Control&gt;, &lt;Alt&gt; or &lt;Shift&gt;)</source>
        <translation>不明な修飾キー &lt;%1&gt; (&lt;Super&gt;、&lt;Control&gt;、&lt;Alt&gt;、&lt;Shift&gt; を使ってください)</translation>
    </message>
    <message>
        <source>the modifier &lt;%1&gt; is given twice</source>
        <translation>修飾キー &lt;%1&gt; が二度指定されています</translation>
    </message>
    <message>
        <source>modifiers without a key</source>
        <translation>キーのない修飾キー</translation>
    </message>
    <message>
        <source>modifiers go before the key, each in &lt;&gt;</source>
        <translation>修飾キーはキーの前に、それぞれ &lt;&gt; で囲んで書きます</translation>
    </message>
    <message>
        <source>unknown key “%1” (a letter, a digit, F1 to F24, or a key name such as Return, space, Page_Up, minus)</source>
        <translation>不明なキー「%1」(英字、数字、F1〜F24、または Return、space、Page_Up、minus などのキー名)</translation>
    </message>
    <message>
        <source>the key %1 needs &lt;Super&gt;, &lt;Control&gt; or &lt;Alt&gt;, or it could no longer be typed</source>
        <translation>キー %1 には &lt;Super&gt;、&lt;Control&gt;、&lt;Alt&gt; のいずれかが必要です。そうでないと入力できなくなります</translation>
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
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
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
        <translation>クリックでメニュー: %1 でダークとライトを切り替えます</translation>
    </message>
    <message>
        <source>Dark appearance</source>
        <translation>ダークスタイル</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to light</source>
        <translation>クリックでメニュー: %1 でライトに切り替えます</translation>
    </message>
    <message>
        <source>Light appearance</source>
        <translation>ライトスタイル</translation>
    </message>
    <message>
        <source>Click for the menu: %1 switches to dark</source>
        <translation>クリックでメニュー: %1 でダークに切り替えます</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: the image “menu-icon” is missing from its resources (%1).</source>
        <translation>Lumenswap はアイコンを表示できません: リソースに画像「menu-icon」がありません (%1)。</translation>
    </message>
    <message>
        <source>Lumenswap cannot show its icon: this desktop has no tray. On GNOME, the AppIndicator and KStatusNotifierItem Support extension adds one.</source>
        <translation>Lumenswap はアイコンを表示できません: このデスクトップにはシステムトレイがありません。GNOME では拡張機能「AppIndicator and KStatusNotifierItem Support」で追加できます。</translation>
    </message>
    <message>
        <source>

Until it shows, switch with
• the button below
• “lumenswap --toggle”
• the “Switch Appearance” action of Lumenswap in the application launcher
• Toggle on D-Bus (%1)</source>
        <translation>

表示されるまでは、次の方法で切り替えてください
• 下のボタン
• 「lumenswap --toggle」
• アプリケーションランチャーにある Lumenswap の「外観を切り替え」アクション
• D-Bus の Toggle (%1)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスなし</translation>
    </message>
    <message>
        <source>Lumenswap provides a fast way to switch your desktop from Light Mode and Dark Mode appearance</source>
        <translation>Lumenswap はデスクトップの外観をライトとダークのあいだで素早く切り替えます</translation>
    </message>
    <message>
        <source>Lumenswap installs a small icon in the right part of your panel, always available.
To switch mode simply click it in the panel and select &apos;Switch Appearance Mode&apos;</source>
        <translation>Lumenswap はパネルの右側に小さなアイコンを置き、いつでも使えます。
切り替えるには、パネルのアイコンをクリックして「外観モードを切り替え」を選んでください</translation>
    </message>
    <message>
        <source>Launch at Login: not run by this session</source>
        <translation>ログイン時に起動: このセッションでは実行されません</translation>
    </message>
    <message>
        <source>Launch at Login is not run by this session</source>
        <translation>このセッションではログイン時の起動が実行されません</translation>
    </message>
    <message>
        <source>Lumenswap starts at login through an XDG autostart entry. In this session nothing runs those entries: not its desktop (%1), and not systemd’s %2.

</source>
        <translation>Lumenswap は XDG の自動起動エントリーでログイン時に起動します。このセッションではこれらのエントリーを実行するものがありません: デスクトップ (%1) も systemd の %2 も実行しません。

</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>指定なし</translation>
    </message>
</context>
<context>
    <name>AppearanceSwitch</name>
    <message>
        <source>The desktop gave no dark or light setting.</source>
        <translation>デスクトップからダークかライトかの設定が得られませんでした。</translation>
    </message>
    <message>
        <source>The appearance was not switched</source>
        <translation>外観は切り替わりませんでした</translation>
    </message>
    <message>
        <source>
Run “lumenswap --diagnose” to see what each part of the desktop reports.</source>
        <translation>
デスクトップの各部分の状態を見るには「lumenswap --diagnose」を実行してください。</translation>
    </message>
</context>
<context>
    <name>AppearanceXfce</name>
    <message>
        <source>The appearance was switched in part</source>
        <translation>外観は一部だけ切り替わりました</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>Xfce のテーマ「%1」は %2 ため、そのままにしました。アプリケーションがポータル経由で読む配色だけを切り替えました。</translation>
    </message>
    <message>
        <source>The Xfce theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>Xfce のテーマ「%1」は %2 うえ、GNOME の配色設定がインストールされていません。</translation>
    </message>
</context>
<context>
    <name>BuildConstants</name>
    <message>
        <source>Switch from the menu between Dark Mode and Light Mode</source>
        <translation>メニューからダークスタイルとライトスタイルを切り替えます</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Switch between dark and light appearance.</source>
        <translation>ダークとライトの外観を切り替えます。</translation>
    </message>
    <message>
        <source>Switch to dark appearance.</source>
        <translation>ダークの外観に切り替えます。</translation>
    </message>
    <message>
        <source>Switch to light appearance.</source>
        <translation>ライトの外観に切り替えます。</translation>
    </message>
    <message>
        <source>Print &quot;dark&quot; or &quot;light&quot;.</source>
        <translation>「dark」または「light」を表示します。</translation>
    </message>
    <message>
        <source>Tell what each part of the desktop reports and what a switch would change.</source>
        <translation>デスクトップの各部分の状態と、切り替えで何が変わるかを表示します。</translation>
    </message>
    <message>
        <source>Print the schedule, its place, the day&apos;s switches (today, or the day --on names) and the next switch.</source>
        <translation>スケジュール、その場所、その日の切り替え (今日、または --on で指定した日) と次の切り替えを表示します。</translation>
    </message>
    <message>
        <source>Print the version.</source>
        <translation>バージョンを表示します。</translation>
    </message>
    <message>
        <source>Print this help.</source>
        <translation>このヘルプを表示します。</translation>
    </message>
    <message>
        <source>Switches the whole desktop between dark and light appearance. Without options it starts in the tray; a second start shows the running one.</source>
        <translation>デスクトップ全体の外観をダークとライトのあいだで切り替えます。オプションなしではシステムトレイで起動し、二度目の起動では実行中のものを表示します。</translation>
    </message>
    <message>
        <source>With --schedule: the day to show.</source>
        <translation>--schedule と一緒に: 表示する日。</translation>
    </message>
    <message>
        <source>the appearance was not switched</source>
        <translation>外観は切り替わりませんでした</translation>
    </message>
    <message>
        <source>Usage: lumenswap [options]</source>
        <translation>使い方: lumenswap [オプション]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>Choose one of %1.</source>
        <translation>%1 のうち一つだけを指定してください。</translation>
    </message>
    <message>
        <source>--on goes with --schedule.</source>
        <translation>--on は --schedule と一緒に使います。</translation>
    </message>
    <message>
        <source>Try &apos;lumenswap --help&apos;.</source>
        <translation>「lumenswap --help」を参照してください。</translation>
    </message>
    <message>
        <source>[KEYS] Set the desktop&apos;s global shortcut for --toggle to KEYS (e.g. &apos;&lt;Super&gt;d&apos;), remove it with &apos;none&apos;, or alone print what is set and where.</source>
        <translation>[キー] --toggle 用のデスクトップのグローバルショートカットを キー に設定します (例: &apos;&lt;Super&gt;d&apos;)。&apos;none&apos; で削除し、単独では何がどこに設定されているかを表示します。</translation>
    </message>
    <message>
        <source>the session bus (%1) stopped answering while this command connected to it; nothing was done</source>
        <translation>このコマンドの接続中にセッションバス (%1) が応答しなくなりました。何も行われていません</translation>
    </message>
    <message>
        <source>%1; switching here instead</source>
        <translation>%1。代わりにここで切り替えます</translation>
    </message>
    <message>
        <source>this desktop (%1) has no shortcut settings Lumenswap knows; add a shortcut that runs &apos;%2&apos; in its keyboard settings</source>
        <translation>このデスクトップ (%1) には Lumenswap が知っているショートカット設定がありません。キーボード設定で &apos;%2&apos; を実行するショートカットを追加してください</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a shortcut: %2</source>
        <translation>&apos;%1&apos; はショートカットではありません: %2</translation>
    </message>
    <message>
        <source>nothing was changed</source>
        <translation>何も変更されていません</translation>
    </message>
    <message>
        <source>add this line to it:</source>
        <translation>次の行を追加してください:</translation>
    </message>
</context>
<context>
    <name>ConfigLineShortcut</name>
    <message>
        <source>remove the line that runs %1 from %2</source>
        <translation>%2 から %1 を実行する行を削除してください</translation>
    </message>
</context>
<context>
    <name>CustomListShortcut</name>
    <message>
        <source>GNOME&apos;s window manager</source>
        <translation>GNOME のウィンドウマネージャー</translation>
    </message>
    <message>
        <source>GNOME Shell</source>
        <translation>GNOME Shell</translation>
    </message>
    <message>
        <source>GNOME&apos;s media keys</source>
        <translation>GNOME のメディアキー</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s window manager</source>
        <translation>Cinnamon のウィンドウマネージャー</translation>
    </message>
    <message>
        <source>Cinnamon&apos;s media keys</source>
        <translation>Cinnamon のメディアキー</translation>
    </message>
    <message>
        <source>Cinnamon</source>
        <translation>Cinnamon</translation>
    </message>
    <message>
        <source>MATE&apos;s window manager</source>
        <translation>MATE のウィンドウマネージャー</translation>
    </message>
    <message>
        <source>MATE&apos;s media keys</source>
        <translation>MATE のメディアキー</translation>
    </message>
    <message>
        <source>%1&apos;s custom shortcut “%2” (runs %3)</source>
        <translation>%1 のカスタムショートカット「%2」(%3 を実行)</translation>
    </message>
    <message>
        <source>%1&apos;s key “%2” (%3)</source>
        <translation>%1 のキー「%2」(%3)</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3, %4)</source>
        <translation>%1 で %2 を実行します (%3、%4)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>Lumenswap のショートカットは設定されていませんでした (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>ショートカットを削除しました (%1)</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
</context>
<context>
    <name>DocumentController</name>
    <message>
        <source>This application cannot open documents such as “%1”.</source>
        <translation>このアプリケーションは「%1」のような文書を開けません。</translation>
    </message>
    <message>
        <source>The document “%1” could not be opened.</source>
        <translation>文書「%1」を開けませんでした。</translation>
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
        <translation>%1 は既に %2 で使われています。別のキーを選んでください</translation>
    </message>
</context>
<context>
    <name>GtkThemeAppearance</name>
    <message>
        <source>The GTK theme “%1” %2, so it was left as it is. Only the colour scheme that applications read through the portal was switched.</source>
        <translation>GTK テーマ「%1」は %2 ため、そのままにしました。アプリケーションがポータル経由で読む配色だけを切り替えました。</translation>
    </message>
    <message>
        <source>The GTK theme “%1” %2, and GNOME&apos;s colour-scheme setting is not installed.</source>
        <translation>GTK テーマ「%1」は %2 うえ、GNOME の配色設定がインストールされていません。</translation>
    </message>
    <message>
        <source>The appearance was switched in part</source>
        <translation>外観は一部だけ切り替わりました</translation>
    </message>
</context>
<context>
    <name>KdeShortcut</name>
    <message>
        <source>KDE&apos;s shortcut “%1” of %2</source>
        <translation>%2 の KDE ショートカット「%1」</translation>
    </message>
    <message>
        <source>%1 switches dark and light (%2)</source>
        <translation>%1 でダークとライトを切り替えます (%2)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>Lumenswap のショートカットは設定されていませんでした (%1)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>ショートカットを削除しました (%1)</translation>
    </message>
</context>
<context>
    <name>LaunchAtLogin</name>
    <message>
        <source>To start Lumenswap at login, add it to what your compositor starts: “exec lumenswap” in the configuration of Sway or i3, “exec-once = lumenswap” in Hyprland’s.</source>
        <translation>ログイン時に Lumenswap を起動するには、コンポジターが起動するものに追加してください: Sway や i3 の設定では「exec lumenswap」、Hyprland の設定では「exec-once = lumenswap」です。</translation>
    </message>
</context>
<context>
    <name>LoginItems</name>
    <message>
        <source>Launch at Login could not be turned on</source>
        <translation>ログイン時の起動を有効にできませんでした</translation>
    </message>
    <message>
        <source>This installation of Lumenswap is incomplete: %1.</source>
        <translation>この Lumenswap のインストールは不完全です: %1。</translation>
    </message>
    <message>
        <source>The login entry %1 %2.</source>
        <translation>ログインエントリー %1 は %2。</translation>
    </message>
    <message>
        <source>Launch at Login could not be turned off</source>
        <translation>ログイン時の起動を無効にできませんでした</translation>
    </message>
</context>
<context>
    <name>MVAboutBoxController</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>MVAppDelegateBase</name>
    <message>
        <source>Software Update…</source>
        <translation>ソフトウェアの更新…</translation>
    </message>
    <message>
        <source>Open Preferences</source>
        <translation>設定を開く</translation>
    </message>
    <message>
        <source>Preference was set to open at startup a document without specifying it</source>
        <translation>起動時に文書を開く設定ですが、文書が指定されていません</translation>
    </message>
    <message>
        <source>You can fix the problem in the preferences</source>
        <translation>この問題は設定で直せます</translation>
    </message>
    <message>
        <source>The system is negating the access to the document selected to be opened at startup</source>
        <translation>起動時に開く文書へのアクセスをシステムが拒否しています</translation>
    </message>
    <message>
        <source>It must be selected in the preferences or the startup action must be changed</source>
        <translation>設定で文書を選ぶか、起動時の動作を変更してください</translation>
    </message>
    <message>
        <source>Please select a file or change startup option</source>
        <translation>ファイルを選ぶか、起動時の動作を変更してください</translation>
    </message>
    <message>
        <source>Not valid Startup Document selected. Please re-select</source>
        <translation>起動時の書類が正しくありません。選び直してください</translation>
    </message>
    <message>
        <source>Bookmark renewed</source>
        <translation>ブックマークを更新しました</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>MVAppSupportUtility</name>
    <message>
        <source>Go to Download Last Version</source>
        <translation>最新版をダウンロード</translation>
    </message>
    <message>
        <source>The document you requested to open was created with a more recent version of this application</source>
        <translation>要求された文書はこのアプリケーションの新しいバージョンで作成されています</translation>
    </message>
    <message>
        <source>To open this file you need a release of this application equal or successive to the one used to create this file.

Probably you are using an outdated release.
You can download for free the last version of this application from our site</source>
        <translation>このファイルを開くには、作成したときと同じかそれ以降のバージョンのアプリケーションが必要です。

おそらく古いバージョンを使っています。
このアプリケーションの最新版は当社のサイトから無料でダウンロードできます</translation>
    </message>
    <message>
        <source>Data file the software tryed to open from the Application Support folder was created with a more recent version of this application</source>
        <translation>アプリケーションデータのフォルダーから開こうとしたデータファイルは、このアプリケーションの新しいバージョンで作成されています</translation>
    </message>
    <message>
        <source>You need a release of this application equal or successive to the one used to create this data file.

Please use a more recent version of this application</source>
        <translation>このデータファイルを作成したときと同じかそれ以降のバージョンのアプリケーションが必要です。

このアプリケーションの新しいバージョンを使ってください</translation>
    </message>
</context>
<context>
    <name>MVPhoneHome</name>
    <message>
        <source>Download Update</source>
        <translation>更新をダウンロード</translation>
    </message>
    <message>
        <source>Download Page</source>
        <translation>ダウンロードページ</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <source>There is an update available for %1</source>
        <translation>%1 の更新があります</translation>
    </message>
    <message>
        <source>You are using release: %1
Latest available release is: %2
Mavrel recommends to use always the latest release</source>
        <translation>使用中のリリース: %1
最新のリリース: %2
Mavrel は常に最新のリリースを使うことをお勧めします</translation>
    </message>
    <message>
        <source>Go to Mavrel Download Page</source>
        <translation>Mavrel のダウンロードページへ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 is up to date</source>
        <translation>%1 は最新です</translation>
    </message>
    <message>
        <source>You are using the latest available release.
If you like, you can go to the Mavrel download page to manually check it.

Visit us and see all the macOS software we have available.
We are one of the developers in the world with more macOS apps!
</source>
        <translation>最新のリリースを使っています。
必要なら Mavrel のダウンロードページで確認できます。

私たちの macOS ソフトウェアをぜひご覧ください。
私たちは世界でも有数の macOS アプリの多い開発者です!
</translation>
    </message>
    <message>
        <source>%1 was not able to connect to the Mavrel server</source>
        <translation>%1 は Mavrel のサーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>It was not possible to enstablish a internet connection on the net with the Mavrel upgrade server. Check your internet connection or try later.</source>
        <translation>Mavrel の更新サーバーにインターネット接続できませんでした。インターネット接続を確認するか、後でもう一度お試しください。</translation>
    </message>
    <message>
        <source>Mavrel Site</source>
        <translation>Mavrel のサイト</translation>
    </message>
    <message>
        <source>It is more then %1 days this app doesn&apos;t report to you for updates.
Would you like that %2 informs you now for any available update?</source>
        <translation>このアプリは %1 日以上、更新をお知らせしていません。
今後 %2 から更新をお知らせしてもよいですか?</translation>
    </message>
    <message>
        <source>Would you like that %1 informs you now for any available update?</source>
        <translation>今後 %1 から更新をお知らせしてもよいですか?</translation>
    </message>
    <message>
        <source>Suggested option is to have the update report enabled.
Use the Preference Dialog to enable this feature.</source>
        <translation>更新のお知らせは有効にしておくことをお勧めします。
設定で有効にできます。</translation>
    </message>
</context>
<context>
    <name>MVPrefToolbarDelegate</name>
    <message>
        <source>Panels</source>
        <translation>パネル</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>外観モードを切り替え</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Don’t Launch at Login</source>
        <translation>ログイン時に起動しない</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Lumenswap について</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>更新を確認…</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Lumenswap を終了</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumenswap is running. Switch between dark and light appearance from its icon in the tray.</source>
        <translation>Lumenswap は実行中です。システムトレイのアイコンからダークとライトの外観を切り替えられます。</translation>
    </message>
    <message>
        <source>Switch Appearance Mode</source>
        <translation>外観モードを切り替え</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About Lumenswap</source>
        <translation>Lumenswap について</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>設定…</translation>
    </message>
    <message>
        <source>Hide Window</source>
        <translation>ウィンドウを隠す</translation>
    </message>
    <message>
        <source>Quit Lumenswap</source>
        <translation>Lumenswap を終了</translation>
    </message>
    <message>
        <source>Turns the desktop from dark to light appearance, or from light to dark</source>
        <translation>デスクトップをダークからライトの外観へ、またはライトからダークへ切り替えます</translation>
    </message>
</context>
<context>
    <name>MyPrefToolbarDelegate</name>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Notify me when a new release is available</source>
        <translation>新しいリリースが出たら知らせる</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>スケジュール(&amp;S):</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>At fixed times</source>
        <translation>決まった時刻</translation>
    </message>
    <message>
        <source>From sunset to sunrise</source>
        <translation>日没から日の出まで</translation>
    </message>
    <message>
        <source>Dar&amp;k at:</source>
        <translation>ダーク(&amp;K):</translation>
    </message>
    <message>
        <source>Dark at</source>
        <translation>ダークにする時刻</translation>
    </message>
    <message>
        <source>Ligh&amp;t at:</source>
        <translation>ライト(&amp;T):</translation>
    </message>
    <message>
        <source>Light at</source>
        <translation>ライトにする時刻</translation>
    </message>
    <message>
        <source>&amp;Dark:</source>
        <translation>ダーク(&amp;D):</translation>
    </message>
    <message>
        <source>Dark, minutes after sunset</source>
        <translation>ダーク、日没後の分数</translation>
    </message>
    <message>
        <source>minutes after sunset</source>
        <translation>分 (日没後)</translation>
    </message>
    <message>
        <source>&amp;Light:</source>
        <translation>ライト(&amp;L):</translation>
    </message>
    <message>
        <source>Light, minutes after sunrise</source>
        <translation>ライト、日の出後の分数</translation>
    </message>
    <message>
        <source>minutes after sunrise</source>
        <translation>分 (日の出後)</translation>
    </message>
    <message>
        <source>L&amp;ocation:</source>
        <translation>場所(&amp;O):</translation>
    </message>
    <message>
        <source>From the time &amp;zone</source>
        <translation>タイムゾーンから(&amp;Z)</translation>
    </message>
    <message>
        <source>Location from the time zone</source>
        <translation>タイムゾーンの場所</translation>
    </message>
    <message>
        <source>A &amp;place:</source>
        <translation>地点(&amp;P):</translation>
    </message>
    <message>
        <source>Location at a place</source>
        <translation>指定した地点</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>座標(&amp;C):</translation>
    </message>
    <message>
        <source>Location at coordinates</source>
        <translation>座標で指定</translation>
    </message>
    <message>
        <source>L&amp;atitude</source>
        <translation>緯度(&amp;A)</translation>
    </message>
    <message>
        <source>Latitude, degrees north</source>
        <translation>緯度 (北緯、度)</translation>
    </message>
    <message>
        <source>Lon&amp;gitude</source>
        <translation>経度(&amp;G)</translation>
    </message>
    <message>
        <source>Longitude, degrees east</source>
        <translation>経度 (東経、度)</translation>
    </message>
    <message>
        <source>A&amp;utomatically, from the location service</source>
        <translation>位置情報サービスで自動(&amp;U)</translation>
    </message>
    <message>
        <source>Location from the location service</source>
        <translation>位置情報サービスの場所</translation>
    </message>
    <message>
        <source>Next switches</source>
        <translation>次の切り替え</translation>
    </message>
    <message>
        <source>Why the schedule cannot run</source>
        <translation>スケジュールが動かない理由</translation>
    </message>
    <message>
        <source>Looks for a new release now</source>
        <translation>今すぐ新しいリリースを探します</translation>
    </message>
    <message>
        <source>When the desktop switches between dark and light by itself</source>
        <translation>デスクトップが自動でダークとライトを切り替える時刻</translation>
    </message>
    <message>
        <source>Hours and minutes, on a 24-hour clock</source>
        <translation>24 時間制の時と分</translation>
    </message>
    <message>
        <source>A negative number switches before sunset</source>
        <translation>負の数では日没前に切り替えます</translation>
    </message>
    <message>
        <source>A negative number switches before sunrise</source>
        <translation>負の数では日の出前に切り替えます</translation>
    </message>
    <message>
        <source>Type the name of a city and choose it from the list</source>
        <translation>都市名を入力して一覧から選んでください</translation>
    </message>
    <message>
        <source>A negative number is south of the equator</source>
        <translation>負の数は赤道より南です</translation>
    </message>
    <message>
        <source>A negative number is west of Greenwich</source>
        <translation>負の数はグリニッジより西です</translation>
    </message>
    <message>
        <source>The desktop&apos;s location service tells where you are</source>
        <translation>デスクトップの位置情報サービスが現在地を調べます</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>A keyboard shortcut switches between dark and light from anywhere, in every application.</source>
        <translation>キーボードショートカットで、どのアプリケーションからでもダークとライトを切り替えられます。</translation>
    </message>
    <message>
        <source>S&amp;hortcut:</source>
        <translation>ショートカット(&amp;H):</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
    <message>
        <source>Shortcut; press to record new keys</source>
        <translation>ショートカット。押すと新しいキーを記録します</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>Remove the shortcut</source>
        <translation>ショートカットを削除</translation>
    </message>
    <message>
        <source>The line to add to the config file</source>
        <translation>設定ファイルに追加する行</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the line</source>
        <translation>行をコピー</translation>
    </message>
    <message>
        <source>What the shortcut does and where it is kept</source>
        <translation>ショートカットの働きと保存場所</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Documents (%1)</source>
        <translation>文書 (%1)</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>The schedule is off.</source>
        <translation>スケジュールはオフです。</translation>
    </message>
    <message>
        <source>The schedule cannot run.</source>
        <translation>スケジュールを実行できません。</translation>
    </message>
    <message>
        <source>asking the location service where this is</source>
        <translation>位置情報サービスに現在地を問い合わせています</translation>
    </message>
    <message>
        <source>the location service gave no place (%1); %2</source>
        <translation>位置情報サービスから場所が得られませんでした (%1)。%2</translation>
    </message>
    <message>
        <source>the time zone&apos;s place is used</source>
        <translation>タイムゾーンの場所を使います</translation>
    </message>
    <message>
        <source>the last place it gave is used</source>
        <translation>最後に得た場所を使います</translation>
    </message>
</context>
<context>
    <name>ScheduleText</name>
    <message>
        <source>--on takes a date as YYYY-MM-DD, not “%1”</source>
        <translation>--on には YYYY-MM-DD 形式の日付を指定してください（「%1」ではなく）</translation>
    </message>
</context>
<context>
    <name>SettingsSwitch</name>
    <message>
        <source>Your earlier appearance was not restored</source>
        <translation>以前の外観は戻せませんでした</translation>
    </message>
    <message>
        <source>The settings recorded before the last switch (%1) could not be put back, so Lumenswap forgot them and switched with its own choice.</source>
        <translation>前回の切り替え前に記録した設定 (%1) を戻せなかったため、Lumenswap はそれを破棄し、独自の選択で切り替えました。</translation>
    </message>
</context>
<context>
    <name>ShortcutPanel</name>
    <message>
        <source>Lumenswap knows no shortcut settings of this desktop (%1): add a shortcut that runs “%2” in its keyboard settings.</source>
        <translation>Lumenswap はこのデスクトップ (%1) のショートカット設定を知りません。キーボード設定で「%2」を実行するショートカットを追加してください。</translation>
    </message>
    <message>
        <source>Press the keys…</source>
        <translation>キーを押してください…</translation>
    </message>
    <message>
        <source>That key cannot be part of a shortcut.</source>
        <translation>そのキーはショートカットに使えません。</translation>
    </message>
    <message>
        <source>This desktop reads its keys only from your own config file, which Lumenswap does not write: add this line to %1, then reload the config.</source>
        <translation>このデスクトップはキーをあなた自身の設定ファイルからのみ読み込み、Lumenswap はそれを書き換えません。この行を %1 に追加してから設定を再読み込みしてください。</translation>
    </message>
    <message>
        <source>The line is copied: paste it into %1.</source>
        <translation>行をコピーしました。%1 に貼り付けてください。</translation>
    </message>
    <message>
        <source>%1 switches between dark and light. Kept in %2.</source>
        <translation>%1 でダークとライトを切り替えます。保存場所: %2。</translation>
    </message>
    <message>
        <source>No shortcut is set. It would be kept in %1.</source>
        <translation>ショートカットは設定されていません。保存先は %1 になります。</translation>
    </message>
    <message>
        <source>Record Shortcut</source>
        <translation>ショートカットを記録</translation>
    </message>
</context>
<context>
    <name>SwitchHooks</name>
    <message>
        <source>The hook %1 ended with status %2.</source>
        <translation>フック %1 が終了ステータス %2 で終了しました。</translation>
    </message>
    <message>
        <source>The hook %1 was ended by signal %2 (%3).</source>
        <translation>フック %1 はシグナル %2 で終了させられました (%3)。</translation>
    </message>
    <message>
        <source>The hook %1 did not finish within %2 seconds and was ended.</source>
        <translation>フック %1 が %2 秒以内に終わらなかったため終了させました。</translation>
    </message>
    <message>
        <source>The hook %1 could not be started (%2).</source>
        <translation>フック %1 を開始できませんでした (%2)。</translation>
    </message>
    <message>
        <source>Its last line: %1</source>
        <translation>最後の行: %1</translation>
    </message>
    <message>
        <source>A hook failed</source>
        <translation>フックが失敗しました</translation>
    </message>
    <message>
        <source>A hook was not run</source>
        <translation>フックは実行されませんでした</translation>
    </message>
    <message>
        <source>The hooks folder %1 %2, so none of its hooks were run.</source>
        <translation>フックフォルダー %1 %2 のため、そのフックはどれも実行されませんでした。</translation>
    </message>
    <message>
        <source>%1 %2, so it was not run: a hook must be a file you own that no one else can change.</source>
        <translation>%1 %2 のため実行しませんでした。フックは、あなたが所有し、他の誰も変更できないファイルである必要があります。</translation>
    </message>
</context>
<context>
    <name>UserDefaults</name>
    <message>
        <source>Your settings were damaged</source>
        <translation>設定が壊れていました</translation>
    </message>
    <message>
        <source>%1 could not be read, so Lumenswap starts from its defaults. The damaged file was kept as %2.</source>
        <translation>%1 を読めなかったため、Lumenswap は既定値で起動します。壊れたファイルは %2 として残しました。</translation>
    </message>
    <message>
        <source>Your settings cannot be saved</source>
        <translation>設定を保存できません</translation>
    </message>
    <message>
        <source>%1 %2. Lumenswap leaves it as it is and starts from its defaults; changes you make are not kept.</source>
        <translation>%1 %2。Lumenswap はこのファイルをそのままにして既定値で起動します。変更内容は保存されません。</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside. Lumenswap starts from its defaults; changes you make are not kept.</source>
        <translation>%1 は壊れていて、退避できません。Lumenswap は既定値で起動します。変更内容は保存されません。</translation>
    </message>
    <message>
        <source>%1 %2. The change is kept for this session only.</source>
        <translation>%1 %2。変更はこのセッションの間だけ保たれます。</translation>
    </message>
</context>
<context>
    <name>XfceShortcut</name>
    <message>
        <source>Xfce&apos;s window manager (%1)</source>
        <translation>Xfce のウィンドウマネージャー (%1)</translation>
    </message>
    <message>
        <source>Xfce&apos;s shortcut for “%1”</source>
        <translation>「%1」用の Xfce のショートカット</translation>
    </message>
    <message>
        <source>%1 runs %2 (%3)</source>
        <translation>%1 で %2 を実行します (%3)</translation>
    </message>
    <message>
        <source>the shortcut was removed (%1)</source>
        <translation>ショートカットを削除しました (%1)</translation>
    </message>
    <message>
        <source>no shortcut of Lumenswap was set (%1)</source>
        <translation>Lumenswap のショートカットは設定されていませんでした (%1)</translation>
    </message>
</context>
</TS>
