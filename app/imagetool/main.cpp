// Build-time tool: renders an SVG at the given square sizes into a pre-rendered image file,
// which the program shows without decoding anything.
//
// usage: lumenswap_render_image INPUT.svg OUTPUT SIZE...

#include "platform/ui/PrerenderedImage.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: lumenswap_render_image INPUT.svg OUTPUT SIZE...\n");
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "lumenswap_render_image: cannot read %s\n",
                     qPrintable(arguments.at(1)));
        return 1;
    }
    QList<QImage> images;
    for (const QString& text : arguments.mid(3)) {
        bool ok = false;
        const int side = text.toInt(&ok);
        if (!ok || side <= 0 || side > PrerenderedImage::MaxSide) {
            std::fprintf(stderr, "lumenswap_render_image: bad size %s\n", qPrintable(text));
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        images.append(image);
    }
    QSaveFile out(arguments.at(2));
    if (!out.open(QIODevice::WriteOnly) || out.write(PrerenderedImage::write(images)) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "lumenswap_render_image: cannot write %s\n",
                     qPrintable(arguments.at(2)));
        return 1;
    }
    return 0;
}
