/*
 * Checks that a library that cannot be loaded, or a function it lacks, leaves an error text
 * holding the name asked for, and that a successful lookup leaves none. The second test needs GIO
 * on the machine.
 */
#include <QtTest>

#include "platform/core/SharedLibrary.h"
#include "support/TestEnvironment.h"

// Libraries opened on first use: a missing library or function says which.
class TestSharedLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingLibraryIsNamed() {
        SharedLibrary library("libnot-installed-here.so.7");
        QVERIFY(!library.isOpen());
        QVERIFY(!library.symbol("anything"));
        QVERIFY2(library.errorString().contains(QStringLiteral("libnot-installed-here.so.7")),
                 qPrintable(library.errorString()));
    }

    void missingFunctionIsNamed() {
        SharedLibrary library("libgio-2.0.so.0");
        QVERIFY2(library.isOpen(), qPrintable(library.errorString()));
        void (*function)() = nullptr;  // g_settings_sync
        QVERIFY(library.resolve(function, "g_settings_sync"));
        QVERIFY(function);
        QVERIFY(library.errorString().isEmpty());
        // The pointer still holds the address found above, so the null check after this lookup
        // shows that a failed resolve clears it.
        QVERIFY(!library.resolve(function, "g_settings_no_such_function"));
        QVERIFY(!function);
        QVERIFY2(library.errorString().contains(QStringLiteral("g_settings_no_such_function")),
                 qPrintable(library.errorString()));
    }
};

LUMENSWAP_TEST_MAIN(TestSharedLibrary)
#include "tst_sharedlibrary.moc"
