#include "label.h"

#include <QPainter>

namespace forms {

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption)
{
    this->name(parent, name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect area = contentsRect().adjusted(0, -ascentExcess(font()), 0, 0);
    painter.drawText(area, int(alignment()) | Qt::TextWordWrap, text());
}

Label& Label::centred()
{
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return *this;
}

Label& Label::bordered()
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    return *this;
}

} // namespace forms
