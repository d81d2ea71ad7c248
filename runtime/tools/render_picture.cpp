// Build-time tool: renders one SVG picture, with a transparent ground, at the picture's
// own size or, for icons, at a given square size. Writes a PNG, or with an OUT ending in
// ".pic" the ready pixels that the programs show without decoding.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QFile>
#include <QtEndian>
#include <cstdio>

namespace {

bool writePixels(const QImage& image, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    quint32 numbers[3] = {quint32(image.width()), quint32(image.height()), quint32(image.bytesPerLine())};
    for (quint32& n : numbers)
        n = qToLittleEndian(n);
    file.write("KPIC", 4);
    file.write(reinterpret_cast<const char*>(numbers), sizeof numbers);
    file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return file.error() == QFile::NoError;
}

} // namespace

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
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (out.endsWith(QLatin1String(".pic")) ? !writePixels(image, out) : !image.save(out, "PNG")) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
