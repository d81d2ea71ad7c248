#include "text_box.h"

#include "edges.h"

#include <QPainter>
#include <limits>

namespace forms {

TextBox::TextBox(QWidget* parent, const QString& name)
{
    this->name(parent, name);
    // Qt's default of 32,767 characters would cut a longer name as it loads, and the next
    // save would write it back cut.
    setMaxLength(std::numeric_limits<int>::max());
    // The edge is the runtime's, in the system's 3-D colours; the text keeps its place
    // inside it, where the style's own frame would have put it.
    setFrame(false);
    setTextMargins(edgeWidth, edgeWidth, edgeWidth, edgeWidth);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, color(GrayText));
    setPalette(palette);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawEdge(painter, rect(), EdgeKind::Sunken);
}

TextBox& TextBox::centred()
{
    setAlignment(Qt::AlignCenter);
    return *this;
}

} // namespace forms

#include "moc_text_box.cpp"
