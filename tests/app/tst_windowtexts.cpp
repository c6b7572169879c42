#include <QApplication>
#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTabWidget>
#include <QTranslator>

#include "AppTestSupport.h"
#include "platform/core/Translations.h"
#include "prefs/MyPrefToolbarDelegate.h"
#include "prefs/SelectableToolbar.h"
#include "shell/MVAboutBoxController.h"
#include "support/TestEnvironment.h"

namespace {

// Makes one text of the catalogue many times longer than any language writes it: a
// translation that cannot fit, to show the check finds one.
class StretchingCatalogue : public QTranslator {
public:
    StretchingCatalogue(const char* context, const char* source, int times)
        : m_context(context), m_source(source), m_times(times) {}
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (qstrcmp(context, m_context) != 0 || qstrcmp(source, m_source) != 0) {
            return {};
        }
        QString stretched = QString::fromUtf8(m_source);
        stretched.remove(u'&');
        return (stretched + u' ').repeated(m_times).trimmed();
    }
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
    const char* m_source;
    int m_times;
};

void dropCatalogues() {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The texts of a shown window that are not shown whole: smaller than the text needs, or
// outside a widget that holds them (a layout squeezed below its minimum), or the window
// larger than the screen.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    const QRect screen = window->screen()->availableGeometry();
    // Where it stands is the window manager's to keep on the screen; its size is ours.
    if (window->frameGeometry().width() > screen.width() ||
        window->frameGeometry().height() > screen.height()) {
        cut << QStringLiteral("the window %1x%2 is larger than the screen %3x%4")
                   .arg(window->frameGeometry().width())
                   .arg(window->frameGeometry().height())
                   .arg(screen.width())
                   .arg(screen.height());
    }
    const auto check = [&](QWidget* widget, const QString& text) {
        if (!widget->isVisibleTo(window) || text.isEmpty()) {
            return;
        }
        const QSize hint = widget->sizeHint();
        auto* label = qobject_cast<QLabel*>(widget);
        bool fits = label && label->wordWrap()
                        ? widget->height() >= widget->heightForWidth(widget->width())
                        : widget->width() >= hint.width() && widget->height() >= hint.height();
        for (QWidget* holder = widget->parentWidget(); fits && holder != window->parentWidget();
             holder = holder->parentWidget()) {
            fits = holder->rect().contains(QRect(widget->mapTo(holder, QPoint()), widget->size()));
        }
        if (!fits) {
            cut << QStringLiteral("%1 \"%2\" %3x%4 (needs %5x%6)")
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

bool animating(QWidget* window) {
    const auto* animation = window->findChild<QPropertyAnimation*>();
    return animation && animation->state() == QAbstractAnimation::Running;
}

}  // namespace

// The program's windows as it shows them, in every shipped language and in Arabic (mirrored
// by the toolkit's catalogue): the preferences window on each panel at the height the tool
// bar's delegate gives it, in each schedule mode, the About box and the main window. No text
// may be cut off.
class TestWindowTexts : public QObject {
    Q_OBJECT

    // What is cut in the windows, "" when all is whole; each window is shown as the program
    // shows it.
    QString cutInWindows() {
        Launch launch;
        if (!launch.loaded) {
            return QStringLiteral("the interface file did not load");
        }
        ApplicationObject::shared().setDelegate(launch.delegate);
        // Launching finished (the first-run alert answered) sets the About box's texts.
        launch.finishPastAlert();
        QStringList cut;
        auto* preferences = qobject_cast<QMainWindow*>(launch.delegate->prefWindow());
        auto* delegate = preferences ? preferences->findChild<MyPrefToolbarDelegate*>(
                                           QStringLiteral("prefToolbarDelegate"))
                                     : nullptr;
        if (!delegate) {
            return QStringLiteral("no preferences window");
        }
        launch.delegate->openPreferences(nullptr);
        if (!QTest::qWaitFor([&] { return preferences->isVisible(); }) ||
            !QTest::qWaitForWindowExposed(preferences)) {
            return QStringLiteral("the preferences window is not shown");
        }
        const QVariantList heights = delegate->myHeightArray();
        for (int panel = 0; panel < heights.size(); ++panel) {
            delegate->SetPanelTab(panel);
            if (!QTest::qWaitFor([&] { return !animating(preferences); })) {
                return QStringLiteral("the window is still resizing to panel %1").arg(panel);
            }
            const int height = preferences->centralWidget()->height();
            if (height != heights.at(panel).toInt()) {
                cut << QStringLiteral("panel %1 is %2 high, not %3: its content does not fit")
                           .arg(panel)
                           .arg(height)
                           .arg(heights.at(panel).toInt());
            }
            auto* mode = panel == 1
                             ? preferences->findChild<QComboBox*>(QStringLiteral("modeComboBox"))
                             : nullptr;
            for (int m = 0; m < (mode ? mode->count() : 1); ++m) {
                if (mode) {
                    mode->setCurrentIndex(m);
                }
                QCoreApplication::processEvents();
                for (const QString& text : cutTexts(preferences)) {
                    cut << QStringLiteral("Preferences panel %1 mode %2: %3")
                               .arg(panel)
                               .arg(m)
                               .arg(text);
                }
            }
        }
        preferences->close();

        // The box is read again: the shared controller keeps the one of the first language.
        MVAboutBoxController& controller = MVAboutBoxController::sharedAboutBoxController();
        controller.setAboutBox(nullptr);
        launch.delegate->openAbout(nullptr);
        QWidget* about = controller.AboutBox();
        if (!about || !QTest::qWaitForWindowExposed(about)) {
            cut << QStringLiteral("the About box is not shown");
        } else {
            for (const QString& text : cutTexts(about)) {
                cut << QStringLiteral("About box: ") + text;
            }
            about->close();
        }

        QMainWindow* main = Launch::mainWindow();
        if (main) {
            main->show();
            if (!QTest::qWaitForWindowExposed(main)) {
                cut << QStringLiteral("the main window is not shown");
            }
            for (const QString& text : cutTexts(main)) {
                cut << QStringLiteral("Main window: ") + text;
            }
            main->close();
        }
        return cut.join(QStringLiteral("; "));
    }

private Q_SLOTS:
    void cleanup() {
        dropCatalogues();
        qunsetenv("LANGUAGE");
    }

    void windowsHoldEveryLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const char* language :
             {"en", "de", "fr", "es", "it", "pt_BR", "pl", "ja", "zh_CN", "ar"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }
    void windowsHoldEveryLanguage() {
        QFETCH(QString, language);
        qputenv("LANGUAGE", language.toUtf8());
        Translations::install(qApp, true);
        const QString cut = cutInWindows();
        QVERIFY2(cut.isEmpty(), qPrintable(cut));
    }

    // The tool bar's labels come from the delegate's table, not the interface file: they
    // and the window's title after them are in the session's language too.
    void toolbarLabelsTranslated() {
        qputenv("LANGUAGE", "de");
        Translations::install(qApp, true);
        Launch launch;
        auto* preferences = qobject_cast<QMainWindow*>(launch.delegate->prefWindow());
        QVERIFY(preferences);
        auto* delegate =
            preferences->findChild<MyPrefToolbarDelegate*>(QStringLiteral("prefToolbarDelegate"));
        QVERIFY(delegate && delegate->toolbar());
        QStringList labels;
        for (QAction* item : delegate->toolbar()->items()) {
            labels << item->text() + u'|' + item->toolTip();
        }
        QCOMPARE(labels, (QStringList{"Softwareaktualisierung|Softwareaktualisierung",
                                      "Zeitplan|Zeitplan", "Tastenkürzel|Tastenkürzel"}));
        delegate->SetPanelTab(1);
        QCOMPARE(preferences->windowTitle(), QStringLiteral("Zeitplan"));
    }

    // A translation far longer than the window makes room for is found: a row that widens
    // the window past the screen, a wrapped text that squeezes the panel's other rows.
    void aTextTooLongIsFound_data() {
        QTest::addColumn<QByteArray>("context");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("times");
        QTest::addColumn<QString>("found");
        QTest::newRow("a row of the Schedule panel")
            << QByteArray("Preferences") << QByteArray("minutes after sunset") << 12
            << QStringLiteral("Preferences panel 1 mode 2: the window");
        QTest::newRow("the Schedule panel's status")
            << QByteArray("SchedulePanel") << QByteArray("The schedule is off.") << 80
            << QStringLiteral("Preferences panel 1 mode 0: scheduleStatusLabel");
    }
    void aTextTooLongIsFound() {
        QFETCH(QByteArray, context);
        QFETCH(QByteArray, source);
        QFETCH(int, times);
        QFETCH(QString, found);
        qputenv("LANGUAGE", "de");
        Translations::install(qApp, true);
        auto* stretching = new StretchingCatalogue(context.constData(), source.constData(), times);
        stretching->setParent(qApp);
        QCoreApplication::installTranslator(stretching);
        const QString cut = cutInWindows();
        QVERIFY2(cut.contains(found), qPrintable(cut));
    }
};

LUMENSWAP_TEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
