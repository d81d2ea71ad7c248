#include "frame.h"

namespace forms {

Frame::Frame(QWidget* parent, const QString& name, Edge edge)
{
    this->name(parent, name);
    setFrameStyle(edge == Etched ? QFrame::Box | QFrame::Sunken : QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace forms
