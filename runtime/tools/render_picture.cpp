// Build-time tool: renders one SVG picture to a PNG with a transparent ground,
// at the picture's own size or, for icons, at a given square size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: render_picture IN.svg OUT.png [SIZE]\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_picture: %s is not a valid SVG picture\n", argv[1]);
        return 1;
    }
    QSize size = svg.defaultSize();
    if (argc == 4)
        size = QSize(std::atoi(argv[3]), std::atoi(argv[3]));
    if (size.isEmpty()) {
        std::fprintf(stderr, "render_picture: %s has no size\n", argv[1]);
        return 1;
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
