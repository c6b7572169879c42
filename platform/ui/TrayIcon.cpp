#include "platform/ui/TrayIcon.h"

#include <QPainter>
#include <QPixmap>

namespace TrayIcon {

QColor glyphColour(Panel panel) {
    return panel == Panel::Light ? QColor(0x23, 0x26, 0x29) : QColor(0xef, 0xf0, 0xf1);
}

QIcon forPanel(const QIcon& image, Panel panel) {
    if (image.isNull() || !image.isMask()) {
        return image;
    }
    const QColor colour = glyphColour(panel);
    QIcon drawn;
    for (const QSize& size : image.availableSizes()) {
        QImage pixels =
            image.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The mask's coverage kept, its colour replaced.
        QPainter painter(&pixels);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixels.rect(), colour);
        painter.end();
        drawn.addPixmap(QPixmap::fromImage(pixels));
    }
    return drawn;
}

Panel panelBehindForeground(const QColor& foreground) {
    return qGray(foreground.rgb()) >= 128 ? Panel::Dark : Panel::Light;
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
