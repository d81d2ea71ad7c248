#include "frame.h"

namespace forms {

Frame::Frame(QWidget* parent, const QString& name, Edge edge)
{
    this->name(parent, name);
    setFrameStyle(edge == Etched ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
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

} // namespace forms
