#pragma once
#include "control.h"

#include <QFrame>

namespace forms {

// A panel that holds controls; places inside it are relative to it.
class Frame : public QFrame, public Control<Frame> {
    Q_OBJECT
public:
    enum Edge { Etched, NoBorder };
    Frame(QWidget* parent, const QString& name, Edge edge = NoBorder);

    // The frame's own colour only: the text boxes and buttons in it keep theirs.
    Frame& back(quint32 code);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
};

} // namespace forms
