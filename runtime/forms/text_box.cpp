#include "text_box.h"

namespace forms {

TextBox::TextBox(QWidget* parent, const QString& name)
{
    this->name(parent, name);
    setMaxLength(32767);
    setTextMargins(0, 0, 0, 0);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6D, 0x6D, 0x6D));
    setPalette(palette);
}

TextBox& TextBox::centred()
{
    setAlignment(Qt::AlignCenter);
    return *this;
}

} // namespace forms
