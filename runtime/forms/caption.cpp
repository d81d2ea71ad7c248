#include "caption.h"

#include "units.h"

#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

namespace forms {

namespace {

struct LineMetrics {
    qreal ascent;  // from a line's top to its baseline
    qreal descent; // from the baseline to the line's bottom
    qreal step;    // from one line's top to the next
};

qint16 bigEndian16(const QByteArray& table, int at)
{
    return qint16((quint8(table[at]) << 8) | quint8(table[at + 1]));
}

// The first baseline where the forms' fonts put it; the distance between lines from the
// font's own horizontal header. Qt spaces lines by the larger Windows metrics, which the
// stand-in fonts inflate to make room for their accents: C059 would give a line half as
// tall again as the Century Schoolbook the forms were made for.
LineMetrics measureLines(const QFont& font)
{
    const QFontMetricsF metrics(font);
    LineMetrics result{metrics.ascent() - ascentExcess(font), metrics.descent(), metrics.height()};
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray header = raw.fontTable("hhea");
    if (header.size() >= 10 && raw.unitsPerEm() > 0) {
        const qreal scale = raw.pixelSize() / raw.unitsPerEm();
        const qreal ascender = bigEndian16(header, 4) * scale, descender = -bigEndian16(header, 6) * scale;
        const qreal step = ascender + descender + bigEndian16(header, 8) * scale;
        if (ascender > 0 && step < result.step)
            result.step = step;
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

void drawCaption(QPainter& painter, const QRect& area, const QString& text, const QFont& font,
                 Qt::Alignment alignment, CaptionPlace place)
{
    const LineMetrics metrics = lineMetrics(font);
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    // An area with no room for a second line keeps the caption on the one it has, rather
    // than wrap the end of it out of sight over a fraction of a pixel: the forms were laid
    // out with glyph advances a little different from this platform's.
    const bool secondLineShows = area.height() >= metrics.step + metrics.ascent;
    option.setWrapMode(secondLineShows ? QTextOption::WordWrap : QTextOption::NoWrap);
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    layout.beginLayout();
    int rows = 0;
    for (;; ++rows) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, rows * metrics.step + metrics.ascent - line.ascent()));
    }
    layout.endLayout();
    qreal top = area.top();
    if (place == CaptionPlace::Middle && rows > 0)
        top += (area.height() - ((rows - 1) * metrics.step + metrics.ascent + metrics.descent)) / 2;
    layout.draw(&painter, QPointF(area.left(), top));
}

} // namespace forms
