#include <QApplication>
#include <QtTest>

#include "platform/ui/BarBackground.h"
#include "platform/ui/TrayIcon.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

using Panel = TrayIcon::Panel;
Q_DECLARE_METATYPE(TrayIcon::Panel)

namespace {

// The glyph's colour where it is drawn: the mean grey of its opaque pixels, and how many of
// its pixels are transparent.
struct Drawn {
    int grey = -1;
    int transparent = 0;
};

Drawn drawn(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    qint64 sum = 0;
    int opaque = 0;
    Drawn out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255) {
                sum += qGray(pixel);
                ++opaque;
            } else if (qAlpha(pixel) == 0) {
                ++out.transparent;
            }
        }
    }
    out.grey = opaque ? int(sum / opaque) : -1;
    return out;
}

QImage render(const QString& path, int side) {
    QSvgRenderer renderer(path);
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

const QString kSource = QStringLiteral(LUMENSWAP_SOURCE_DIR "/app/images/menu-icon.svg");
QString bundleGlyph(Panel panel) {
    return QStringLiteral(LUMENSWAP_BUNDLE_DIR "/icons/") +
           TrayIcon::symbolicName(QStringLiteral(LUMENSWAP_BUNDLE_ID), panel) +
           QStringLiteral(".svg");
}

}  // namespace

