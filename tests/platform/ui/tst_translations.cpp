#include "platform/core/Translations.h"
#include "platform/ui/InterfaceReader.h"
#include "support/TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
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

// Every text of the window, at the size its layout gives it, is shown whole.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    const auto check = [&cut](QWidget* widget, const QString& text) {
        if (!widget->isVisible() || text.isEmpty()) {
            return;
        }
        const QSize hint = widget->sizeHint();
        auto* label = qobject_cast<QLabel*>(widget);
        const bool fits =
            label && label->wordWrap()
                ? widget->height() >= widget->heightForWidth(widget->width())
                : widget->width() >= hint.width() && widget->height() >= hint.height();
        if (!fits) {
            cut << QStringLiteral("%1 \"%2\" %3x%4 < %5x%6")
                       .arg(widget->objectName(), text)
                       .arg(widget->width())
                       .arg(widget->height())
                       .arg(hint.width())
                       .arg(hint.height());
        }
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        check(label, label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        check(button, button->text());
    }
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        check(combo, combo->currentText());
    }
    return cut;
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

    // No text is cut off in any shipped language, on any page of any window.
    void windowsHoldEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "ja", "zh_CN", "ar"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void windowsHoldEveryLanguage() {
        QFETCH(QString, language);
        qputenv("LANGUAGE", language.toUtf8());
        Translations::install(qApp, true);
        for (const QString& file :
             {QStringLiteral("Preferences.ui"), QStringLiteral("MVAboutBox.ui"),
              QStringLiteral("MainWindow.ui")}) {
            const std::unique_ptr<QWidget> window = readBundleFile(file);
            QVERIFY2(window, qPrintable(file));
            const auto tabs = window->findChildren<QTabWidget*>();
            const int pages = tabs.isEmpty() ? 1 : tabs.first()->count();
            for (int page = 0; page < pages; ++page) {
                if (!tabs.isEmpty()) {
                    tabs.first()->setCurrentIndex(page);
                }
                // Each schedule mode shows other rows.
                auto* mode = window->findChild<QComboBox*>(QStringLiteral("modeComboBox"));
                for (int m = 0; m < (mode ? mode->count() : 1); ++m) {
                    if (mode) {
                        mode->setCurrentIndex(m);
                    }
                    window->show();
                    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
                    const QStringList cut = cutTexts(window.get());
                    QVERIFY2(cut.isEmpty(), qPrintable(file + QStringLiteral(": ") +
                                                       cut.join(QStringLiteral("; "))));
                }
            }
        }
    }

private:
    TestEnvironment m_environment;
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
