#include "pictures.h"

#include <QHash>
#include <QResource>
#include <cstring>

namespace forms {

namespace {

// Laid out by the build's picture renderer: "KPIC", width, height, bytes a line (each a
// little-endian 32-bit number), then the premultiplied ARGB pixels, line after line.
struct Header {
    char magic[4];
    quint32 width, height, bytesPerLine;
};

QImage fromResource(const QString& name)
{
    const QResource resource(QStringLiteral(":/pictures/%1.pic").arg(name));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof(Header)))
        return {};
    Header header;
    std::memcpy(&header, resource.data(), sizeof header);
    if (std::memcmp(header.magic, "KPIC", 4) != 0 ||
        resource.size() < qint64(sizeof header + qint64(header.bytesPerLine) * header.height))
        return {};
    const uchar* pixels = resource.data() + sizeof header;
    const QImage view(pixels, int(header.width), int(header.height), int(header.bytesPerLine),
                      QImage::Format_ARGB32_Premultiplied);
    // The resource is mapped read-only memory: used in place where it is aligned for
    // pixels, copied once otherwise.
    return reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0 ? view : view.copy();
}

} // namespace

const QImage& picture(const QString& name)
{
    static QHash<QString, QImage> kept;
    auto found = kept.find(name);
    if (found == kept.end())
        found = kept.insert(name, fromResource(name));
    return *found;
}

} // namespace forms
