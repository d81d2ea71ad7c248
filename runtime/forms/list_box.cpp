#include "list_box.h"

#include "edges.h"
#include "program.h"

#include <QKeyEvent>
#include <QPainter>

namespace forms {

ListBox::ListBox(QWidget* parent, const QString& name, const QStringList& items)
{
    this->name(parent, name);
    addItems(items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // A frame as wide as the edge in any style, which the edge then covers.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(edgeWidth);
    dropCurrentUnlessChosen();
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = selectedItems();
        if (!chosen.isEmpty())
            scrollToItem(chosen.first());
    });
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
    dropCurrentUnlessChosen();
    scrollToTop();
    viewport()->update();
}

// Qt makes the first item current when the list takes the focus, and the keys then move
// from there: Down would choose the second item and Space the first, out of sight.
void ListBox::dropCurrentUnlessChosen()
{
    if (selectedItems().isEmpty())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

bool ListBox::event(QEvent* event)
{
    const bool handled = QListWidget::event(event);
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        drawEdge(painter, rect(), EdgeKind::Sunken);
    }
    return handled;
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    dropCurrentUnlessChosen();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (selectedItems().isEmpty() && count() > 0 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Home:
            setCurrentRow(0);
            return;
        case Qt::Key_End:
            setCurrentRow(count() - 1);
            return;
        default:
            break;
        }
    }
    QListWidget::keyPressEvent(event);
}

ListBox& ListBox::onClick(std::function<void()> handler)
{
    connect(this, &QListWidget::itemSelectionChanged, this, [this, handler = std::move(handler)] {
        if (!text().isEmpty())
            handle(handler, this);
    });
    return *this;
}

} // namespace forms

#include "moc_list_box.cpp"
