/*
 * Loads an interface file through InterfaceFile::load and checks what comes out: objects created
 * by class name, outlets, actions, bindings, menu validation, failure messages and files loaded on
 * demand. Each test takes the fixture text, sometimes with one piece replaced, writes it to a
 * temporary directory and loads it from there with an Owner that plays the part of the file's
 * owner. TestController is made by the loader, not by the tests, so it records what happened to it
 * in members and static counters. The transformer and the registered default set in initTestCase
 * are shared by the whole process and must be in place before the first load.
 */
#include <QApplication>
#include <QtTest>

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "bindings/MVValueNotEqualToRef.h"
#include "platform/core/Bundle.h"
#include "platform/core/ClassRegistry.h"
#include "platform/storage/UserDefaults.h"
#include "platform/storage/UserDefaultsController.h"
#include "platform/ui/InterfaceFile.h"
#include "platform/ui/MenuItem.h"
#include "platform/ui/MenuItemValidator.h"
#include "platform/launch/ApplicationDelegate.h"
#include "platform/ui/DeferredInterfaceFile.h"
#include "support/TestEnvironment.h"

// A controller the fixture creates by class name.
class TestController : public QObject, public MenuItemValidator {
    Q_OBJECT
    Q_PROPERTY(QMenu* menu MEMBER menu)
    Q_PROPERTY(QWidget* window MEMBER window)
public:
    // Process-wide and not reset between tests, so a comparison with 1 also covers loads made
    // earlier in the run.
    static inline int initializeCount = 0;
    // Counts constructions; no destructor lowers it, so it is the number made so far and not the
    // number alive.
    static inline int instances = 0;
    static void initialize() {
        // Counted before the check, because a failing QCOMPARE returns from the function at once.
        ++initializeCount;
        // Runs before the first instance exists.
        QCOMPARE(instances, 0);
    }
    TestController() { ++instances; }

    // A QPointer turns null when its object is destroyed, which lets a test tell a closed window
    // from a deleted one.
    QPointer<QMenu> menu;
    QPointer<QWidget> window;
    // Senders in order of arrival, so a test can check both who sent the action and how often.
    QList<QObject*> senders;
    bool outletsSetWhenAwake = false;
    int validated = 0;

    // Refuses whatever item it is asked about, so an item that went through validation can be
    // recognised by being disabled.
    bool validateMenuItem(QAction*) override {
        ++validated;
        return false;
    }

public Q_SLOTS:
    void hello(QObject* sender) { senders.append(sender); }
    // Samples the outlets at the moment of the call. Reading them after the load would not show
    // whether they were connected before or after this slot ran.
    void awakeFromNib() { outletsSetWhenAwake = menu && window; }
};
LUMENSWAP_OBJECT_CLASS(TestController)

class Owner : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
public:
    QString title() const { return m_title; }
    void setTitle(const QString& title) {
        // Stored before the signal goes out, so a listener that reads title() in its slot gets the
        // new text.
        m_title = title;
        Q_EMIT titleChanged();
    }
    // A count and not a flag, so a second awakeFromNib on the same owner would show up as 2.
    int awoken = 0;
    int actions = 0;
public Q_SLOTS:
    void awakeFromNib() { ++awoken; }
    void ownerAction(QObject*) { ++actions; }
Q_SIGNALS:
    void titleChanged();

private:
    // Starts with text, so a label bound to the title has something to show before the first
    // change signal.
    QString m_title = QStringLiteral("first");
};

class TestInterfaceFile : public QObject {
    Q_OBJECT

