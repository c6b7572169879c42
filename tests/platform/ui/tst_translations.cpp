#include "platform/core/Translations.h"
#include "platform/ui/InterfaceReader.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

namespace {

void dropCatalogues() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

std::unique_ptr<QWidget> readBundleFile(const QString& name) {
    QFile file(QStringLiteral(LUMENSWAP_BUNDLE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        return nullptr;
    }
    InterfaceReader reader{QDir(QStringLiteral(LUMENSWAP_BUNDLE_DIR))};
    return reader.read(file.readAll());
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        dropCatalogues();
        qunsetenv("LANGUAGE");
    }

    void sessionLanguages_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("expected");
        const QStringList none;
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << ""
                                     << "" << none;
        QTest::newRow("C") << ""
                           << ""
                           << ""
                           << "C.UTF-8" << none;
        QTest::newRow("POSIX") << ""
                               << "POSIX"
                               << ""
                               << "de_DE.UTF-8" << none;
        QTest::newRow("LANG with codeset and modifier")
            << ""
            << ""
            << ""
            << "de_AT.UTF-8@euro" << QStringList{"de_AT", "de"};
        QTest::newRow("LC_MESSAGES before LANG") << ""
                                                 << ""
                                                 << "pl_PL.UTF-8"
                                                 << "de_DE.UTF-8" << QStringList{"pl_PL", "pl"};
        QTest::newRow("LC_ALL before LC_MESSAGES") << ""
                                                   << "ja_JP.UTF-8"
                                                   << "pl_PL.UTF-8"
                                                   << "" << QStringList{"ja_JP", "ja"};
        QTest::newRow("LANGUAGE list before all")
            << "pt_BR:fr::zh_CN"
            << "ja_JP.UTF-8"
            << ""
            << "" << QStringList{"pt_BR", "pt", "fr", "zh_CN", "zh"};
        QTest::newRow("LANGUAGE with a repeat") << "de_CH:de"
                                                << ""
                                                << ""
                                                << "" << QStringList{"de_CH", "de"};
        QTest::newRow("blank LANGUAGE is unset") << " "
                                                 << ""
                                                 << ""
                                                 << "it_IT.UTF-8" << QStringList{"it_IT", "it"};
    }
    void sessionLanguages() {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QStringList, expected);
        QCOMPARE(Translations::sessionLanguages(language, lcAll, lcMessages, lang), expected);
    }

    // Only the session's catalogue is loaded; a language we do not ship falls back to the
    // next in the list, and to English.
    void installsTheSessionsCatalogue_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("quit");
        QTest::newRow("German") << "de_DE"
                                << "de"
                                << "Lumenswap beenden";
        QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                              << "pt_BR"
                                              << "Sair do Lumenswap";
        QTest::newRow("Japanese") << "ja"
                                  << "ja"
                                  << "Lumenswap を終了";
        QTest::newRow("Simplified Chinese") << "zh_CN.UTF-8"
                                            << "zh_CN"
                                            << "退出 Lumenswap";
        QTest::newRow("unshipped, then Polish") << "eo:pl"
                                                << "pl"
                                                << "Zakończ Lumenswap";
        QTest::newRow("English") << "en_GB"
                                 << ""
                                 << "Quit Lumenswap";
    }
    void installsTheSessionsCatalogue() {
        QFETCH(QString, language);
        QFETCH(QString, installed);
        QFETCH(QString, quit);
        qputenv("LANGUAGE", language.toUtf8());
        QCOMPARE(Translations::install(qApp, true), installed);
        QCOMPARE(QCoreApplication::translate("MainMenu", "Quit Lumenswap"), quit);
    }

    // Arabic has no catalogue of ours; the toolkit's mirrors the windows and names its
    // buttons.
    void rightToLeftFromTheToolkitsCatalogue() {
        qputenv("LANGUAGE", "ar");
        QCOMPARE(Translations::install(qApp, true), QString());
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
    }

    // The reader translates a file's texts under the file's class and leaves notr strings.
    void interfaceFileTexts() {
        qputenv("LANGUAGE", "de");
        QCOMPARE(Translations::install(qApp, false), QStringLiteral("de"));
        const std::unique_ptr<QWidget> window = readBundleFile(QStringLiteral("Preferences.ui"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Einstellungen"));
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("prefTabView"));
        QVERIFY(tabs);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Zeitplan"));
        auto* mode = window->findChild<QComboBox*>(QStringLiteral("modeComboBox"));
        QVERIFY(mode);
        QCOMPARE(mode->itemText(0), QStringLiteral("Aus"));
        auto* button = window->findChild<QAbstractButton*>(QStringLiteral("checkNowButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Jetzt suchen"));
        QCOMPARE(button->property("selector").toString(),
                 QStringLiteral("checkForLastReleaseAvailable:"));
        QCOMPARE(window->property("objects").toStringList(),
                 QStringList{"MyPrefToolbarDelegate prefToolbarDelegate"});
    }

private:
    TestEnvironment m_environment;
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
