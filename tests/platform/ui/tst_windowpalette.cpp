#include <QApplication>
#include <QtTest>

#include "platform/ui/WindowPalette.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>

#include <cstdio>
#include <cstring>

// The program's windows on a real X server, with the toolkit's own theme for the desktop:
// each row starts a child of this test on an Xvfb of its own, with XDG_CURRENT_DESKTOP and
// (for KDE) the kdeglobals the theme reads at start, follows a series of appearances and
// prints the window colour an open window and an alert show after each, read back from them.

namespace {

constexpr char kChildFlag[] = "--follow-in-child";

// The colours Plasma writes for its dark and light schemes, as much as the theme reads.
QByteArray kdeglobals(bool dark) {
    const QByteArray window = dark ? "42,46,50" : "239,240,241";
    const QByteArray text = dark ? "252,252,252" : "35,38,41";
    const QByteArray view = dark ? "27,30,32" : "255,255,255";
    return "[Colors:Button]\nBackgroundNormal=" + window + "\nForegroundNormal=" + text +
           "\n\n[Colors:Selection]\nBackgroundNormal=61,174,233\nForegroundNormal=252,252,252\n"
           "\n[Colors:View]\nBackgroundNormal=" +
           view + "\nForegroundNormal=" + text + "\n\n[Colors:Window]\nBackgroundNormal=" + window +
           "\nForegroundNormal=" + text + "\n";
}

// In the child: one line per step, "<window> <alert>", the first before any follow().
int followInChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    QMessageBox alert;
    alert.setText(QStringLiteral("Message"));
    alert.show();
    auto report = [&] {
        QCoreApplication::processEvents();
        std::printf("%s %s\n", qPrintable(window.palette().color(QPalette::Window).name()),
                    qPrintable(alert.palette().color(QPalette::Window).name()));
    };
    report();
    for (const QString& step : qEnvironmentVariable("FOLLOW_STEPS").split(u' ')) {
        WindowPalette::follow(step == u"dark");
        report();
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace

class TestWindowPalette : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void followsTheAppearance_data();
    void followsTheAppearance();

private:
    QProcess m_xvfb;
    QByteArray m_display;
};

void TestWindowPalette::initTestCase() {
    m_xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                          QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY2(m_xvfb.waitForStarted(), "Xvfb is missing; run scripts/bootstrap.sh");
    QTRY_VERIFY_WITH_TIMEOUT(m_xvfb.canReadLine() || m_xvfb.state() == QProcess::NotRunning, 20000);
    m_display = ':' + m_xvfb.readLine().trimmed();
    QVERIFY2(m_display.size() > 1, "Xvfb gave no display");
}

void TestWindowPalette::cleanupTestCase() {
    m_xvfb.terminate();
    m_xvfb.waitForFinished();
}

void TestWindowPalette::followsTheAppearance_data() {
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<int>("kdeStartedDark");  // -1: no kdeglobals
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("expected");  // the window colour at start, then each step

    const QString dark = WindowPalette::dark().color(QPalette::Window).name();
    const QString styleLight =
        QApplication::style()->standardPalette().color(QPalette::Window).name();
    const QString breezeDark = QStringLiteral("#2a2e32");
    const QString breezeLight = QStringLiteral("#eff0f1");

    // No palette from the theme: the style's light one, then ours for dark, and back.
    QTest::newRow("GNOME") << QByteArray("GNOME") << -1 << "dark light dark light"
                           << QStringList{styleLight, dark, styleLight, dark, styleLight};
    QTest::newRow("XFCE") << QByteArray("XFCE") << -1 << "dark light"
                          << QStringList{styleLight, dark, styleLight};
    // KDE's theme keeps the colours of the start: where they match it is left alone, and
    // where they do not (light after a dark start, dark after a light one) ours stand in.
    QTest::newRow("KDE started dark")
        << QByteArray("KDE") << 1 << "dark light dark"
        << QStringList{breezeDark, breezeDark, styleLight, breezeDark};
    QTest::newRow("KDE started light") << QByteArray("KDE") << 0 << "light dark light"
                                       << QStringList{breezeLight, breezeLight, dark, breezeLight};
}

void TestWindowPalette::followsTheAppearance() {
    QFETCH(QByteArray, desktop);
    QFETCH(int, kdeStartedDark);
    QFETCH(QString, steps);
    QFETCH(QStringList, expected);

    const QTemporaryDir config;
    QVERIFY(config.isValid());
    if (kdeStartedDark >= 0) {
        QFile file(config.filePath(QStringLiteral("kdeglobals")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kdeglobals(kdeStartedDark == 1));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QString::fromLatin1(desktop));
    environment.insert(QStringLiteral("KDE_SESSION_VERSION"), QStringLiteral("5"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), config.path());
    environment.insert(QStringLiteral("FOLLOW_STEPS"), steps);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);

    QStringList windows;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> colours = line.split(' ');
        QCOMPARE(colours.size(), 2);
        QCOMPARE(colours[1], colours[0]);  // the alert as the window
        windows.append(QString::fromLatin1(colours[0]));
    }
    QCOMPARE(windows, expected);
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[argc - 1], kChildFlag) == 0) {
        return followInChild(argc - 1, argv);
    }
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestWindowPalette test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowpalette.moc"
