#pragma once
// A form driven as a person drives it, for the tests of every room: controls found by
// their table names, clicks that land on the window where the control stands (so a
// control lying over another is what gets the click), and keys of any alphabet.
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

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
inline QPoint middleOf(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }

// Clicks the form's window at a point of its client area: whatever lies on top there gets it.
inline void clickAt(QWidget* form, QPoint point)
{
    QTest::mouseClick(form->window()->windowHandle(), Qt::LeftButton, {}, point);
}

// Clicks the form where this point of the control stands; false, naming what covers it,
// if the click would reach another control.
[[nodiscard]] inline bool clickInside(QWidget* control, QPoint inControl)
{
    QWidget* form = control->window();
    const QPoint onForm = control->mapTo(form, inControl);
    QWidget* there = form->childAt(onForm);
    if (there != control && !control->isAncestorOf(there)) {
        qWarning("%s is covered by %s", qPrintable(control->objectName()),
                 there ? qPrintable(there->objectName()) : "nothing");
        return false;
    }
    clickAt(form, onForm);
    return true;
}

// A click at the middle of the control.
[[nodiscard]] inline bool click(QWidget* control) { return clickInside(control, control->rect().center()); }
[[nodiscard]] inline bool click(const QWidget* form, const QString& name) { return click(control(form, name)); }

// Scrolls the list to the item, as a person would, and clicks it.
[[nodiscard]] inline bool choose(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    if (items.size() != 1)
        return false;
    list->scrollToItem(items.first());
    return clickInside(list->viewport(), list->visualItemRect(items.first()).center());
}

namespace detail {
// One key press and release for each character: a plain one with its key, any other
// (Cyrillic, or one beyond the first 65536, two UTF-16 units) with its text alone.
template <class Receiver>
void keysFor(Receiver* receiver, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        const qsizetype length = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (ch.unicode() < 0x80)
            QTest::keyClick(receiver, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, receiver, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length;
    }
}
} // namespace detail

// Types the text into the control itself, key by key.
inline void typeText(QWidget* control, const QString& text) { detail::keysFor(control, text); }

// Types at the form's window: the keys reach whichever control has the focus.
inline void pressKeys(QWidget* form, const QString& text) { detail::keysFor(form->window()->windowHandle(), text); }
inline void pressKey(QWidget* form, Qt::Key key) { QTest::keyClick(form->window()->windowHandle(), key); }

// Clicks the box and types the text, as a person does.
[[nodiscard]] inline bool typeInto(QWidget* box, const QString& text)
{
    if (!click(box))
        return false;
    pressKeys(box, text);
    return true;
}

// The form active, so that keys typed at it reach its focused control.
[[nodiscard]] inline bool activate(QWidget* form)
{
    QApplication::setActiveWindow(form);
    return QTest::qWaitForWindowActive(form);
}

inline QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The names of the controls the focus visits, from where it stands, pressing Tab after each.
inline QStringList tabWalk(QWidget* window, int steps)
{
    if (!activate(window))
        return {"<the window never became active>"};
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visited;
}

// The form as it looks, at its own client size; kept as PNG when GRAB_DIR is set.
inline QImage grabbed(QWidget* form, const QString& name)
{
    const QImage shot = form->grab().toImage();
    if (const QString out = qEnvironmentVariable("GRAB_DIR"); !out.isEmpty())
        shot.save(out + "/" + name + ".png");
    return shot;
}

} // namespace forms::testing
