#pragma once
#include "control.h"

#include <QLabel>

namespace forms {

// Transparent unless given a back colour; the text starts at the top and wraps at blanks
// within the width, keeping every run of blanks. Lines follow one another at the font's
// typographic line distance, as on the platform the forms were laid out on; a label too
// short for a second line keeps its caption on one.
class Label : public QLabel, public Control<Label> {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    Label& centred();
    Label& bordered(); // a fixed single border
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace forms
