#pragma once
#include "control.h"

#include <QFrame>

namespace forms {

// Transparent unless given a back colour; the text starts at the top and wraps at blanks
// within the width, keeping every run of blanks, laid out as every multi-line text of the
// runtime is; a label too short for a second line keeps its caption on one.
// It draws its caption itself: a form holds dozens of labels, and a label that lays out
// its text only when it paints costs nothing at construction.
class Label : public QFrame, public Control<Label> {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption = {});
    Label& centred();
    Label& bordered(); // a fixed single border
    // Lines this far apart, whatever the font's own line distance.
    Label& lineStep(int twips);
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    QString text() const { return caption_; }
    Qt::Alignment alignment() const { return alignment_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
    int lineStep_ = 0; // pixels; 0 for the font's own
};

} // namespace forms