// The tray glyph is recolourable, and where nothing recolours it, it is drawn light on dark
// panels and dark on light ones.
class TestTrayIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void glyphIsRecolourable_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("source, installed as the symbolic icon") << kSource;
        QTest::newRow("for light panels") << bundleGlyph(Panel::Light);
        QTest::newRow("for dark panels") << bundleGlyph(Panel::Dark);
    }
    // Plasma replaces the stylesheet with id current-color-scheme and draws ColorScheme-Text in
    // its text colour: every shape takes its colour from there, none has one of its own.
    void glyphIsRecolourable() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        QXmlStreamReader svg(&file);
        bool stylesheet = false;
        int shapes = 0;
        while (!svg.atEnd()) {
            if (svg.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            const QXmlStreamAttributes attributes = svg.attributes();
            const QString element = svg.name().toString();
            if (element == QLatin1String("style")) {
                QCOMPARE(attributes.value(QLatin1String("id")),
                         QLatin1String("current-color-scheme"));
                stylesheet = svg.readElementText().contains(QLatin1String(".ColorScheme-Text"));
                continue;
            }
            for (const char* paint : {"fill", "stroke"}) {
                const QString value = attributes.value(QLatin1String(paint)).toString();
                QVERIFY2(value.isEmpty() || value == QLatin1String("none") ||
                             value == QLatin1String("currentColor"),
                         qPrintable(element + u' ' + QLatin1String(paint) + u'=' + value));
            }
            QVERIFY2(!attributes.value(QLatin1String("style")).contains(QLatin1String("fill")),
                     qPrintable(element));
            if (QStringList{"path", "circle", "rect", "ellipse", "polygon"}.contains(element)) {
                ++shapes;
                QCOMPARE(attributes.value(QLatin1String("class")),
                         QLatin1String("ColorScheme-Text"));
                QCOMPARE(attributes.value(QLatin1String("fill")), QLatin1String("currentColor"));
            }
        }
        QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
        QVERIFY(stylesheet);
        QVERIFY(shapes > 0);
    }

    // A host that draws the file as it is (swaybar, through librsvg; Qt here) draws each
    // panel's file in that panel's text colour.
    void panelFilesDrawnForTheirPanel() {
        QVERIFY(drawn(render(bundleGlyph(Panel::Light), 22)).grey < 60);
        QVERIFY(drawn(render(bundleGlyph(Panel::Dark), 22)).grey > 200);
        QVERIFY(drawn(render(kSource, 22)).grey < 60);
    }

    void panelFromTrayColours_data() {
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<Panel>("panel");
        QTest::newRow("white icons") << QColor(Qt::white) << Panel::Dark;
        QTest::newRow("GTK's symbolic grey") << QColor(0xbe, 0xbe, 0xbe) << Panel::Dark;
        QTest::newRow("Adwaita's dark text") << QColor(0x2e, 0x34, 0x36) << Panel::Light;
        QTest::newRow("black icons") << QColor(Qt::black) << Panel::Light;
    }
    // The fallback pixels for an X11 tray that tells its icon colour: light where it asks for
    // light icons (a dark panel), dark where it asks for dark ones.
    void panelFromTrayColours() {
        QFETCH(QColor, foreground);
        QFETCH(Panel, panel);
        QCOMPARE(TrayIcon::panelBehindForeground(foreground), panel);

        QIcon glyph(kSource);
        glyph.setIsMask(true);
        QIcon mask;
        mask.addPixmap(glyph.pixmap(22, 22));
        mask.setIsMask(true);
        const Drawn before = drawn(mask.pixmap(22, 22).toImage());
        const QIcon forPanel = TrayIcon::forPanel(mask, panel);
        const Drawn after = drawn(forPanel.pixmap(22, 22).toImage());
        QCOMPARE(after.transparent, before.transparent);
        if (panel == Panel::Dark) {
            QVERIFY2(after.grey > 200, qPrintable(QString::number(after.grey)));
        } else {
            QVERIFY2(after.grey < 60, qPrintable(QString::number(after.grey)));
        }
    }

    // Only a mask is drawn for the panel: a picture in colour stays as it is.
    void colouredImageKept() {
        QPixmap pixmap(22, 22);
        pixmap.fill(Qt::red);
        const QIcon picture(pixmap);
        QCOMPARE(TrayIcon::forPanel(picture, Panel::Dark).cacheKey(), picture.cacheKey());
        QVERIFY(TrayIcon::forPanel(QIcon(), Panel::Light).isNull());
    }

    // What sway and i3 answer to GET_BAR_CONFIG: the bars' ids, then one bar's settings.
    void barBackground_data() {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QString>("background");  // empty: none
        QTest::newRow("swaybar's default") << QByteArray(
                                                  "{\"id\":\"bar-0\",\"colors\":{\"background\":\"#"
                                                  "000000ff\",\"statusline\":\"#ffffffff\"}}")
                                           << "#000000";
        QTest::newRow("a light bar, no alpha")
            << QByteArray("{\"id\":\"bar-0\",\"colors\":{\"background\":\"#f0f0f0\"}}")
            << "#f0f0f0";
        QTest::newRow("drawn by waybar")
            << QByteArray(
                   "{\"swaybar_command\":\"waybar\",\"colors\":{\"background\":\"#000000ff\"}}")
            << "";
        QTest::newRow("swaybar by its path")
            << QByteArray(
                   "{\"swaybar_command\":\"/usr/bin/"
                   "swaybar\",\"colors\":{\"background\":\"#ffffff\"}}")
            << "#ffffff";
        QTest::newRow("no colours") << QByteArray("{\"id\":\"bar-0\"}") << "";
        QTest::newRow("a colour name")
            << QByteArray("{\"colors\":{\"background\":\"black\"}}") << "";
        QTest::newRow("not JSON") << QByteArray("{") << "";
    }
    void barBackground() {
        QFETCH(QByteArray, config);
        QFETCH(QString, background);
        const std::optional<QColor> read = BarBackground::background(config);
        QCOMPARE(read ? read->name() : QString(), background);
    }

    void firstBar() {
        QCOMPARE(BarBackground::firstBar("[\"bar-0\",\"bar-1\"]"), QByteArray("bar-0"));
        QCOMPARE(BarBackground::firstBar("[]"), QByteArray());
        QCOMPARE(BarBackground::firstBar("{}"), QByteArray());
    }

    void panelChoice_data() {
        QTest::addColumn<int>("read");         // -1 unknown, else a Panel
        QTest::addColumn<int>("desktopDark");  // -1 unknown, 0, 1
        QTest::addColumn<Panel>("panel");
        QTest::newRow("read light, desktop dark") << int(Panel::Light) << 1 << Panel::Light;
        QTest::newRow("read dark, desktop light") << int(Panel::Dark) << 0 << Panel::Dark;
        QTest::newRow("unread, desktop light") << -1 << 0 << Panel::Light;
        QTest::newRow("unread, desktop dark") << -1 << 1 << Panel::Dark;
        QTest::newRow("nothing known") << -1 << -1 << Panel::Dark;
    }
    void panelChoice() {
        QFETCH(int, read);
        QFETCH(int, desktopDark);
        QFETCH(Panel, panel);
        const std::optional<Panel> readPanel =
            read < 0 ? std::nullopt : std::optional<Panel>(Panel(read));
        const std::optional<bool> dark =
            desktopDark < 0 ? std::nullopt : std::optional<bool>(desktopDark == 1);
        QCOMPARE(TrayIcon::panelFor(readPanel, dark), panel);
    }
};

LUMENSWAP_TEST_MAIN(TestTrayIcon)
#include "tst_trayicon.moc"
