#include <QApplication>
#include <QtTest>

#include <QScreen>

#include "bindings/MVValueNotEqualToRef.h"
#include "shell/MVAppDelegateBase.h"
#include "support/TestEnvironment.h"

class TestAppDelegateBase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void creation() {
        MVAppDelegateBase base;
        QCOMPARE(base.appName(), QStringLiteral("Lumenswap"));
        QCOMPARE(base.releaseString(), QStringLiteral("1.2.1"));
        QVERIFY(!base.StartupDocPathMessageString().isNull());
        QVERIFY(base.StartupDocPathMessageString().isEmpty());
        QVERIFY(base.StartupDocSpecified());
        QVERIFY(!base.finishedLaunching());
        QVERIFY(!base.usingAServices());
        QVERIFY(!base.documentIsOpening());

        const auto valueNot0 = std::dynamic_pointer_cast<MVValueNotEqualToRef>(
            ValueTransformer::valueTransformerForName(QStringLiteral("valueNot0")));
        QVERIFY(valueNot0);
        QCOMPARE(valueNot0->refValue(), 0);
    }

    void statement() {
        MVAppDelegateBase base;
        const QString first = base.getAppStantment();
        QCOMPARE(first, QStringLiteral("Switch from the menu between Dark Mode and Light Mode"));
        QCOMPARE(base.getAppStantment(), first);
    }

    void startupPropertiesNotify() {
        MVAppDelegateBase base;
        QSignalSpy message(&base, &MVAppDelegateBase::StartupDocPathMessageStringChanged);
        QSignalSpy specified(&base, &MVAppDelegateBase::StartupDocSpecifiedChanged);
        QVERIFY(base.setProperty("StartupDocPathMessageString", QStringLiteral("/tmp/a")));
        QVERIFY(base.setProperty("StartupDocSpecified", false));
        base.setStartupDocSpecified(false);
        QCOMPARE(message.count(), 1);
        QCOMPARE(specified.count(), 1);
    }

    void openPreferencesCentresOnlyAHiddenWindow() {
        MVAppDelegateBase base;
        base.openPreferences(nullptr);  // no window connected: nothing happens

        QWidget window;
        window.resize(300, 200);
        base.setPrefWindow(&window);
        window.move(0, 0);
        base.openPreferences(nullptr);
        QVERIFY(window.isVisible());
        const QRect available = window.screen()->availableGeometry();
        // Centred to within the window frame, which the desktop adds once it is shown.
        const QPoint offset = window.frameGeometry().center() - available.center();
        QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));

        // Visible: it keeps its place.
        window.move(17, 23);
        QCOMPARE(window.pos(), QPoint(17, 23));
        base.openPreferences(nullptr);
        QCoreApplication::processEvents();
        QCOMPARE(window.pos(), QPoint(17, 23));
    }
};

LUMENSWAP_TEST_MAIN(TestAppDelegateBase)
#include "tst_appdelegatebase.moc"
