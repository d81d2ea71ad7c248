#pragma once
#include "control.h"

#include <QListWidget>
#include <functional>

namespace forms {

// A list of one choice. Its text is the chosen item, or the empty text if none. With
// nothing chosen it has no current item either: Down or Home chooses the first item, End
// the last, and Space chooses nothing. A chosen item is always scrolled into view.
class ListBox : public QListWidget, public Control<ListBox> {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name, const QStringList& items);
    QString text() const;
    // Back to nothing chosen, the list at its top, as it starts.
    void clearChoice();
    // Runs, through the event boundary, whenever the pupil chooses an item.
    ListBox& onClick(std::function<void()> handler);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dropCurrentUnlessChosen();
};

} // namespace forms