    static QByteArray fixture() {
        // Gives an empty array when the fixture cannot be opened. The failure rows then stop at
        // their contains check, and the other tests at a failed load.
        QFile file(QStringLiteral(LUMENSWAP_FIXTURES "/ui/controls.ui"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString writeVariant(const QByteArray& content) {
        // The counter is raised first, so the names run variant1.ui, variant2.ui and so on, and no
        // call overwrites a file that an earlier one wrote.
        const QString path = m_dir.filePath(QStringLiteral("variant%1.ui").arg(++m_variants));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The file is closed by its destructor on return, so the text is flushed to disk before
        // the caller opens the path.
        file.write(content);
        return path;
    }

    QTemporaryDir m_dir;
    int m_variants = 0;

private Q_SLOTS:
    void initTestCase() {
        // The fixture refers to the transformer by this name. A load that cannot find it fails, as
        // the "unknown transformer" row shows.
        ValueTransformer::setValueTransformer(std::make_shared<MVValueNotEqualToRef>(0),
                                              QStringLiteral("valueNot0"));
        UserDefaults::standard().registerDefaults({{QStringLiteral("notifyUpdate"), true}});
    }

    void loadsAndWires() {
        Owner owner;
        InterfaceFile file(writeVariant(fixture()));
        QVERIFY2(file.load(&owner), qPrintable(file.errorString()));
        // The cast gives null both for a missing delegate and for one of another class, so the
        // next check covers the two.
        auto* controller = qobject_cast<TestController*>(file.delegate());
        QVERIFY(controller);
        // The delegate and the object of that name must be one instance, not two made from the
        // same entry.
        QCOMPARE(file.object(QStringLiteral("controller")), controller);
        QCOMPARE(TestController::initializeCount, 1);
        QVERIFY(controller->outletsSetWhenAwake);
        QCOMPARE(owner.awoken, 1);

        QWidget* root = file.root();
        QCOMPARE(controller->menu.data(), root->findChild<QMenu*>(QStringLiteral("menu")));
        QCOMPARE(controller->window.data(),
                 root->findChild<QWidget*>(QStringLiteral("childWindow")));

        // Actions reach their target with the control as sender; tags stay on the control.
        auto* button = root->findChild<QPushButton*>(QStringLiteral("helloButton"));
        // click() and trigger() call their receivers before returning, so the list below already
        // holds the button and then the action.
        button->click();
        auto* action = root->findChild<QAction*>(QStringLiteral("helloAction"));
        action->trigger();
        QCOMPARE(controller->senders, (QList<QObject*>{button, action}));
        QCOMPARE(MenuItem::tag(button), 3);
        QCOMPARE(MenuItem::tag(action), 7);
        QCOMPARE(MenuItem::action(action), QStringLiteral("hello:"));
        // This button's target is the object passed to load, which the file knows as "owner".
        root->findChild<QPushButton*>(QStringLiteral("ownerButton"))->click();
        QCOMPARE(owner.actions, 1);

        // The menu validates its items through their target before it shows.
        QMetaObject::invokeMethod(controller->menu, "aboutToShow");
        // The signal was emitted by name, without opening the menu. One validation means that the
        // controller was asked about a single item.
        QCOMPARE(controller->validated, 1);
        // validateMenuItem returned false, and the menu carried that answer over to the action.
        QVERIFY(!action->isEnabled());

        // A window of its own, alive after being closed.
        QVERIFY(controller->window->isWindow());
        controller->window->show();
        controller->window->close();
        // Lets events posted by the close run first, so a deletion that they bring about would
        // have cleared the QPointer.
        QCoreApplication::processEvents();
        QVERIFY(controller->window);
    }

    void bindingsFollowBothSides() {
        Owner owner;
        InterfaceFile file(writeVariant(fixture()));
        QVERIFY2(file.load(&owner), qPrintable(file.errorString()));
        QWidget* root = file.root();
        auto* notify = root->findChild<QCheckBox*>(QStringLiteral("notifyBox"));
        auto* count = root->findChild<QCheckBox*>(QStringLiteral("countBox"));
        auto* label = root->findChild<QLabel*>(QStringLiteral("titleLabel"));
        UserDefaults& defaults = UserDefaults::standard();

        QVERIFY(notify->isChecked());  // the registered value
        // The box was on, so the click turns it off and must store false. The setBool that follows
        // checks the way back, from the defaults to the box.
        notify->click();
        QCOMPARE(defaults.objectForKey(QStringLiteral("notifyUpdate")), QVariant(false));
        defaults.setBool(true, QStringLiteral("notifyUpdate"));
        QVERIFY(notify->isChecked());

        // Through "valueNot0": 0 shows off, 7 on; the transformer is one-way, so
        // clicking the box writes nothing back.
        QVERIFY(!count->isChecked());
        defaults.setObject(7, QStringLiteral("count"));
        QVERIFY(count->isChecked());
        count->click();
        QCOMPARE(defaults.objectForKey(QStringLiteral("count")), QVariant(7));

        QCOMPARE(label->text(), QStringLiteral("first"));
        // No events are processed between the change and the check, so the label has to follow
        // titleChanged directly.
        owner.setTitle(QStringLiteral("second"));
        QCOMPARE(label->text(), QStringLiteral("second"));
    }

    void failuresLoadNothing_data() {
        // Each row turns the first occurrence of "from" in the fixture into "to" and names a piece
        // of text that the error message must contain.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("reason");
        QTest::newRow("malformed XML") << QByteArray("</ui>") << QByteArray() << "";
        // The name is part of the match because the fixture has another QCheckBox, countBox; this
        // row is meant for notifyBox.
        QTest::newRow("unknown widget class")
            << QByteArray("class=\"QCheckBox\" name=\"notifyBox\"")
            << QByteArray("class=\"NoSuchWidget\" name=\"notifyBox\"") << "NoSuchWidget";
        // The object keeps its name and loses its class, so outlets that mention controller are
        // not what fails. The next row drops the name instead.
        QTest::newRow("unknown class") << QByteArray("TestController controller")
                                       << QByteArray("NoSuchClass controller") << "NoSuchClass";
        QTest::newRow("bad declaration") << QByteArray("TestController controller")
                                         << QByteArray("TestController") << "declaration";
        QTest::newRow("unknown selector") << QByteArray("<string>hello:</string>")
                                          << QByteArray("<string>goodbye:</string>") << "goodbye:";
        QTest::newRow("unknown target") << QByteArray("<string>owner</string>")
                                        << QByteArray("<string>nobody</string>") << "nobody";
        QTest::newRow("unknown outlet") << QByteArray("controller.menu")
                                        << QByteArray("controller.nothing") << "controller.nothing";
        // Renaming the window's outlet offers a plain QWidget to the menu property, which takes a
        // QMenu. The property exists, so the class has to be what is refused.
        QTest::newRow("outlet of the wrong class")
            << QByteArray("controller.window") << QByteArray("controller.menu") << "does not take";
        // In an outlet the part before the dot names the object and the part after it the
        // property; the two rows above change the property, this one the object.
        QTest::newRow("outlet of an unknown object")
            << QByteArray("controller.menu") << QByteArray("stranger.menu") << "stranger.menu";
        QTest::newRow("unknown transformer")
            << QByteArray("valueNot0") << QByteArray("NoSuchTransformer") << "NoSuchTransformer";
        QTest::newRow("unknown binding source")
            << QByteArray("owner title") << QByteArray("someone title") << "someone";
        QTest::newRow("unknown bound property")
            << QByteArray("owner title") << QByteArray("owner subtitle") << "subtitle";
        // The line break, the two spaces and the closing tag belong to the match, so reindenting
        // the fixture makes this row fail at the contains check.
        QTest::newRow("unknown delegate")
            << QByteArray("<string>controller</string>\n  </property>")
            << QByteArray("<string>other</string>\n  </property>") << "other";
    }

    void failuresLoadNothing() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, reason);
        QByteArray content = fixture();
        // Stops a row whose text has gone from the fixture. Without it indexOf would give -1 and
        // the load would run on content that was not changed as intended.
        QVERIFY(content.contains(from));
        content.replace(content.indexOf(from), from.size(), to);
        const int before = TestController::instances;
        Owner owner;
        InterfaceFile file(writeVariant(content));
        QVERIFY(!file.load(&owner));
        QVERIFY2(file.errorString().contains(reason), qPrintable(file.errorString()));
        // Whatever stage the load reached, the caller is left with no root and no delegate, and
        // the owner has not been awoken.
        QVERIFY(!file.root());
        QVERIFY(!file.delegate());
        QCOMPARE(owner.awoken, 0);
        QVERIFY(TestController::instances >= before);
    }

    // A window in a file of its own, named by the first file: loaded the first time its
    // outlet is asked for, reaching the first file's objects by name and sending its
    // actions to that file's delegate. Bad entries fail the first file's load.
    void deferredFiles_data() {
        // An entry is the name of the second file followed by the outlet it fills, written as
        // object.property. The first file stores it unchanged in its deferredFiles list.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("failure");
        const QString second = QStringLiteral(
            "<ui version=\"4.0\"><widget class=\"QWidget\" name=\"secondWindow\">"
            "<property name=\"outlets\" stdset=\"0\"><stringlist>"
            "<string>controller.window</string></stringlist></property>"
            "<widget class=\"QPushButton\" name=\"helloButton\">"
            "<property name=\"selector\" stdset=\"0\"><string>hello:</string></property>"
            "</widget></widget></ui>");
        QTest::newRow("loaded on first use") << "second controller.window" << second << "";
        QTest::newRow("second file missing") << "second controller.window"
                                             << ""
                                             << "";
        // An entry without an outlet is refused when the first file loads, since nothing could
        // ever ask for it.
        QTest::newRow("no outlets") << "second" << second << "bad deferred file";
        QTest::newRow("unknown holder") << "second stranger.window" << second << "stranger";
        QTest::newRow("unknown property") << "second controller.nothing" << second << "nothing";
    }
    void deferredFiles() {
        QFETCH(QString, entry);
        QFETCH(QString, second);
        QFETCH(QString, failure);
        // A directory for each row, so a second.ui written for one row cannot be found by the row
        // whose second file is missing.
        QTemporaryDir dir;
        QFile first(dir.filePath(QStringLiteral("first.ui")));
        QVERIFY(first.open(QIODevice::WriteOnly));
        first.write(
            QStringLiteral("<ui version=\"4.0\"><widget class=\"QWidget\" name=\"firstRoot\">"
                           "<property name=\"objects\" stdset=\"0\"><stringlist>"
                           "<string>TestController controller</string></stringlist></property>"
                           "<property name=\"delegate\" stdset=\"0\"><string>controller</string>"
                           "</property><property name=\"deferredFiles\" stdset=\"0\"><stringlist>"
                           "<string>%1</string></stringlist></property></widget></ui>")
                .arg(entry)
                .toUtf8());
        // Closed by hand because the object stays in scope; the text must be on disk before load
        // reads it.
        first.close();
        if (!second.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("second.ui")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(second.toUtf8());
        }
        Owner owner;
        InterfaceFile file(first.fileName());
        // Load must succeed exactly when the row names no failure. A missing second file therefore
        // does not fail the first one.
        QCOMPARE(file.load(&owner), failure.isEmpty());
        if (!failure.isEmpty()) {
            QVERIFY2(file.errorString().contains(failure), qPrintable(file.errorString()));
            return;
        }
        auto* controller = qobject_cast<TestController*>(file.delegate());
        QVERIFY(controller);
        // Still empty after a successful load: the second file waits until fill asks for this
        // outlet.
        QVERIFY(!controller->window);
        DeferredInterfaceFile::fill(controller, "window");
        auto* deferred = file.root()->findChild<DeferredInterfaceFile*>();
        // Expected for the missing file too, so isLoaded says that loading was tried. Whether it
        // worked is read from the outlet and from errorString.
        QVERIFY(deferred && deferred->isLoaded());
        if (second.isEmpty()) {
            QVERIFY(!controller->window);
            QVERIFY(deferred->errorString().contains(QStringLiteral("second.ui")));
            return;
        }
        QVERIFY(controller->window);
        // The outlet holds the second file's root widget itself, not a wrapper around it.
        QCOMPARE(controller->window.data(), deferred->root());
        auto* button = controller->window->findChild<QPushButton*>(QStringLiteral("helloButton"));
        button->click();
        QCOMPARE(controller->senders, QList<QObject*>{button});
        // Once: asking again loads nothing new.
        DeferredInterfaceFile::fill(controller, "window");
        QCOMPARE(controller->window.data(), deferred->root());
    }

    // Designer's plugins are never loaded (one pulls in Qt Quick), and the toolkit's library
    // paths, emptied while the loader is built, are as they were.
    void loadsNoDesignerPlugins() {
        // Copied before the load, to be compared with the paths afterwards.
        const QStringList paths = QCoreApplication::libraryPaths();
        Owner owner;
        InterfaceFile file(writeVariant(fixture()));
        QVERIFY2(file.load(&owner), qPrintable(file.errorString()));
        QCOMPARE(QCoreApplication::libraryPaths(), paths);

        bool installed = false;
        for (const QString& path : paths) {
            installed = installed || !QDir(path + QStringLiteral("/designer"))
                                          .entryList({QStringLiteral("*.so")}, QDir::Files)
                                          .isEmpty();
        }
        if (!installed) {
            // With no plugins to load, the check below would pass without showing anything. The
            // comparison of library paths has already been made by then.
            QSKIP("no Designer plugins are installed here");
        }
        // Lists the files mapped into this process, so a plugin loaded by an earlier test would be
        // found here as well.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains("/designer/"));
    }

    void missingFile() {
        InterfaceFile byPath(m_dir.filePath(QStringLiteral("absent.ui")));
        QVERIFY(!byPath.load(nullptr));
        QVERIFY(!byPath.errorString().isEmpty());
        // The second form looks a bare name up in a bundle. The message has to carry that name, as
        // the caller gave no path.
        InterfaceFile byName(QStringLiteral("absent"), Bundle(m_dir.path()));
        QVERIFY(!byName.load(nullptr));
        QVERIFY(byName.errorString().contains(QStringLiteral("absent")));
    }
};

// The moc output is included below because the Q_OBJECT classes are declared in this source and
// not in a header.
LUMENSWAP_TEST_MAIN(TestInterfaceFile)
#include "tst_interfacefile.moc"
