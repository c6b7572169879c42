#include <QApplication>
#include <QtTest>

#include <QAction>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QPainter>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QMenu>
#include <QThread>

#include "platform/core/Bundle.h"
#include "platform/ui/DBusMenuExporter.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StatusNotifierItem.h"
#include "platform/ui/TrayIcon.h"
#include "support/StatusNotifierWatcherStandIn.h"
#include "support/DBusMenuLayout.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEnvironment.h"

#include <memory>

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kItem = QStringLiteral("org.kde.StatusNotifierItem");
const QString kMenu = QStringLiteral("com.canonical.dbusmenu");

// The glyph as the program draws it: one colour on transparency.
QIcon maskImage() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(Qt::black);
    painter.drawEllipse(2, 2, 18, 18);
    painter.end();
    QIcon icon(pixmap);
    // A mask gives only the shape, and its colour may be replaced. Drawn in black here, it still
    // has to arrive light for a dark panel.
    icon.setIsMask(true);
    return icon;
}

// Takes the first image of an IconPixmap array and returns the grey of its middle pixel, 0 to 255,
// or -1 if the byte count does not fit the size. A 22 by 22 image has 1936 bytes, and its middle
// pixel starts at (11 * 22 + 11) * 4 = 1012.
int greyOf(const QVariant& iconPixmap) {
    const QDBusArgument argument = qvariant_cast<QDBusArgument>(iconPixmap);
    argument.beginArray();
    int width = 0;
    int height = 0;
    QByteArray pixels;
    argument.beginStructure();
    argument >> width >> height >> pixels;
    argument.endStructure();
    if (width <= 0 || pixels.size() != width * height * 4) {
        return -1;
    }
    // ARGB in network byte order; the middle pixel is inside the glyph.
    const int at = ((height / 2) * width + width / 2) * 4;
    // The byte at the offset itself is alpha, so red, green and blue are the three after it.
    // Without the casts, values above 127 could turn negative where char is signed.
    return qGray(quint8(pixels[at + 1]), quint8(pixels[at + 2]), quint8(pixels[at + 3]));
}

}  // namespace

