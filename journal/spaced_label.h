#pragma once
#include <forms/label.h>

namespace journal {

// A label whose wrapped lines stand a fixed distance apart, whatever the font's own line
// height: the journal's row numbers line up with the rows 240 twips apart.
class SpacedLabel : public forms::Label {
    Q_OBJECT
public:
    SpacedLabel(QWidget* parent, const QString& name, const QString& caption, int lineTwips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int linePixels_;
};

} // namespace journal
