#include <QApplication>
#include <QtTest>

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "AppTestSupport.h"
#include "shell/MVAboutBoxController.h"
#include "support/TestEnvironment.h"

// The application's windows: the About box, the preferences window, and the
// application's own window that gives it a taskbar entry.
class TestPresentation : public QObject {
    Q_OBJECT

    std::unique_ptr<Launch> m_launch;

    static bool centred(QWidget* window) {
        const QPoint offset =
            window->frameGeometry().center() - window->screen()->availableGeometry().center();
        return qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4;
    }

private Q_SLOTS:
    void initTestCase() {
        m_launch = std::make_unique<Launch>();
        QVERIFY2(m_launch->loaded, qPrintable(m_launch->file.errorString()));
        ApplicationObject::shared().setDelegate(m_launch->delegate);
        m_launch->finish([](Alert& alert) {
            alert.setSuppressionButtonState(1);
            return int(Alert::FirstButton);
        });
    }

    void aboutBox() {
        MVAboutBoxController& controller = MVAboutBoxController::sharedAboutBoxController();
        QVERIFY(!controller.hasUserGuide());  // the launch step
        QVERIFY(!controller.AboutBox());
        QCOMPARE(controller.appName(), QStringLiteral("Lumenswap"));
        QCOMPARE(controller.releaseString(), QStringLiteral("1.2.1"));
        QCOMPARE(controller.buildString(),
                 Bundle::main()
                     .objectForInfoDictionaryKey(QStringLiteral("CFBundleVersion"))
                     .toString());
        QVERIFY(!controller.buildString().isEmpty());

        // First opening: loaded, centred, titled, showing the values.
        m_launch->delegate->openAbout(nullptr);
        QWidget* window = controller.AboutBox();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("About Lumenswap"));
        QVERIFY(centred(window));
        auto text = [window](const char* name) {
            return window->findChild<QLabel*>(QLatin1String(name))->text();
        };
        QCOMPARE(text("appNameLabel"), QStringLiteral("Lumenswap"));
        QCOMPARE(text("releaseLabel"), QStringLiteral("1.2.1"));
        QCOMPARE(text("buildLabel"), controller.buildString());
        QCOMPARE(text("statementLabel"),
                 QStringLiteral("Switch from the menu between Dark Mode and Light Mode"));
        QCOMPARE(text("copyrightLabel"), controller.copyrightNote());
        QVERIFY(controller.copyrightNote().contains(u'\n'));
        QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("userGuideButton"))
                     ->isVisibleTo(window));

        // Second opening while open: same window, not moved, title kept.
        window->move(10, 20);
        window->setWindowTitle(QStringLiteral("moved"));
        m_launch->delegate->openAbout(nullptr);
        QCOMPARE(controller.AboutBox(), window);
        QCOMPARE(window->pos(), QPoint(10, 20));
        QCOMPARE(window->windowTitle(), QStringLiteral("moved"));

        // Closed by the user: the same window comes back centred and titled again.
        window->close();
        QVERIFY(controller.AboutBox());
        m_launch->delegate->openAbout(nullptr);
        QCOMPARE(controller.AboutBox(), window);
        QVERIFY(window->isVisible());
        QVERIFY(centred(window));
        QCOMPARE(window->windowTitle(), QStringLiteral("About Lumenswap"));
        window->close();
    }

    void aboutBoxWithoutItsFile() {
        QTemporaryDir bundle;
        MVAboutBoxController controller{Bundle(bundle.path())};
        QVERIFY(!controller.loadMyNibFile());
        controller.openAboutBox(nullptr);
        QVERIFY(!controller.AboutBox());
        QVERIFY(controller.buildString().isNull());
        // Tried again at the next opening, and found once it is there.
        QVERIFY(QFile::copy(
            Bundle::main().pathForResource(QStringLiteral("MVAboutBox"), QStringLiteral("ui")),
            bundle.filePath(QStringLiteral("MVAboutBox.ui"))));
        controller.openAboutBox(nullptr);
        QVERIFY(controller.AboutBox());
        QVERIFY(controller.AboutBox()->isVisible());
        controller.AboutBox()->close();
    }

    void preferencesCentredOnlyWhenHidden() {
        QWidget* window = m_launch->delegate->prefWindow();
        QVERIFY(window);
        window->move(0, 0);
        m_launch->delegate->openPreferences(nullptr);
        // Shown on a later turn of the event loop.
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(window->isVisible());
        QVERIFY(centred(window));

        window->move(33, 44);
        m_launch->delegate->openPreferences(nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(window->pos(), QPoint(33, 44));

        window->close();
        window->move(0, 0);
        m_launch->delegate->openPreferences(nullptr);
        QTRY_VERIFY(window->isVisible());
        QVERIFY(centred(window));
        window->close();

        // Without a window: nothing to show, nothing breaks.
        AppDelegate bare;
        bare.openPreferences(nullptr);
        QCoreApplication::processEvents();
    }

    void foregroundAndBackground() {
        AppDelegate* delegate = m_launch->delegate;
        QWidget* mainWindow = m_launch->mainWindow();
        QVERIFY(mainWindow);
        // Offscreen there is no tray, so the launch put the window up in the icon's place,
        // with the switch on it.
        QVERIFY(!delegate->isBackgroundApp());
        QVERIFY(mainWindow->isVisible());
        auto* button = mainWindow->findChild<QPushButton*>(QStringLiteral("switchButton"));
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("Switch Appearance Mode"));
        delegate->trasformToBackgroundApp(nullptr);
        QVERIFY(delegate->isBackgroundApp());
        QVERIFY(!mainWindow->isVisible());
        QSignalSpy changed(delegate, &AppDelegate::isBackgroundAppChanged);

        delegate->trasformToForegroundApp(nullptr);
        QVERIFY(!delegate->isBackgroundApp());
        QVERIFY(mainWindow->isVisible());

        // Already in the foreground: nothing happens, not even showing a hidden window.
        mainWindow->hide();
        delegate->trasformToForegroundApp(nullptr);
        QVERIFY(!mainWindow->isVisible());
        QVERIFY(!delegate->isBackgroundApp());

        mainWindow->show();
        delegate->trasformToBackgroundApp(nullptr);
        QVERIFY(delegate->isBackgroundApp());
        QVERIFY(!mainWindow->isVisible());
        // Twice: the window is hidden again (the transform runs) and the flag stays.
        mainWindow->show();
        delegate->trasformToBackgroundApp(nullptr);
        QVERIFY(!mainWindow->isVisible());
        QVERIFY(delegate->isBackgroundApp());
        QCOMPARE(changed.count(), 2);

        // The flag follows the call even when there is no window to transform.
        ApplicationObject::shared().setMainWindow(nullptr);
        delegate->trasformToForegroundApp(nullptr);
        QVERIFY(!delegate->isBackgroundApp());
        ApplicationObject::shared().setMainWindow(mainWindow);
    }
};

LUMENSWAP_TEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
