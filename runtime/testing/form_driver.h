#pragma once
// A form driven as a person drives it, for the tests of every room: controls found by
// their table names, clicks that land on the window where the control stands (so a
// control lying over another is what gets the click), and keys of any alphabet.
#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QListWidget;

namespace forms::testing {

template <class T = QWidget>
T* control(const QWidget* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(form->objectName()));
    return found;
}

// The control a click at this place of the form reaches.
template <class T>
T* controlAt(QWidget* form, QPoint place)
{
    QWidget* hit = form->childAt(place);
    while (hit && !qobject_cast<T*>(hit) && hit->parentWidget() != form)
        hit = hit->parentWidget();
    return qobject_cast<T*>(hit);
}

// The middle of a control, in the coordinates of the form that holds it.
QPoint middleOf(const QWidget* control);

// Clicks the form's window at a point of its client area: whatever lies on top there gets it.
void clickAt(QWidget* form, QPoint point);

// Clicks the form where this point of the control stands; false, naming what covers it,
// if the click would reach another control.
[[nodiscard]] bool clickInside(QWidget* control, QPoint inControl);

// A click at the middle of the control.
[[nodiscard]] bool click(QWidget* control);
[[nodiscard]] bool click(const QWidget* form, const QString& name);

// Scrolls the list to the item, as a person would, and clicks it.
[[nodiscard]] bool choose(QListWidget* list, const QString& text);

// Types the text into the control itself, key by key: a plain character with its key, any
// other (Cyrillic, or one beyond the first 65536, two UTF-16 units) with its text alone.
void typeText(QWidget* control, const QString& text);

// Types at the form's window: the keys reach whichever control has the focus.
void pressKeys(QWidget* form, const QString& text);
void pressKey(QWidget* form, Qt::Key key);

// Clicks the box and types the text, as a person does.
[[nodiscard]] bool typeInto(QWidget* box, const QString& text);

// The form active, so that keys typed at it reach its focused control.
[[nodiscard]] bool activate(QWidget* form);

QString focusedName();

// The names of the controls the focus visits, from where it stands, pressing Tab after each.
QStringList tabWalk(QWidget* window, int steps);

// The form as it looks, at its own client size; kept as PNG when GRAB_DIR is set.
QImage grabbed(QWidget* form, const QString& name);

} // namespace forms::testing
