/*
 * Colours a widget through its palette, setting three roles at once because widgets differ in
 * which one they paint with.
 */
#include "control.h"

namespace forms {

void setBackColor(QWidget* control, quint32 code)
{
    // Changing a copy of the present palette keeps the colours setForeColor has set.
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color(code));
    palette.setColor(QPalette::Base, color(code));
    palette.setColor(QPalette::Button, color(code));
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void setForeColor(QWidget* control, quint32 code)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, color(code));
    palette.setColor(QPalette::Text, color(code));
    palette.setColor(QPalette::ButtonText, color(code));
    control->setPalette(palette);
}

} // namespace forms
