#include "screen_text.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace e2e {

namespace {

// How strongly each pixel stands out from the area's most frequent colour, from 0 to 255
// (the strongest contrast in the area), cut to the box of the pixels that clearly stand out.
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

    QImage strength(image.size(), QImage::Format_Grayscale8);
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int d = distance(image.pixel(x, y));
            // A tenth of the contrast is noise (a shade in a picture, a colour a step off).
            const int level = d * 10 < strongest ? 0 : d * 255 / strongest;
            strength.setPixel(x, y, qRgb(level, level, level));
            if (d * 3 > strongest)
                box |= QRect(x, y, 1, 1);
        }
    return strength.copy(box);
}

// The text drawn in the font at a fraction of a pixel from the left: glyphs are placed
// at fractional positions, and a small font's ink changes with the fraction.
QImage drawn(const QString& text, const QFont& font, qreal fraction)
{
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10 + fraction, 10 + metrics.ascent()), text);
    painter.end();
    return ink(image);
}

// How much ink two areas share, laid top-left on top-left: the ink both have over the ink
// either has, allowing a pixel of shift either way for differences in rounding.
double overlap(const QImage& a, const QImage& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull() ? 1.0 : 0.0;
    auto at = [](const QImage& image, int x, int y) { return image.valid(x, y) ? qGray(image.pixel(x, y)) : 0; };
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            long both = 0, either = 0;
            const int width = std::max(a.width(), b.width() + dx) + 1;
            const int height = std::max(a.height(), b.height() + dy) + 1;
            for (int y = -1; y < height; ++y)
                for (int x = -1; x < width; ++x) {
                    const int inA = at(a, x, y), inB = at(b, x - dx, y - dy);
                    both += std::min(inA, inB);
                    either += std::max(inA, inB);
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
        double score = 0;
        for (qreal fraction : {0.0, 0.25, 0.5, 0.75})
            score = std::max(score, overlap(seen, drawn(candidate, font, fraction)));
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
