#include "label.h"

namespace forms {

Label::Label(QWidget* parent, const QString& name, const QString& caption) : QLabel(caption)
{
    this->name(parent, name);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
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
