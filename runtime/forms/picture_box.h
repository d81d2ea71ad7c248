#pragma once
#include "control.h"

#include <QStringList>
#include <QWidget>

namespace forms {

// A box that values are printed into, one a line from the top left, in the box's own
// font and fore colour. What was printed stays until the box is cleared.
class PictureBox : public QWidget, public Control<PictureBox> {
    Q_OBJECT
public:
    enum Edge { Sunken, NoBorder };
    PictureBox(QWidget* parent, const QString& name, Edge edge = Sunken);
    void clear();
    void print(const QString& text);
    void print(int number);
    QStringList printed() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Edge edge_;
    QStringList lines_;
};

} // namespace forms
