/*
 * Builds the same interface files with InterfaceReader and with QUiLoader and requires the two
 * widget trees to match. Each tree is shown, laid out and then flattened by describe into lines of
 * text, with value and itemText leaving out what differs between two equal trees, such as
 * addresses and image cache keys; the lines are then compared one by one. The refusal tests take a
 * good file, change one piece of it and expect a null result with the reason in errorString. The
 * remaining tests cover a missing image, the keys of a plain window and the limit on nesting.
 */
#include <QApplication>
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QTabWidget>
#include <QUiLoader>

#include "platform/ui/InterfaceReader.h"
#include "platform/ui/WindowKeys.h"
#include "support/TestEnvironment.h"

namespace {

// Turns a property's value into text that comes out the same for equal values in two separately
// built trees.
QString value(const QVariant& variant) {
    // An object (a spin box's own line edit) by its class and name: its address differs.
    if (variant.metaType().flags() & QMetaType::PointerToQObject) {
        // The flag is set for pointers to classes derived from QObject, so the conversion works
        // for each of them. A label named iconLabel gives "QLabel iconLabel", and a null pointer
        // gives "null".
        const QObject* object = variant.value<QObject*>();
        return object ? QString::fromLatin1(object->metaObject()->className()) + u' ' +
                            object->objectName()
                      : QStringLiteral("null");
    }
    QString text;
    // QDebug writes the type beside the value, so a property that holds the right number in the
    // wrong type also differs.
    QDebug(&text).nospace() << variant;
    // An image's cache key counts the images made so far in the process.
    static const QRegularExpression cacheKey(QStringLiteral("cacheKey=0x[0-9a-f]+"));
    // Just the key is cut out; the rest of an image's description still takes part in the
    // comparison.
    return text.replace(cacheKey, QString());
}

// Describes one place in a layout: its alignment, and then the widget, nested layout or spacer
// that fills it.
QString itemText(QLayoutItem* item) {
    QString text;
    QDebug debug(&text);
    // The alignment flags are written as a number, so Qt::AlignHCenter comes out as "align 4".
    debug.nospace() << "align " << int(item->alignment()) << " ";
    if (item->widget()) {
        // The name is enough here, because the widget is described in full as a child of its
        // parent. The same goes for a nested layout.
        debug << "widget " << item->widget()->objectName();
    } else if (item->layout()) {
        debug << "layout " << item->layout()->objectName();
    } else if (QSpacerItem* spacer = item->spacerItem()) {
        // A spacer is not a QObject and is not met among the children, so its size and policy have
        // to be written at this point.
        debug << "spacer " << spacer->sizeHint() << spacer->sizePolicy();
    }
    return text;
}

// Everything a window is made of that the reader decides: the objects and their order of
// actions and layout items, every stored property and every dynamic one.
void describe(QObject* object, QStringList& lines, const QString& indent = QString()) {
    // Returning here also leaves out whatever hangs below such a helper.
    if (QByteArray(object->metaObject()->className()).startsWith("QFormInternal::") ||
        qobject_cast<WindowKeys*>(object)) {
        return;  // the loader's own helpers, and ours
    }
    // The indent grows by two spaces a level, so an object with the right name under the wrong
    // parent still makes a difference.
    lines << indent + QString::fromLatin1(object->metaObject()->className()) + u' ' +
                 object->objectName();
    const QMetaObject* meta = object->metaObject();
    // Starts at 0 and so takes in inherited properties, in an order fixed by the class and thus
    // the same in both trees.
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // A menu's target object is an address, different in each tree.
        if (property.isStored() && property.isReadable() &&
            qstrcmp(property.name(), "targetObject") != 0) {
            lines << indent + QStringLiteral("  %1 = %2")
                                  .arg(QString::fromLatin1(property.name()),
                                       value(property.read(object)));
        }
    }
    // The names come in the order in which they were set, and as lines are compared by position
    // that order counts too.
    for (const QByteArray& name : object->dynamicPropertyNames()) {
        if (qobject_cast<QLayout*>(object) && name.endsWith("Margin")) {
            continue;  // the loader keeps a layout's margins as dynamic properties too
        }
        // Brackets set a dynamic property apart from a declared one of the same name.
        lines << indent + QStringLiteral("  [%1] = %2")
                              .arg(QString::fromLatin1(name), value(object->property(name)));
    }
    if (auto* widget = qobject_cast<QWidget*>(object)) {
        // The order of this list is the order in a menu or menu bar. A separator is written as a
        // dash, and an entry that opens a submenu goes by the name of that menu.
        for (QAction* action : widget->actions()) {
            lines << indent + QStringLiteral("  action %1")
                                  .arg(action->isSeparator() ? QStringLiteral("-")
                                       : action->menu()      ? action->menu()->objectName()
                                                             : action->objectName());
        }
        // The two attributes record that a position or size was set explicitly, which the geometry
        // alone does not tell: a widget may have the right size by chance.
        lines << indent + QStringLiteral("  moved %1 resized %2 window %3")
                              .arg(widget->testAttribute(Qt::WA_Moved))
                              .arg(widget->testAttribute(Qt::WA_Resized))
                              .arg(widget->isWindow());
    }
    if (auto* layout = qobject_cast<QLayout*>(object)) {
        for (int i = 0; i < layout->count(); ++i) {
            lines << indent + QStringLiteral("  item ") + itemText(layout->itemAt(i));
        }
    }
    // A label's buddy is not one of its properties, so the loop above misses it.
    if (auto* label = qobject_cast<QLabel*>(object); label && label->buddy()) {
        lines << indent + QStringLiteral("  buddy ") + label->buddy()->objectName();
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(object)) {
        // Page titles belong to the tab widget and not to the pages, so they are read here,
        // together with the order of the pages.
        for (int i = 0; i < tabs->count(); ++i) {
            lines << indent + QStringLiteral("  tab %1 %2")
                                  .arg(tabs->widget(i)->objectName(), tabs->tabText(i));
        }
    }
    if (auto* window = qobject_cast<QMainWindow*>(object)) {
        // A main window described here must have a central widget. Its menu bar may be absent and
        // is then written as an empty name.
        lines << indent + QStringLiteral("  central %1 bar %2")
                              .arg(window->centralWidget()->objectName(),
                                   window->menuWidget() ? window->menuWidget()->objectName()
                                                        : QString());
    }
    // Children come in the order they were added to their parent, so a reader that creates them in
    // another order is caught even if the window looks alike.
    for (QObject* child : object->children()) {
        describe(child, lines, indent + QStringLiteral("  "));
    }
}

