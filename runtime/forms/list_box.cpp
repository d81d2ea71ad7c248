#include "list_box.h"

#include "program.h"

namespace forms {

ListBox::ListBox(QWidget* parent, const QString& name, const QStringList& items)
{
    this->name(parent, name);
    addItems(items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
}

QString ListBox::text() const
{
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

void ListBox::clearChoice()
{
    const QSignalBlocker quiet(this);
    clearSelection();
    setCurrentRow(-1);
    viewport()->update();
}

ListBox& ListBox::onClick(std::function<void()> handler)
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this, handler = std::move(handler)] {
        if (!text().isEmpty())
            handle(handler);
    });
    return *this;
}

} // namespace forms
