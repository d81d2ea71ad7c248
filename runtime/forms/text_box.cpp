#include "text_box.h"

#include <limits>

namespace forms {

TextBox::TextBox(QWidget* parent, const QString& name)
{
    this->name(parent, name);
    // Qt's default of 32,767 characters would cut a longer name as it loads, and the next
    // save would write it back cut.
    setMaxLength(std::numeric_limits<int>::max());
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
