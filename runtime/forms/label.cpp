/*
 * Keeps the caption, alignment and line step as plain values and lays the text out through
 * drawLines() at each paint; changing one of them asks for a repaint.
 */
#include "label.h"

#include "text_lines.h"

#include <QPainter>

namespace forms {


Label::Label(QWidget* parent, const QString& name, const QString& caption) : caption_(caption)
{
    this->name(parent, name);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

Label& Label::centred()
{
    alignment_ = Qt::AlignHCenter | Qt::AlignTop;
    update();
    return *this;
}

Label& Label::lineStep(int twips)
{
    lineStep_ = px(twips);
    update();
    return *this;
}

Label& Label::bordered()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    return *this;
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    // The area inside the frame: a bordered label of 100 by 20 pixels leaves 98 by 18 for its
    // text.
    const QRect area = contentsRect();
    painter.setClipRect(area);

    painter.setPen(palette().color(QPalette::WindowText));
    drawLines(painter, area, {caption_}, font(), {.alignment = alignment_, .step = lineStep_});
}

} // namespace forms

#include "moc_label.cpp"
