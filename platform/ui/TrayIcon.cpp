#include "platform/ui/TrayIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace {

// Draws each size of a mask in one colour when it is first asked for: the tray asks for one
// or two sizes, so the start draws no more.
class TintedIconEngine : public QIconEngine {
public:
    TintedIconEngine(const QIcon& mask, const QColor& colour) : m_mask(mask), m_colour(colour) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString key = QStringLiteral("lumenswap-tint-%1-%2-%3x%4")
                                .arg(m_mask.cacheKey())
                                .arg(m_colour.rgba())
                                .arg(size.width())
                                .arg(size.height());
        QPixmap drawn;
        if (QPixmapCache::find(key, &drawn)) {
            return drawn;
        }
        QImage pixels = m_mask.pixmap(size, mode, state)
                            .toImage()
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The mask's coverage kept, its colour replaced.
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixels.rect(), m_colour);
        painter.end();
        drawn = QPixmap::fromImage(pixels);
        QPixmapCache::insert(key, drawn);
        return drawn;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return m_mask.actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return m_mask.availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new TintedIconEngine(m_mask, m_colour); }
    QString key() const override { return QStringLiteral("TintedIconEngine"); }

private:
    QIcon m_mask;
    QColor m_colour;
};

}  // namespace

namespace TrayIcon {

QColor glyphColour(Panel panel) {
    return panel == Panel::Light ? QColor(0x23, 0x26, 0x29) : QColor(0xef, 0xf0, 0xf1);
}

QIcon forPanel(const QIcon& image, Panel panel) {
    if (image.isNull() || !image.isMask()) {
        return image;
    }
    return QIcon(new TintedIconEngine(image, glyphColour(panel)));
}

Panel panelBehindForeground(const QColor& foreground) {
    return qGray(foreground.rgb()) >= 128 ? Panel::Dark : Panel::Light;
}

Panel panelOfBackground(const QColor& background) {
    return qGray(background.rgb()) < 128 ? Panel::Dark : Panel::Light;
}

Panel panelFor(std::optional<Panel> read, std::optional<bool> desktopDark) {
    if (read) {
        return *read;
    }
    if (desktopDark) {
        return *desktopDark ? Panel::Dark : Panel::Light;
    }
    return Panel::Dark;
}

QString symbolicName(const QString& identifier, Panel panel) {
    return identifier + (panel == Panel::Light ? QStringLiteral("-light-panel-symbolic")
                                               : QStringLiteral("-dark-panel-symbolic"));
}

}  // namespace TrayIcon
