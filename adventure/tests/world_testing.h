#pragma once
// What the tests of Zelmorin's forms share: finding a control by its name, clicking a
// place of a form as the pupil would (the window decides which control is hit there),
// and keeping a grab of a form.
#include <forms/forms.h>

#include <QtTest>

namespace worldtesting {

template <class T = QWidget>
T* control(QWidget* form, const char* name)
{
    T* found = form->findChild<T*>(QString::fromUtf8(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// A point of the form, given in twips as the form tables give places.
inline QPoint twips(int x, int y) { return {forms::px(x), forms::px(y)}; }

// Clicks the form's window at a point of its client area; the click lands on whatever
// control lies on top there.
inline void clickAt(QWidget* form, QPoint point)
{
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, point);
}

// The middle of a control, in the coordinates of the form that holds it.
inline QPoint middleOf(QWidget* control) { return control->mapTo(control->window(), control->rect().center()); }

inline void clickOn(QWidget* control) { clickAt(control->window(), middleOf(control)); }

// Types the text key by key into the control, letters of any alphabet included.
inline void typeInto(QWidget* control, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Lets the pupil type into the focused control of the form.
inline void activate(QWidget* form)
{
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// The form as it looks, at its own client size; kept as PNG when GRAB_DIR is set.
inline QImage grabbed(QWidget* form, const QString& name)
{
    const QImage shot = form->grab().toImage();
    if (const QString out = qEnvironmentVariable("GRAB_DIR"); !out.isEmpty())
        shot.save(out + "/" + name + ".png");
    return shot;
}

// The form once maximized on the screen, so the back colour shows beyond the picture.
inline QImage maximizedGrab(QWidget* form, const QString& name)
{
    [&] { QTRY_VERIFY(form->width() > form->normalGeometry().width()); }();
    return grabbed(form, name);
}

} // namespace worldtesting
