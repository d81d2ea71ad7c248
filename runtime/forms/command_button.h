#pragma once
#include "control.h"

#include <QAbstractButton>
#include <QImage>
#include <functional>

namespace forms {

// A command button in graphical style: its back colour, a raised 3-D edge, the caption
// centred and wrapped, and an optional picture centred behind the caption.
class CommandButton : public QAbstractButton, public Control<CommandButton> {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption);
    CommandButton& picture(const QString& pictureName);
    // The handler runs through the event boundary.
    CommandButton& onClick(std::function<void()> handler);
    QString caption() const { return text(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage picture_;
};

} // namespace forms
