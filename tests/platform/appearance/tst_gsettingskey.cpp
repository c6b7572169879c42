#include "platform/appearance/GSettingsKey.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QtTest>

#include <gio/gio.h>

#include <optional>

// Writing several keys of one schema, on the keyfile backend with GNOME's real schema.
class TestGSettingsKey : public QObject {
    Q_OBJECT

    struct Watch {
        int changes = 0;
        int keys = 0;
    };

    static gboolean onChangeEvent(GSettings*, gpointer, gint keys, gpointer data) {
        auto* watch = static_cast<Watch*>(data);
        ++watch->changes;
        watch->keys += keys;
        return FALSE;
    }

    static QString read(const char* key) {
        const std::optional<GSettingsKey> opened = GSettingsKey::open(kSchema, key);
        return opened ? opened->value() : QStringLiteral("(no key)");
    }

    static constexpr char kSchema[] = "org.gnome.desktop.interface";

private Q_SLOTS:
    // Whoever watches (the portal, the desktop's shell) sees the theme and the scheme change
    // together, never one without the other.
    void keysOfOneSchemaChangeAsOne() {
        std::optional<GSettingsKey> scheme = GSettingsKey::open(kSchema, "color-scheme");
        std::optional<GSettingsKey> theme = GSettingsKey::open(kSchema, "gtk-theme");
        QVERIFY(scheme && theme);

        GSettings* watcher = g_settings_new(kSchema);
        Watch watch;
        g_signal_connect(watcher, "change-event", G_CALLBACK(onChangeEvent), &watch);
        QString failed;
        QVERIFY(GSettingsKey::writeAll(
            {{&*scheme, QStringLiteral("prefer-dark")}, {&*theme, QStringLiteral("Adwaita-dark")}},
            &failed));
        QTRY_COMPARE(watch.keys, 2);
        QCoreApplication::processEvents();
        QCOMPARE(watch.changes, 1);
        QCOMPARE(read("color-scheme"), QStringLiteral("prefer-dark"));
        QCOMPARE(read("gtk-theme"), QStringLiteral("Adwaita-dark"));
        g_object_unref(watcher);
    }

    // A key that refuses its value leaves the others of the change as they were.
    void aRefusedKeyWritesNothing() {
        std::optional<GSettingsKey> scheme = GSettingsKey::open(kSchema, "color-scheme");
        std::optional<GSettingsKey> theme = GSettingsKey::open(kSchema, "gtk-theme");
        QVERIFY(scheme && theme);
        const QString themeBefore = read("gtk-theme");
        QString failed;
        // color-scheme is an enumeration: GLib refuses (and logs) a name outside it.
        QVERIFY(!GSettingsKey::writeAll(
            {{&*theme, QStringLiteral("Yaru")}, {&*scheme, QStringLiteral("no-such-scheme")}},
            &failed));
        QCOMPARE(failed, QStringLiteral("org.gnome.desktop.interface color-scheme"));
        QCOMPARE(read("gtk-theme"), themeBefore);
    }
};

LUMENSWAP_TEST_GUILESS_MAIN(TestGSettingsKey)
#include "tst_gsettingskey.moc"