// The item as a panel sees it: registration with the watcher (again after the watcher
// restarts), its properties, its signals, and the menu over com.canonical.dbusmenu.
class TestStatusNotifierItem : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateSessionBus> m_bus;
    // QDBusConnection has no default constructor, so this starts as an unconnected placeholder
    // until initTestCase assigns the real connection.
    QDBusConnection m_panel{QString()};
    // Runs the watcher's event loop, so that it can be served while the test's own thread is
    // blocked.
    QThread m_watcherThread;
    std::unique_ptr<StatusNotifierWatcherStandIn> m_watcher;
    QMenu m_menu;
    // Uses m_menu without owning it. Being declared later, it is also destroyed earlier.
    std::unique_ptr<StatusItem> m_item;
    QList<QDBusMessage> m_signals;

    // Puts a new watcher on the bus, the object first and the name second, so whoever sees the
    // name appear already finds the object at its path. The watcher thread has to be running by
    // now.
    void showWatcher() {
        // Each watcher ends on its own thread.
        if (m_watcher) {
            // The pointer gives up ownership first, since the deletion happens later in the other
            // thread's event loop.
            m_watcher.release()->deleteLater();
        }
        m_watcher = std::make_unique<StatusNotifierWatcherStandIn>();
        m_watcher->moveToThread(&m_watcherThread);
        bool exported = false;
        // Registers the object from the thread it lives on. The blocking call makes sure that
        // exported is set before it is read, and it would wait forever if that thread were not
        // running.
        QMetaObject::invokeMethod(
            m_watcher.get(),
            [&] {
                exported = m_panel.registerObject(kWatcherPath, m_watcher.get(),
                                                  QDBusConnection::ExportScriptableContents |
                                                      QDBusConnection::ExportAllProperties);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(exported);
        QVERIFY(m_panel.registerService(kWatcherService));
    }
    // Drops the name first, since its loss is what tells others that the watcher has gone, and
    // then the object on its own thread. The watcher itself stays allocated until showWatcher
    // replaces it or cleanupTestCase disposes of it.
    void hideWatcher() {
        m_panel.unregisterService(kWatcherService);
        QMetaObject::invokeMethod(
            m_watcher.get(), [this] { m_panel.unregisterObject(kWatcherPath); },
            Qt::BlockingQueuedConnection);
    }

    // Usable only once the item has an image, because statusNotifierItem() is null before that.
    QString service() const { return m_item->statusNotifierItem()->serviceName(); }

    // Caller and item share one thread, so an ordinary blocking call would stop the very loop that
    // has to answer and would end in a timeout. BlockWithGui keeps events running meanwhile, which
    // means that signals and queued work can also be handled before this returns.
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {}) {
        QDBusMessage message = QDBusMessage::createMethodCall(service(), path, interface, method);
        message.setArguments(arguments);
        // The item answers from this thread's event loop.
        return m_panel.call(message, QDBus::BlockWithGui);
    }
    // An error reply carries no map, so a failed call shows up as an empty result and the callers'
    // comparisons fail.
    QVariantMap itemProperties() {
        const QDBusMessage reply = call(QLatin1String(StatusNotifierItem::itemPath),
                                        QStringLiteral("org.freedesktop.DBus.Properties"),
                                        QStringLiteral("GetAll"), {kItem});
        return qdbus_cast<QVariantMap>(reply.arguments().value(0));
    }
    // The property is a structure of icon name, list of images, title and text. It can only be
    // read in order, so the name and each image are read and discarded to get to the two strings
    // that are returned.
    std::pair<QString, QString> toolTip() {
        const QDBusArgument argument =
            qvariant_cast<QDBusArgument>(itemProperties().value(QStringLiteral("ToolTip")));
        QString iconName;
        QString title;
        QString text;
        argument.beginStructure();
        argument >> iconName;
        argument.beginArray();
        while (!argument.atEnd()) {
            argument.beginStructure();
            int w, h;
            QByteArray bytes;
            argument >> w >> h >> bytes;
            argument.endStructure();
        }
        argument.endArray();
        argument >> title >> text;
        argument.endStructure();
        return {title, text};
    }
    // Asks for the tree from the root, id 0, with depth -1 for all levels and an empty list for
    // all properties. The reply holds the revision and then the root entry, hence index 1. Any
    // other reply gives an empty entry.
    DBusMenuEntry layout() {
        const QDBusMessage reply = call(QLatin1String(StatusNotifierItem::menuPath), kMenu,
                                        QStringLiteral("GetLayout"), {0, -1, QStringList()});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2) {
            return {};
        }
        return readDBusMenuEntry(qvariant_cast<QDBusArgument>(reply.arguments().at(1)));
    }
    int signalsNamed(const QString& name) const {
        return int(std::count_if(m_signals.begin(), m_signals.end(),
                                 [&](const QDBusMessage& m) { return m.member() == name; }));
    }

