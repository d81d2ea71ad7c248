#include "spaced_label.h"

#include <QPainter>
#include <QTextLayout>

namespace journal {

SpacedLabel::SpacedLabel(QWidget* parent, const QString& name, const QString& caption, int lineTwips)
    : Label(parent, name, caption), linePixels_(forms::px(lineTwips))
{
}

void SpacedLabel::paintEvent(QPaintEvent*)
{
    // Blanks at the very end stand on the last line and would push a centred last
    // number off its column; where a line wraps, its blanks take no room already.
    QString shown = text();
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    QTextLayout layout(shown, font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int top = 0;; top += linePixels_) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        line.setPosition(QPointF(0, top));
    }
    layout.endLayout();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // The first baseline where the form's font puts it, as every label of the runtime does.
    layout.draw(&painter, QPointF(0, -forms::ascentExcess(font())));
}

} // namespace journal
