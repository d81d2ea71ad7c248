#pragma once
// What the tests of Zelmorin's forms share beyond the runtime's driver: places given in
// twips, and the grab of a form once maximized on the classroom's screen.
#include <forms/units.h>
#include <testing/form_driver.h>

#include <QTest>

namespace worldtesting {

using namespace forms::testing;

// A point of the form, given in twips as the form tables give places.
inline QPoint twips(int x, int y) { return {forms::px(x), forms::px(y)}; }

// The form once maximized on the screen, so the back colour shows beyond the picture.
inline QImage maximizedGrab(QWidget* form, const QString& name)
{
    [&] { QTRY_VERIFY(form->width() > form->normalGeometry().width()); }();
    return grabbed(form, name);
}

} // namespace worldtesting
