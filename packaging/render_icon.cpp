// SPDX-License-Identifier: GPL-3.0-or-later
// Renders an SVG file into a square PNG of the given size, for the icon theme's
// fixed-size folders. Used at build time only: render_icon SVG SIZE PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: render_icon SVG SIZE PNG\n");
        return 64;
    }
    // Drawing needs no display: the offscreen platform serves fonts and images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString pngPath = QString::fromLocal8Bit(argv[3]);
    std::size_t used = 0;
    int size = 0;
    try {
        size = std::stoi(argv[2], &used);
    } catch (...) {
        used = 0;
    }
    if (used == 0 || argv[2][used] != '\0' || size < 1 || size > 4096) {
        std::fprintf(stderr, "render_icon: SIZE must be a whole number from 1 to 4096, not '%s'\n", argv[2]);
        return 64;
    }

    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: %s is not a readable SVG file\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }

    // Written whole or not at all.
    QSaveFile file(pngPath);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "render_icon: cannot write %s: %s\n", argv[3], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
