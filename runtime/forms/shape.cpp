/*
 * Draws rectangles, circles and straight lines as widgets that take neither mouse nor focus. The
 * setters store colours and widths and ask for a repaint; a Line also fixes its geometry once, in
 * its constructor.
 */
#include "shape.h"

#include <QPainter>

namespace forms {

Shape::Shape(QWidget* parent, const QString& name, Kind kind) : kind_(kind)
{
    this->name(parent, name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

Shape& Shape::fill(quint32 code)
{
    fill_ = forms::color(code);
    update();
    return *this;
}

Shape& Shape::border(quint32 code, int widthPixels)
{
    border_ = forms::color(code);
    borderWidth_ = widthPixels;
    update();
    return *this;
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kind_ == Circle);
    // The pen is centred on the outline, so the area shrinks by half its width: a border of 3 in a
    // width of 100 runs from 1.5 to 98.5 and fills the edge exactly.
    const qreal half = borderWidth_ / 2.0;
    const QRectF area = QRectF(rect()).adjusted(half, half, -half, -half);
    painter.setPen(QPen(border_, borderWidth_));
    painter.setBrush(fill_);
    if (kind_ == Circle) {
        const qreal side = qMin(area.width(), area.height());
        painter.drawEllipse(QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side));
    } else {
        painter.drawRect(area);
    }
}

Line::Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, int widthPixels)
    : QWidget(parent), width_(widthPixels)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QPoint a(px(x1), px(y1)), b(px(x2), px(y2));
    // Padded by the pen width, as a level or upright line would have no room otherwise. In pixels,
    // (10,20) to (50,20) with width 1 puts the box at (9,19) and the ends at (1,1) and (41,1)
    // inside it.
    const QRect box = QRect(a, b).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(box);
    from_ = a - box.topLeft();
    to_ = b - box.topLeft();
}

Line& Line::color(quint32 code)
{
    color_ = forms::color(code);
    update();
    return *this;
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from_, to_);
}

} // namespace forms

#include "moc_shape.cpp"
