#include "text_lines.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <memory>
#include <vector>

namespace forms {

namespace {

struct LineMetrics {
    qreal ascent;   // from a line's top to its baseline
    qreal descent;  // from the baseline to the line's bottom
    qreal step;     // from one line's top to the next
    qreal closest;  // the closest lines may stand: the font's ascender and descender
    qreal descender;
};

qint16 bigEndian16(const QByteArray& table, int at)
{
    return qint16((quint8(table[at]) << 8) | quint8(table[at + 1]));
}

// The stand-in fonts against the forms' own. The first baseline falls where the forms'
// fonts put it, 0.96 of the size below the top: Qt's ascent reaches higher, as the
// stand-ins make room for their accents. Lines follow one another at the distance of the
// font's own horizontal header; Qt's line height, from the same inflated metrics, would
// make C059's lines half as tall again as Century Schoolbook's.
LineMetrics measureLines(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const int size = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    const qreal ascentExcess = qMax(0, qRound(metrics.ascent()) - qRound(size * 0.96));
    LineMetrics result{metrics.ascent() - ascentExcess, metrics.descent(), metrics.height(), metrics.height(),
                       metrics.descent()};
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray header = raw.fontTable("hhea");
    if (header.size() >= 10 && raw.unitsPerEm() > 0) {
        const qreal scale = raw.pixelSize() / raw.unitsPerEm();
        const qreal ascender = bigEndian16(header, 4) * scale, descender = -bigEndian16(header, 6) * scale;
        const qreal step = ascender + descender + bigEndian16(header, 8) * scale;
        if (ascender > 0 && step < result.step) {
            result.step = step;
            result.closest = ascender + descender;
            result.descender = descender;
        }
    }
    return result;
}

// Read from the font file once for each font, not at every paint.
LineMetrics lineMetrics(const QFont& font)
{
    static QHash<QString, LineMetrics> measured;
    const QString key = font.key();
    auto found = measured.constFind(key);
    if (found == measured.constEnd())
        found = measured.insert(key, measureLines(font));
    return *found;
}

} // namespace

void drawLines(QPainter& painter, const QRect& area, const QStringList& paragraphs, const QFont& font,
               const LineLayout& how)
{
    const LineMetrics metrics = lineMetrics(font);
    qreal step = how.step > 0 ? how.step : metrics.step;
    const qreal closest = how.fit && how.step == 0 ? metrics.closest : step;
    QTextOption option(how.alignment & Qt::AlignHorizontal_Mask);
    // The forms were laid out with glyph advances a little different from this
    // platform's: where there is no room for a second line, a fraction of a pixel too
    // much must not wrap the end of a caption out of sight.
    const bool secondLineShows = area.height() >= closest + metrics.ascent;
    option.setWrapMode(how.wrap && secondLineShows ? QTextOption::WordWrap : QTextOption::NoWrap);

    std::vector<std::unique_ptr<QTextLayout>> layouts;
    int rows = 0;
    for (QString text : paragraphs) {
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        auto& layout = *layouts.emplace_back(std::make_unique<QTextLayout>(text, font));
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine(), ++rows)
            line.setLineWidth(area.width());
        layout.endLayout();
    }
    if (rows > 1 && closest < step) {
        const qreal room = (area.height() - metrics.ascent - metrics.descender) / (rows - 1);
        step = qBound(closest, room, step);
    }
    int row = 0;
    for (const auto& layout : layouts)
        for (int i = 0; i < layout->lineCount(); ++i, ++row) {
            QTextLine line = layout->lineAt(i);
            line.setPosition(QPointF(0, row * step + metrics.ascent - line.ascent()));
        }
    qreal top = area.top();
    if (how.middle && rows > 0)
        top += (area.height() - ((rows - 1) * step + metrics.ascent + metrics.descent)) / 2;
    for (const auto& layout : layouts)
        layout->draw(&painter, QPointF(area.left(), top));
}

} // namespace forms