// Gives an empty array if the file cannot be opened; the data-driven tests check the content
// before they pass it to a reader.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestInterfaceReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every interface file of the program and of the tests comes out as the toolkit's own
    // loader builds it.
    void buildsWhatTheToolkitsLoaderBuilds_data() {
        QTest::addColumn<QString>("path");
        // The program's files as the bundle holds them, beside the images they name.
        for (const char* folder : {LUMENSWAP_BUNDLE_DIR, LUMENSWAP_FIXTURES "/ui"}) {
            const QDir dir(QString::fromUtf8(folder));
            // One row for each file found, so an interface file added to either folder is compared
            // without a change here.
            for (const QString& name : dir.entryList({QStringLiteral("*.ui")}, QDir::Files)) {
                QTest::newRow(qPrintable(name)) << dir.filePath(name);
            }
        }
    }

    void buildsWhatTheToolkitsLoaderBuilds() {
        QFETCH(QString, path);
        const QByteArray data = contents(path);
        QVERIFY(!data.isEmpty());

        // The reader resolves image names against the file's own folder. The toolkit's loader is
        // given the same one below, or the two would differ in their pictures.
        InterfaceReader reader(QFileInfo(path).absoluteDir());
        std::unique_ptr<QWidget> ours = reader.read(data);
        QVERIFY2(ours, qPrintable(reader.errorString()));

        QUiLoader loader;
        // Without plugin paths the loader makes the toolkit's built-in widgets and no custom ones.
        loader.clearPluginPaths();
        loader.setWorkingDirectory(QFileInfo(path).absoluteDir());
        QBuffer buffer;
        // Both builders get the same bytes, so a difference comes from the builder and not from
        // two readings of the file.
        buffer.setData(data);
        std::unique_ptr<QWidget> theirs(loader.load(&buffer));
        QVERIFY2(theirs, qPrintable(loader.errorString()));

        // A page the toolkit's loader makes has a window's size until its tab widget lays
        // it out; both trees are compared as shown, every page once.
        QStringList ourLines, theirLines;
        // Both roots go through the same steps, one after the other. Each is hidden again before
        // the next is shown, so the second can become the active window.
        for (auto [root, lines] : {std::pair{ours.get(), &ourLines}, {theirs.get(), &theirLines}}) {
            root->show();
            // Activation arrives asynchronously, and properties such as the focus depend on it.
            QVERIFY(QTest::qWaitForWindowActive(root));
            for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
                const int current = tabs->currentIndex();
                // Goes from the last page to the first: with three pages and page 1 current, it
                // shows 2, 1 and 0 and then returns to 1.
                for (int page = tabs->count() - 1; page >= 0; --page) {
                    tabs->setCurrentIndex(page);
                    // Delivers the layout requests posted by the switch while this page is still
                    // the current one.
                    QCoreApplication::sendPostedEvents();
                }
                // The current index is itself among the properties compared, so it has to be put
                // back.
                tabs->setCurrentIndex(current);
            }
            // A main window glides its content to a new size; compared once it is there.
            QTRY_VERIFY(root->findChildren<QPropertyAnimation*>().isEmpty());
            // Must come after the wait above; a size read in the middle of an animation would
            // depend on timing.
            describe(root, *lines);
            root->hide();
        }
        // The order Tab takes, from the file's tab stops or else the order of creation.
        for (auto [root, lines] : {std::pair{ours.get(), &ourLines}, {theirs.get(), &theirLines}}) {
            QStringList chain;
            // The focus chain is a ring, so the walk starts after the root and ends when it comes
            // back to it.
            for (QWidget* widget = root->nextInFocusChain(); widget != root;
                 widget = widget->nextInFocusChain()) {
                // Keeps the widgets that Tab can reach. StrongFocus is 11 and contains the Tab bit
                // 1, while ClickFocus is 2 and does not.
                if (widget->focusPolicy() & Qt::TabFocus) {
                    chain << widget->objectName();
                }
            }
            *lines << QStringLiteral("tab chain ") + chain.join(u' ');
        }
        // Runs to the longer of the two lists. Past the end of the shorter one value(i) gives an
        // empty string, so a missing line shows up against the text it should match. Comparing
        // line by line also reports the first difference itself.
        for (qsizetype i = 0; i < std::max(ourLines.size(), theirLines.size()); ++i) {
            QCOMPARE(ourLines.value(i), theirLines.value(i));
        }
    }

    // What the reader does not understand fails the read, with the reason.
    void refusesWhatItDoesNotUnderstand_data() {
        // Each row changes the first occurrence of "from" in the given bundle file and names a
        // text that the error must contain.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("file");
        const QString about = QStringLiteral("MVAboutBox.ui");
        QTest::newRow("malformed XML") << QByteArray("</ui>") << QByteArray() << "line" << about;
        QTest::newRow("not an interface file")
            << QByteArray("<ui version=\"4.0\">") << QByteArray("<form>") << "" << about;
        // QDial is a real widget of the toolkit, as QGridLayout below is a real layout. They are
        // refused because the reader does not take them, not because they do not exist.
        QTest::newRow("unknown widget class")
            << QByteArray("class=\"QLabel\"") << QByteArray("class=\"QDial\"") << "QDial" << about;
        QTest::newRow("unknown layout class")
            << QByteArray("class=\"QHBoxLayout\"") << QByteArray("class=\"QGridLayout\"")
            << "QGridLayout" << about;
        QTest::newRow("unknown property") << QByteArray("name=\"wordWrap\"")
                                          << QByteArray("name=\"wordWarp\"") << "wordWarp" << about;
        // Here, as for bad flags, bools and numbers, the message has to name the property and not
        // the faulty value.
        QTest::newRow("unknown enum key")
            << QByteArray("QLayout::SetFixedSize") << QByteArray("QLayout::SetFixed")
            << "sizeConstraint" << about;
        QTest::newRow("unknown flag")
            << QByteArray("<set>Qt::AlignCenter</set>") << QByteArray("<set>Qt::AlignMiddle</set>")
            << "alignment" << about;
        QTest::newRow("bad bool") << QByteArray("scaledContents\"><bool>true</bool>")
                                  << QByteArray("scaledContents\"><bool>yes</bool>")
                                  << "scaledContents" << about;
        QTest::newRow("bad number") << QByteArray("<number>6</number>")
                                    << QByteArray("<number>six</number>") << "spacing" << about;
        // The bad value sits inside the font, and the message names the property as a whole.
        QTest::newRow("value of the wrong kind")
            << QByteArray("<pointsize>16</pointsize>") << QByteArray("<pointsize>big</pointsize>")
            << "font" << about;
        QTest::newRow("unknown item alignment")
            << QByteArray("alignment=\"Qt::AlignHCenter\"")
            << QByteArray("alignment=\"Qt::Centre\"") << "Qt::Centre" << about;
        // A spacer has no meta-object to look a property up in, so the names allowed for it are a
        // case of their own.
        QTest::newRow("unknown spacer property")
            << QByteArray("name=\"sizeType\"") << QByteArray("name=\"sizeKind\"") << "sizeKind"
            << about;
        QTest::newRow("unknown element")
            << QByteArray("<resources/>") << QByteArray("<customwidgets/>") << "customwidgets"
            << about;
        // The empty element is part of a file that reads well; it is a connection inside it that
        // is refused.
        QTest::newRow("connections")
            << QByteArray("<connections/>")
            << QByteArray("<connections><connection/></connections>") << "connections" << about;
        // The indentation in the match picks the outermost layout, so the second one lands in the
        // same widget, right beside the first.
        QTest::newRow("two layouts")
            << QByteArray("  </layout>\n </widget>")
            << QByteArray(
                   "  </layout>\n  <layout class=\"QVBoxLayout\" name=\"again\"/>\n </widget>")
            << "two layouts" << about;
        // The preferences window's forms, combo boxes, buddies, times and real numbers.
        const auto prefs = [](const char* name, const char* from, const char* to,
                              const char* reason) {
            // Takes plain literals to keep the rows short, and fixes the file for each of them.
            QTest::newRow(name) << QByteArray(from) << QByteArray(to) << QString::fromLatin1(reason)
                                << QStringLiteral("Preferences.ui");
        };
        prefs("unknown buddy", "<cstring>modeComboBox</cstring>", "<cstring>modeBox</cstring>",
              "modeBox");
        // A form item needs both its row and its column. The message names the layout, as an item
        // has no name of its own.
        prefs("form item without a row", "<item row=\"0\" column=\"0\">", "<item column=\"0\">",
              "scheduleForm");
        // Column 0 holds the labels and column 1 the fields, so 2 is the first one outside the
        // form.
        prefs("form item in a third column", "<item row=\"0\" column=\"1\">",
              "<item row=\"0\" column=\"2\">", "scheduleForm");
        prefs("combo item of more than text", "<property name=\"text\"><string>Off</string>",
              "<property name=\"icon\"><string>Off</string>", "modeComboBox");
        // Hours run from 0 to 23, so 24 is the first value past the end.
        prefs("time out of range", "<hour>19</hour>", "<hour>24</hour>", "time");
        prefs("unknown tab stop", "<tabstop>checkNowButton</tabstop>",
              "<tabstop>checkLaterButton</tabstop>", "checkLaterButton");
        // The new name is a valid widget that the list already holds, so the repetition is the
        // fault and not the name.
        prefs("tab stop named twice", "<tabstop>checkNowButton</tabstop>",
              "<tabstop>notifyUpdateCheckBox</tabstop>", "twice");
        prefs("other element in the tab stops", "<tabstop>checkNowButton</tabstop>",
              "<stop>checkNowButton</stop>", "tabstops");
        // The match spans the property and its value, line break included, since a bare bool
        // element could belong to another property.
        prefs("closesOnEscape that is not true or false",
              "<property name=\"closesOnEscape\" stdset=\"0\">\n   <bool>true</bool>",
              "<property name=\"closesOnEscape\" stdset=\"0\">\n   <string>yes</string>",
              "closesOnEscape");
        // The label exists in the file but cannot serve as the initial focus. The next row names a
        // widget that does not exist, and both must be reported by name.
        QTest::newRow("initial focus on a label")
            << QByteArray("<string notr=\"true\">userGuideButton</string>")
            << QByteArray("<string notr=\"true\">iconLabel</string>") << "initial focus iconLabel"
            << about;
        QTest::newRow("initial focus on nothing")
            << QByteArray("<string notr=\"true\">userGuideButton</string>")
            << QByteArray("<string notr=\"true\">helpButton</string>") << "initial focus helpButton"
            << about;
        // The match begins at the property, so that switchButton is replaced as the default button
        // and not where the widget is declared.
        QTest::newRow("default button that is a label")
            << QByteArray(
                   "<property name=\"defaultButton\" stdset=\"0\">\n   <string "
                   "notr=\"true\">switchButton")
            << QByteArray(
                   "<property name=\"defaultButton\" stdset=\"0\">\n   <string "
                   "notr=\"true\">runningLabel")
            << "default button runningLabel" << QStringLiteral("MainWindow.ui");
        prefs("real that is not a number", "<double>-90.000000000000000</double>",
              "<double>south</double>", "minimum");
    }

    void refusesWhatItDoesNotUnderstand() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reason);
        QFETCH(QString, file);
        const QString path = QStringLiteral(LUMENSWAP_BUNDLE_DIR "/") + file;
        QByteArray data = contents(path);
        // A bundle file that no longer holds the text stops the row here, before a read of
        // unchanged data could mislead.
        QVERIFY(data.contains(from));
        data.replace(data.indexOf(from), from.size(), to);
        InterfaceReader reader(QFileInfo(path).absoluteDir());
        QVERIFY(!reader.read(data));
        // Asked for separately, because a row with an empty reason would pass the next check even
        // with no message at all.
        QVERIFY(!reader.errorString().isEmpty());
        QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
    }

    void refusesMenusOfUnknownActions_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reason");
        // One letter is dropped from the name, so the entry refers to an action that the file does
        // not declare.
        QTest::newRow("unknown action")
            << QByteArray("<addaction name=\"actionAppHide\"/>")
            << QByteArray("<addaction name=\"actionAppHid\"/>") << "actionAppHid";
        // A menu listed among its own entries would send a walk over the menus round in circles.
        QTest::newRow("a menu in itself")
            << QByteArray("<addaction name=\"actionAppAbout\"/>")
            << QByteArray("<addaction name=\"applicationMenu\"/>") << "applicationMenu";
        // The extra widget goes in just before the menu bar, as a direct child of the main window,
        // which has room for one central widget.
        QTest::newRow("two central widgets")
            << QByteArray("  <widget class=\"QMenuBar\"")
            << QByteArray(
                   "  <widget class=\"QWidget\" name=\"second\"/>\n  <widget class=\"QMenuBar\"")
            << "two central widgets";
        // A title attribute labels a page of a tab widget, and the central widget is not such a
        // page.
        QTest::newRow("an attribute outside a tab widget")
            << QByteArray("<widget class=\"QWidget\" name=\"centralwidget\">")
            << QByteArray(
                   "<widget class=\"QWidget\" name=\"centralwidget\"><attribute "
                   "name=\"title\"><string>x</string></attribute>")
            << "attribute";
    }

    void refusesMenusOfUnknownActions() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reason);
        QByteArray data = contents(QStringLiteral(LUMENSWAP_BUNDLE_DIR "/MainWindow.ui"));
        QVERIFY(data.contains(from));
        data.replace(data.indexOf(from), from.size(), to);
        // The braces matter: with parentheses this line would declare a function and not a reader.
        InterfaceReader reader{QDir()};
        QVERIFY(!reader.read(data));
        QVERIFY2(reader.errorString().contains(reason), qPrintable(reader.errorString()));
    }

    // A window whose image is missing is still made, with the image's place empty.
    void missingImageLeavesItsPlaceEmpty() {
        QByteArray data = contents(QStringLiteral(LUMENSWAP_BUNDLE_DIR "/MVAboutBox.ui"));
        // Changes each mention of the image, so no other reference to the real picture is left.
        data.replace("AppIcon.svg", "NoIcon.svg");
        InterfaceReader reader(QDir(QStringLiteral(LUMENSWAP_BUNDLE_DIR)));
        // Has to come before the read. It keeps the warning out of the log and also demands it,
        // since QtTest fails a test whose expected message does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NoIcon.svg")));
        std::unique_ptr<QWidget> root = reader.read(data);
        QVERIFY2(root, qPrintable(reader.errorString()));
        auto* icon = root->findChild<QLabel*>(QStringLiteral("iconLabel"));
        QVERIFY(icon);
        // The label was found above, so the widget is there and just its picture is missing.
        QVERIFY(icon->pixmap().isNull());
    }

    // A window that is not a dialog, given a dialog's keys by its file: the focus on open,
    // Return for the focused push button or else the default one (also from a line edit,
    // which passes Return on), nothing for a key with a modifier, Escape to close.
    void keysOfAWindowThatIsNotADialog() {
        // The field is the second widget and okButton the last, so neither the initial focus nor
        // the default button can come out right merely by being first in the file.
        const QByteArray file = R"(<ui version="4.0"><widget class="QWidget" name="window">
            <property name="initialFocus" stdset="0"><string>field</string></property>
            <property name="defaultButton" stdset="0"><string>okButton</string></property>
            <property name="closesOnEscape" stdset="0"><bool>true</bool></property>
            <layout class="QVBoxLayout" name="column">
             <item><widget class="QPushButton" name="otherButton"/></item>
             <item><widget class="QLineEdit" name="field"/></item>
             <item><widget class="QPushButton" name="okButton"/></item>
            </layout></widget></ui>)";
        InterfaceReader reader{QDir()};
        std::unique_ptr<QWidget> window = reader.read(file);
        QVERIFY2(window, qPrintable(reader.errorString()));
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("field"));
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("okButton"));
        auto* other = window->findChild<QPushButton*>(QStringLiteral("otherButton"));
        QVERIFY(field && ok && other);
        // The spies are not cleared between the two openings, which is why the counts below are
        // compared with 1 + opening.
        QSignalSpy okClicks(ok, &QPushButton::clicked);
        QSignalSpy otherClicks(other, &QPushButton::clicked);

        // Opened twice, because the first round ends with the focus on otherButton. The second
        // round shows that the field gets it again on each opening.
        for (int opening = 0; opening < 2; ++opening) {
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            QCOMPARE(QApplication::focusWidget(), field);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(okClicks.count(), 1 + opening);
            // Return with Control held must leave the count where the plain Return put it.
            QTest::keyClick(field, Qt::Key_Return, Qt::ControlModifier);
            QCOMPARE(okClicks.count(), 1 + opening);

            other->setFocus();
            // Enter on the number pad carries KeypadModifier, which must not count as a modifier
            // here. The focused button is pressed in place of the default one, so okClicks stays
            // as it was.
            QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(otherClicks.count(), 1 + opening);
            QCOMPARE(okClicks.count(), 1 + opening);

            QTest::keyClick(other, Qt::Key_Escape);
            // Closing leaves the window object alive, and the next round shows the same one again.
            QVERIFY(!window->isVisible());
        }

        // A disabled default button is not pressed; Escape is the window's only when asked.
        ok->setEnabled(false);
        QByteArray plain = file;
        // The text has a single bool, so this turns off closesOnEscape and nothing else.
        plain.replace("<bool>true</bool>", "<bool>false</bool>");
        // The same reader is used again, and the window from its first read stays in use beside
        // the new one.
        std::unique_ptr<QWidget> kept = reader.read(plain);
        QVERIFY2(kept, qPrintable(reader.errorString()));
        kept->show();
        QVERIFY(QTest::qWaitForWindowActive(kept.get()));
        // Goes to the widget with the focus, as a real key press would, and so has to pass up to
        // the window unanswered.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(kept->isVisible());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // The first window again, now with its default button disabled: the count stays at 2, one
        // click from each opening above.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(okClicks.count(), 2);
    }

    // Nesting is bounded, so a hostile file cannot run the reader out of stack.
    void refusesDeepNesting() {
        QByteArray data("<ui version=\"4.0\"><widget class=\"QWidget\" name=\"root\">");
        // Each round opens a layout and an item and closes neither, so 10000 rounds leave 20000
        // elements open. The text is also cut short, so the limit must be reached before its end
        // for the message to speak of nesting.
        for (int i = 0; i < 10000; ++i) {
            data += "<layout class=\"QVBoxLayout\"><item>";
        }
        InterfaceReader reader{QDir()};
        QVERIFY(!reader.read(data));
        QVERIFY2(reader.errorString().contains(QStringLiteral("nested")),
                 qPrintable(reader.errorString()));
    }
};

// As the test class is declared in this source, its moc output has to be included here to be
// compiled.
LUMENSWAP_TEST_MAIN(TestInterfaceReader)
#include "tst_interfacereader.moc"
