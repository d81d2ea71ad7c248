/*
 * Collects printed text in lines_ and draws the whole list anew at each paint, inside the edge;
 * print() and clear() change the list and ask for a repaint.
 */
#include "picture_box.h"

#include "edges.h"
#include "text_lines.h"

#include <QPainter>

namespace forms {

PictureBox::PictureBox(QWidget* parent, const QString& name, Edge edge) : edge_(edge)
{
    this->name(parent, name);
    setFocusPolicy(Qt::StrongFocus);
    back(ButtonFace);
}

void PictureBox::clear()
{
    lines_.clear();
    update();
}

void PictureBox::print(const QString& text)
{
    lines_ << text;
    update();
}

void PictureBox::print(int number) { print(QString::number(number)); }

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int inset = edge_ == Sunken ? edgeWidth : 0;
    if (edge_ == Sunken)
        drawEdge(painter, rect(), EdgeKind::Sunken);
    const QRect area = rect().adjusted(inset, inset, -inset, -inset);
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::WindowText));
    // Neither wrapped nor squeezed together: a line too long or too low is cut off by the clip.
    drawLines(painter, area, lines_, font(), {.wrap = false, .fit = false});
}

} // namespace forms

#include "moc_picture_box.cpp"
