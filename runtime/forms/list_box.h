#pragma once
#include "control.h"

#include <QListWidget>
#include <functional>

namespace forms {

// A list of one choice. Its text is the chosen item, or the empty text if none.
class ListBox : public QListWidget, public Control<ListBox> {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name, const QStringList& items);
    QString text() const;
    void clearChoice();
    // Runs, through the event boundary, whenever the pupil chooses an item.
    ListBox& onClick(std::function<void()> handler);
};

} // namespace forms
