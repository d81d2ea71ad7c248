#include "text_box.h"

namespace forms {

TextBox::TextBox(QWidget* parent, const QString& name)
{
    this->name(parent, name);
    setMaxLength(32767);
    setTextMargins(0, 0, 0, 0);
}

TextBox& TextBox::centred()
{
    setAlignment(Qt::AlignCenter);
    return *this;
}

} // namespace forms
