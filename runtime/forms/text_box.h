#pragma once
#include "control.h"

#include <QLineEdit>

namespace forms {

// One line, no length limit.
class TextBox : public QLineEdit, public Control<TextBox> {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name);
    TextBox& centred();
};

} // namespace forms
