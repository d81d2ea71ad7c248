#pragma once
#include "control.h"

#include <QLineEdit>

namespace forms {

// One line, no length limit, in a sunken edge. Disabled, it keeps its back colour and
// greys its text, so that what it shows stays legible.
class TextBox : public QLineEdit, public Control<TextBox> {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name);
    TextBox& centred();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace forms
