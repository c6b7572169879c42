#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

// Points HOME and the XDG folders at a fresh temporary tree for the lifetime of the
// object and restores the previous values afterwards, so a test never reads or writes
// the user's own settings. GSettings uses its keyfile backend inside that tree and the
// session bus is pointed at nothing.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    QString home() const { return m_root.path() + QStringLiteral("/home"); }
    QString configHome() const { return home() + QStringLiteral("/.config"); }
    QString dataHome() const { return home() + QStringLiteral("/.local/share"); }
    QString runtimeDir() const { return m_root.path() + QStringLiteral("/runtime"); }
    // The keyfile the GSettings keyfile backend writes.
    QString gsettingsKeyfile() const {
        return configHome() + QStringLiteral("/glib-2.0/settings/keyfile");
    }

    // Sets a variable for the rest of this environment's life; restored like the others.
    void set(const char* name, const QByteArray& value);
    void unset(const char* name);

private:
    void remember(const char* name);

    QTemporaryDir m_root;
    QList<QPair<QByteArray, QByteArray>> m_saved;  // name, old value ("\0" prefix: was unset)
};

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, with a TestEnvironment set up before the
// application object exists.
#define LUMENSWAP_TEST_MAIN(TestObject)          \
    int main(int argc, char** argv) {            \
        TestEnvironment environment;             \
        QApplication app(argc, argv);            \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc;                           \
        QTEST_SET_MAIN_SOURCE_PATH               \
        return QTest::qExec(&tc, argc, argv);    \
    }

#define LUMENSWAP_TEST_GUILESS_MAIN(TestObject) \
    int main(int argc, char** argv) {           \
        TestEnvironment environment;            \
        QCoreApplication app(argc, argv);       \
        TestObject tc;                          \
        QTEST_SET_MAIN_SOURCE_PATH              \
        return QTest::qExec(&tc, argc, argv);   \
    }
