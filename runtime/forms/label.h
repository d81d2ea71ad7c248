#pragma once
#include "control.h"

#include <QFrame>

namespace forms {

// Transparent unless given a back colour; the text starts at the top and wraps at blanks
// within the width, keeping every run of blanks. Lines follow one another at the font's
// typographic line distance, as on the platform the forms were laid out on; a label too
// short for a second line keeps its caption on one.
// It draws its caption itself: a form holds dozens of labels, and a label that lays out
// its text only when it paints costs nothing at construction.
class Label : public QFrame, public Control<Label> {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    Label& centred();
    Label& bordered(); // a fixed single border
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QString text() const { return caption_; }
    Qt::Alignment alignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

} // namespace forms
