/*
 * Paints a panel that takes no focus and whose background is the palette's Window colour once
 * back() has set it.
 */
#include "frame.h"

#include "edges.h"

#include <QPainter>

namespace forms {

Frame::Frame(QWidget* parent, const QString& name, Edge edge) : edge_(edge)
{
    this->name(parent, name);
    setFocusPolicy(Qt::NoFocus);
}

Frame& Frame::back(quint32 code)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color(code));
    setPalette(palette);
    setAutoFillBackground(true);
    return *this;
}

void Frame::paintEvent(QPaintEvent*)
{
    // QFrame's own painting is not called, so no frame style shows.
    if (edge_ == Etched) {
        QPainter painter(this);
        drawEdge(painter, rect(), EdgeKind::Etched);
    }
}

} // namespace forms

#include "moc_frame.cpp"
