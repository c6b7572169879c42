#include "platform/core/Bundle.h"

#include "platform/ui/PrerenderedImage.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QPixmap>

namespace {
constexpr qint64 kMaxPrerenderedSize = 8 << 20;
}  // namespace

QIcon Bundle::imageNamed(const QString& name) {
    static QHash<QString, QIcon> cache;
    if (const auto found = cache.constFind(name); found != cache.constEnd()) {
        return *found;
    }
    QIcon icon;
    // Pixels rendered at build time first: they show without decoding (no image plugin is
    // looked for), which keeps the start light.
    if (const QString path = main().pathForResource(name, QStringLiteral("pixels"));
        !path.isEmpty()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxPrerenderedSize) {
            for (const QImage& image : PrerenderedImage::read(file.readAll())) {
                icon.addPixmap(QPixmap::fromImage(image));
            }
        }
    }
    for (const char* type : {"svg", "png"}) {
        const QString path = main().pathForResource(name, QString::fromLatin1(type));
        if (icon.isNull() && !path.isEmpty()) {
            icon = QIcon(path);
        }
    }
    if (!icon.isNull()) {
        cache.insert(name, icon);
    }
    return icon;
}
