#include "screen_text.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace e2e {

namespace {

// The pixels that stand out from the area's most frequent colour by more than half of
// the strongest contrast in it, cut to their bounding box.
QImage ink(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), background = it.key();

    auto distance = [&](QRgb c) {
        return std::abs(qRed(c) - qRed(background)) + std::abs(qGreen(c) - qGreen(background)) +
               std::abs(qBlue(c) - qBlue(background));
    };
    int strongest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, distance(it.key()));
    if (strongest < 90) // nothing written: at most a faint shade
        return {};

    QImage mask(image.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (distance(image.pixel(x, y)) * 2 > strongest) {
                mask.setPixel(x, y, 255);
                box |= QRect(x, y, 1, 1);
            }
    return mask.copy(box);
}

QImage drawn(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 10 + metrics.ascent(), text);
    painter.end();
    return ink(image);
}

// Intersection over union of two ink masks laid top-left on top-left, allowing a pixel of
// shift either way for differences in rounding.
double overlap(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull() ? 1.0 : 0.0;
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int both = 0, either = 0;
            const int width = std::max(a.width(), b.width() + dx) + 1;
            const int height = std::max(a.height(), b.height() + dy) + 1;
            for (int y = -1; y < height; ++y)
                for (int x = -1; x < width; ++x) {
                    const bool inA = a.valid(x, y) && qGray(a.pixel(x, y)) > 0;
                    const bool inB = b.valid(x - dx, y - dy) && qGray(b.pixel(x - dx, y - dy)) > 0;
                    both += inA && inB;
                    either += inA || inB;
                }
            if (either > 0)
                best = std::max(best, double(both) / either);
        }
    return best;
}

} // namespace

Reading readText(const QImage& area, const QFont& font, const QStringList& candidates)
{
    const QImage seen = ink(area);
    Reading reading;
    reading.match = -1;
    for (const QString& candidate : candidates) {
        const double score = overlap(seen, drawn(candidate, font));
        reading.scores += QStringLiteral("\"%1\" %2; ").arg(candidate).arg(score, 0, 'f', 2);
        if (score > reading.match)
            reading.match = score, reading.text = candidate;
    }
    return reading;
}

QStringList errorCounts()
{
    QStringList counts;
    for (int n = 0; n <= 15; ++n)
        counts << QString::number(n);
    return counts;
}

} // namespace e2e
