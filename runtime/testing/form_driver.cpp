// Compiled once for every test, so that each test compiles only its own code.
#include "form_driver.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWindow>

namespace forms::testing {

// For a control 100 pixels wide and 40 high the centre is (49, 19), because QRect counts its right
// and bottom edges as the last pixels inside; mapTo then adds the offsets of the parents up to the
// window.
QPoint middleOf(const QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }

void clickAt(QWidget* form, QPoint point)
{
    // The click goes to the native window, so Qt itself picks the widget under the point. The
    // window handle exists only once the window has been created, so the form must be shown first.
    QTest::mouseClick(form->window()->windowHandle(), Qt::LeftButton, {}, point);
}

bool clickInside(QWidget* control, QPoint inControl)
{
    QWidget* form = control->window();
    const QPoint onForm = control->mapTo(form, inControl);
    QWidget* there = form->childAt(onForm);
    // A child of the control counts as the control, since it belongs to what was aimed at. Where
    // no child lies at the point, childAt gives null, isAncestorOf is false for it, and the click
    // is refused.
    if (there != control && !control->isAncestorOf(there)) {
        qWarning("%s is covered by %s", qPrintable(control->objectName()),
                 there ? qPrintable(there->objectName()) : "nothing");
        return false;
    }
    clickAt(form, onForm);
    return true;
}

bool click(QWidget* control) { return clickInside(control, control->rect().center()); }
bool click(const QWidget* form, const QString& name) { return click(control(form, name)); }

bool choose(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    // The text must name exactly one item: a missing or a repeated entry gives false with no click
    // made.
    if (items.size() != 1)
        return false;
    // Scrolling comes first, because visualItemRect gives the item's place in the viewport as it
    // is scrolled at that moment.
    list->scrollToItem(items.first());
    return clickInside(list->viewport(), list->visualItemRect(items.first()).center());
}

namespace {
// A template, because the same loop serves a widget (typeText) and a window (pressKeys).
template <class Receiver>
void keysFor(Receiver* receiver, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        // A character beyond the first 65536 is taken as one step of two units, so that its halves
        // are not sent as two keys; a high surrogate at the very end goes alone.
        const qsizetype length = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (ch.unicode() < 0x80)
            QTest::keyClick(receiver, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, receiver, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length;
    }
}
} // namespace

void typeText(QWidget* control, const QString& text) { keysFor(control, text); }

void pressKeys(QWidget* form, const QString& text) { keysFor(form->window()->windowHandle(), text); }
void pressKey(QWidget* form, Qt::Key key) { QTest::keyClick(form->window()->windowHandle(), key); }

bool typeInto(QWidget* box, const QString& text)
{
    // The click gives the box the focus that pressKeys relies on; if the box is covered, nothing
    // is typed.
    if (!click(box))
        return false;
    pressKeys(box, text);
    return true;
}

bool activate(QWidget* form)
{
    QApplication::setActiveWindow(form);
    // Activation arrives as an event from the window system, so the result is known only after
    // waiting for it.
    return QTest::qWaitForWindowActive(form);
}

QString focusedName()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

QStringList tabWalk(QWidget* window, int steps)
{
    if (!activate(window))
        return {"<the window never became active>"};
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        // The name is taken before Tab is pressed: 3 steps give the starting control and the two
        // after it, and leave the focus one further on.
        visited << focusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visited;
}

QImage grabbed(QWidget* form, const QString& name)
{
    const QImage shot = form->grab().toImage();
    if (const QString out = qEnvironmentVariable("GRAB_DIR"); !out.isEmpty())
        shot.save(out + "/" + name + ".png");
    return shot;
}

} // namespace forms::testing