private Q_SLOTS:
    // Connected by name in initTestCase. Qt Test runs only slots without parameters, so the
    // argument keeps this one from being taken for a test.
    void signalSeen(const QDBusMessage& message) { m_signals << message; }

    // The order matters: the bus before the connection, the thread before showWatcher blocks on
    // it, and the watcher and the signal connections before the item appears, so that its
    // registration is received.
    void initTestCase() {
        QApplication::setApplicationDisplayName(QStringLiteral("Lumenswap"));
        m_bus = std::make_unique<PrivateSessionBus>();
        QVERIFY(!m_bus->address().isEmpty());
        m_panel = QDBusConnection::connectToBus(QString::fromUtf8(m_bus->address()),
                                                QStringLiteral("panel"));
        QVERIFY(m_panel.isConnected());
        m_watcherThread.start();
        showWatcher();
        // Every signal of the item and its menu, as a host listens to them.
        for (const QString& interface : {kItem, kMenu}) {
            // The empty service, path and signal name are wildcards.
            QVERIFY(m_panel.connect(QString(), QString(), interface, QString(), this,
                                    SLOT(signalSeen(QDBusMessage))));
        }

        // Later tests address these entries by position: 0 is plain, 1 the separator, 2 and 3 are
        // checkable with only 2 checked, 4 is disabled, 5 hidden and 6 a submenu. New entries
        // belong at the end, or those indices have to follow.
        m_menu.addAction(QStringLiteral("Switch &Appearance Mode"));
        m_menu.addSeparator();
        QAction* on = m_menu.addAction(QStringLiteral("Launch at Login"));
        on->setCheckable(true);
        on->setChecked(true);
        QAction* off = m_menu.addAction(QStringLiteral("Don’t Launch at Login"));
        off->setCheckable(true);
        m_menu.addAction(QStringLiteral("Not_now"))->setEnabled(false);
        m_menu.addAction(QStringLiteral("Hidden"))->setVisible(false);
        QMenu* more = m_menu.addMenu(QStringLiteral("More"));
        more->addAction(QStringLiteral("Inner && outer"));

        m_item = StatusBar::system().statusItemWithLength(StatusBar::VariableLength);
        m_item->setMenu(&m_menu);
        m_item->setToolTip(QStringLiteral("Dark appearance"),
                           QStringLiteral("Click for the menu: Switch switches to light"));
        // Without an image nothing is published; setting one creates the notifier item.
        QVERIFY(!m_item->statusNotifierItem());
        m_item->setImage(maskImage());
        QVERIFY(m_item->statusNotifierItem());
        QVERIFY(m_item->isShownByDesktop());
        // The watcher takes the registration on its own thread, so its list is polled.
        QTRY_COMPARE(m_watcher->items(), QStringList{service()});
        QVERIFY(service().startsWith(QStringLiteral("org.kde.StatusNotifierItem-%1-")
                                         .arg(QCoreApplication::applicationPid())));
    }

    // The item goes first, while its menu and the watcher still exist. The watcher's deletion is
    // posted before quit, and a finishing QThread still carries out pending deletions, so the
    // watcher is gone when wait returns. The thread must have ended before its QThread is
    // destroyed.
    void cleanupTestCase() {
        m_item.reset();
        hideWatcher();
        m_watcher.release()->deleteLater();
        m_watcherThread.quit();
        m_watcherThread.wait();
    }

    void propertiesAsTheHostReadsThem() {
        const QVariantMap properties = itemProperties();
        QCOMPARE(properties.value(QStringLiteral("Title")).toString(), QStringLiteral("Lumenswap"));
        QCOMPARE(properties.value(QStringLiteral("Id")).toString(),
                 QCoreApplication::applicationName());
        QCOMPARE(properties.value(QStringLiteral("Category")).toString(),
                 QStringLiteral("ApplicationStatus"));
        QCOMPARE(properties.value(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
        // Tells the host that the item offers only a menu, so a plain click should open that too.
        QCOMPARE(properties.value(QStringLiteral("ItemIsMenu")).toBool(), true);
        QCOMPARE(qvariant_cast<QDBusObjectPath>(properties.value(QStringLiteral("Menu"))).path(),
                 QLatin1String(StatusNotifierItem::menuPath));
        QCOMPARE(toolTip(),
                 std::pair(QStringLiteral("Dark appearance"),
                           QStringLiteral("Click for the menu: Switch switches to light")));

        // Nothing known of the panel: a dark one, so the light glyph, by name and in pixels.
        const QString folder = Bundle::main().resourcePath() + QStringLiteral("/icons");
        const QString name = properties.value(QStringLiteral("IconName")).toString();
        QCOMPARE(name,
                 TrayIcon::symbolicName(Bundle::main().bundleIdentifier(), TrayIcon::Panel::Dark));
        QCOMPARE(properties.value(QStringLiteral("IconThemePath")).toString(), folder);
        // A host looks the name up in the folder given as IconThemePath, so a file of that name
        // has to be there.
        QVERIFY2(QFileInfo::exists(folder + u'/' + name + QStringLiteral(".svg")),
                 qPrintable(name));
        // The glyph was drawn in black, so a grey above 200 shows that it was recoloured.
        QVERIFY(greyOf(properties.value(QStringLiteral("IconPixmap"))) > 200);
    }

    // A new appearance: the hosts are told of the tool tip and, for a panel that follows it,
    // of the icon; what they read then is new.
    void appearanceChangeAnnounced() {
        // Drops what earlier steps caused, so the counts below belong to this change alone.
        m_signals.clear();
        m_item->setDesktopDark(false);
        m_item->setToolTip(QStringLiteral("Light appearance"),
                           QStringLiteral("Click for the menu: Switch switches to dark"));
        QTRY_COMPARE(signalsNamed(QStringLiteral("NewToolTip")), 1);
        QTRY_COMPARE(signalsNamed(QStringLiteral("NewIcon")), 1);
        QCOMPARE(toolTip().first, QStringLiteral("Light appearance"));
        const QVariantMap properties = itemProperties();
        QCOMPARE(properties.value(QStringLiteral("IconName")).toString(),
                 TrayIcon::symbolicName(Bundle::main().bundleIdentifier(), TrayIcon::Panel::Light));
        QVERIFY(greyOf(properties.value(QStringLiteral("IconPixmap"))) < 60);

        // The same again says nothing.
        m_signals.clear();
        m_item->setDesktopDark(false);
        m_item->setToolTip(QStringLiteral("Light appearance"),
                           QStringLiteral("Click for the menu: Switch switches to dark"));
        // The absence of a signal cannot be polled for, so a fixed wait gives a stray one time to
        // arrive.
        QTest::qWait(100);
        QCOMPARE(m_signals.size(), 0);
    }

    void layoutMatchesTheMenu() {
        const DBusMenuEntry root = layout();
        QCOMPARE(root.id, 0);
        QCOMPARE(root.properties.value(QStringLiteral("children-display")).toString(),
                 QStringLiteral("submenu"));
        // The separator and the hidden entry are exported as well, seven in all, so positions here
        // agree with those in m_menu.actions().
        QCOMPARE(root.children.size(), m_menu.actions().size());
        QStringList labels;
        for (const DBusMenuEntry& entry : root.children) {
            labels << entry.label();
        }
        // Qt marks a mnemonic with & and the menu protocol with _. So "&Appearance" becomes
        // "_Appearance", and the literal underscore in "Not_now" is doubled to keep it from being
        // read as a mnemonic. In the submenu, "&&" stands for one literal & and arrives as such.
        QCOMPARE(labels, (QStringList{"Switch _Appearance Mode", "", "Launch at Login",
                                      "Don’t Launch at Login", "Not__now", "Hidden", "More"}));
        QCOMPARE(root.children[1].properties.value(QStringLiteral("type")).toString(),
                 QStringLiteral("separator"));
        // Entry 2 was checked in initTestCase and gives state 1; entry 3 was not and gives 0.
        for (int i : {2, 3}) {
            const QAction* action = m_menu.actions().at(i);
            QCOMPARE(root.children[i].properties.value(QStringLiteral("toggle-type")).toString(),
                     QStringLiteral("checkmark"));
            QCOMPARE(root.children[i].properties.value(QStringLiteral("toggle-state")).toInt(),
                     action->isChecked() ? 1 : 0);
        }
        // An entry that cannot be checked has no toggle-type at all, rather than an empty one.
        QVERIFY(!root.children[0].properties.contains(QStringLiteral("toggle-type")));
        QCOMPARE(root.children[0].properties.value(QStringLiteral("enabled")).toBool(), true);
        QCOMPARE(root.children[4].properties.value(QStringLiteral("enabled")).toBool(), false);
        QCOMPARE(root.children[5].properties.value(QStringLiteral("visible")).toBool(), false);
        QCOMPARE(root.children[6].properties.value(QStringLiteral("children-display")).toString(),
                 QStringLiteral("submenu"));
        QCOMPARE(root.children[6].children.size(), 1);
        QCOMPARE(root.children[6].children[0].label(), QStringLiteral("Inner & outer"));

        // One level only, and only the properties asked for.
        const QDBusMessage shallow =
            call(QLatin1String(StatusNotifierItem::menuPath), kMenu, QStringLiteral("GetLayout"),
                 {0, 1, QStringList{QStringLiteral("label")}});
        const DBusMenuEntry top =
            readDBusMenuEntry(qvariant_cast<QDBusArgument>(shallow.arguments().at(1)));
        // Depth 1 covers the root's children but not their own, so "More" is listed without its
        // entry.
        QCOMPARE(top.children.size(), root.children.size());
        QVERIFY(top.children[6].children.isEmpty());
        // This entry is checkable, so it would also carry the toggle properties if the filter were
        // ignored.
        QCOMPARE(top.children[2].properties.keys(), QStringList{QStringLiteral("label")});

        // An id that no entry has must give an error, not an empty layout.
        QCOMPARE(call(QLatin1String(StatusNotifierItem::menuPath), kMenu,
                      QStringLiteral("GetLayout"), {999, -1, QStringList()})
                     .type(),
                 QDBusMessage::ErrorMessage);
    }

    // A click triggers the action once the host is answered; what it changes is announced.
    void clickTriggersAndChangesAreAnnounced() {
        const DBusMenuEntry root = layout();
        // Entry 3 starts unchecked, so a click has to check it and thereby change a property that
        // hosts can see.
        QAction* off = m_menu.actions().at(3);
        QSignalSpy triggered(off, &QAction::triggered);
        m_signals.clear();
        // The arguments are the entry's id, the kind of event, its data and a timestamp. The
        // signature wants a variant for the data, so the 0 is wrapped in QDBusVariant; bare, it
        // would be sent as a plain integer.
        const QDBusMessage answer =
            call(QLatin1String(StatusNotifierItem::menuPath), kMenu, QStringLiteral("Event"),
                 {root.children[3].id, QStringLiteral("clicked"),
                  QVariant::fromValue(QDBusVariant(0)), 0u});
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        QTRY_COMPARE(triggered.count(), 1);
        QVERIFY(off->isChecked());
        QTRY_COMPARE(signalsNamed(QStringLiteral("ItemsPropertiesUpdated")), 1);
        // The count above has just reached 1, so the search finds a match and the iterator can be
        // dereferenced.
        const QDBusMessage updated = *std::find_if(m_signals.begin(), m_signals.end(), [](auto& m) {
            return m.member() == QLatin1String("ItemsPropertiesUpdated");
        });
        // The first argument lists the changed entries as pairs of id and properties. They are
        // collected by id, so the checks can show that nothing but the clicked entry is reported,
        // and of that only its toggle-state.
        const QDBusArgument items = qvariant_cast<QDBusArgument>(updated.arguments().at(0));
        QMap<int, QVariantMap> changed;
        items.beginArray();
        while (!items.atEnd()) {
            int id = 0;
            QVariantMap properties;
            items.beginStructure();
            items >> id >> properties;
            items.endStructure();
            changed.insert(id, properties);
        }
        items.endArray();
        QCOMPARE(changed.keys(), QList<int>{root.children[3].id});
        QCOMPARE(changed.value(root.children[3].id),
                 (QVariantMap{{QStringLiteral("toggle-state"), 1}}));
        // The layout read afterwards must agree with the announcement.
        QCOMPARE(layout().children[3].properties.value(QStringLiteral("toggle-state")).toInt(), 1);

        // A disabled item does nothing; an unknown one is an error.
        QAction* disabled = m_menu.actions().at(4);
        QSignalSpy notTriggered(disabled, &QAction::triggered);
        call(QLatin1String(StatusNotifierItem::menuPath), kMenu, QStringLiteral("Event"),
             {root.children[4].id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)),
              0u});
        QCOMPARE(call(QLatin1String(StatusNotifierItem::menuPath), kMenu, QStringLiteral("Event"),
                      {999, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u})
                     .type(),
                 QDBusMessage::ErrorMessage);
        // A click takes effect only after its reply, so the test waits a little before concluding
        // that nothing was triggered.
        QTest::qWait(50);
        QCOMPARE(notTriggered.count(), 0);

        // Items that come and go change the layout, under a new revision; ids stay.
        m_signals.clear();
        QAction* added = m_menu.addAction(QStringLiteral("Added"));
        QTRY_COMPARE(signalsNamed(QStringLiteral("LayoutUpdated")), 1);
        const DBusMenuEntry grown = layout();
        QCOMPARE(grown.children.size(), root.children.size() + 1);
        QCOMPARE(grown.children.last().label(), QStringLiteral("Added"));
        QCOMPARE(grown.children[3].id, root.children[3].id);
        // Deleting a QAction also takes it out of its menu, which is a second change of layout.
        // The signals are not cleared in between, so the count goes on to 2.
        delete added;
        QTRY_COMPARE(signalsNamed(QStringLiteral("LayoutUpdated")), 2);
        QCOMPARE(layout().children.size(), root.children.size());
    }

    // A host about to show the menu has it validated, as its showing would.
    void aboutToShowValidates() {
        QSignalSpy shown(&m_menu, &QMenu::aboutToShow);
        const QDBusMessage answer = call(QLatin1String(StatusNotifierItem::menuPath), kMenu,
                                         QStringLiteral("AboutToShow"), {0});
        QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
        // False tells the host that it need not fetch the layout again, as showing this menu
        // changes nothing in it.
        QCOMPARE(answer.arguments().value(0).toBool(), false);
        QCOMPARE(shown.count(), 1);
    }

    // Off X11 (offscreen here, Wayland for real) a click the host passes on pops up no menu of
    // the toolkit's: the application is asked to come forward instead.
    void clicksOffX11PopUpNothing() {
        // All three calls must be answered, but only two of them lead to menuUnavailable. The
        // signal is waited for before the checks that no menu is open, so those look at the state
        // after the clicks were handled.
        QSignalSpy unavailable(m_item.get(), &StatusItem::menuUnavailable);
        for (const char* method : {"Activate", "ContextMenu", "SecondaryActivate"}) {
            QCOMPARE(call(QLatin1String(StatusNotifierItem::itemPath), kItem, QLatin1String(method),
                          {10, 10})
                         .type(),
                     QDBusMessage::ReplyMessage);
        }
        QTRY_COMPARE(unavailable.count(), 2);
        QVERIFY(!m_menu.isVisible());
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    }

    // A panel that restarts brings a new watcher: the item registers with it.
    void registersAgainWithANewWatcher() {
        // Losing the watcher's name must be enough for the item to count as not shown, though the
        // item itself stays on the bus.
        hideWatcher();
        QTRY_VERIFY(!m_item->isShownByDesktop());
        showWatcher();
        QTRY_COMPARE(m_watcher->items(), QStringList{service()});
        QTRY_VERIFY(m_item->isShownByDesktop());
        // The item must also still answer a host, not just be listed.
        QCOMPARE(itemProperties().value(QStringLiteral("Title")).toString(),
                 QStringLiteral("Lumenswap"));
    }
};

LUMENSWAP_TEST_MAIN(TestStatusNotifierItem)
#include "tst_statusnotifieritem.moc"
