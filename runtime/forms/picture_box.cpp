#include "picture_box.h"

#include <QPainter>

namespace forms {

namespace {
constexpr int sunkenEdge = 2;
}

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
    const int inset = edge_ == Sunken ? sunkenEdge : 0;
    if (edge_ == Sunken) {
        const QRect r = rect().adjusted(0, 0, -1, -1);
        painter.setPen(QColor(0xA0, 0xA0, 0xA0));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(Qt::white);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        const QRect in = r.adjusted(1, 1, -1, -1);
        painter.setPen(QColor(0x69, 0x69, 0x69));
        painter.drawLine(in.topLeft(), in.topRight());
        painter.drawLine(in.topLeft(), in.bottomLeft());
        painter.setPen(QColor(0xE3, 0xE3, 0xE3));
        painter.drawLine(in.bottomLeft(), in.bottomRight());
        painter.drawLine(in.topRight(), in.bottomRight());
    }
    const QRect area = rect().adjusted(inset, inset, -inset, -inset);
    painter.setClipRect(area);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int top = area.top() - ascentExcess(font());
    for (const QString& line : lines_) {
        painter.drawText(area.left(), top + metrics.ascent(), line);
        top += metrics.height();
    }
}

} // namespace forms
