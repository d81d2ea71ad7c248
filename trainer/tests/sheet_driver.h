#pragma once
// Drives Borlenda's sheet as a pupil does: clicks land on the window at a control's place
// (so a control lying over another is what gets the click), keys go to the window.
#include "multiplication_sheet.h"

#include <QApplication>
#include <QtTest>

class SheetDriver {
public:
    trainer::Form6 form;

    SheetDriver()
    {
        form.showForm();
        QApplication::setActiveWindow(&form);
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the sheet did not become active");
    }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        T* found = form.findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    void click(const QString& name)
    {
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, control(name)->geometry().center());
    }

    void key(Qt::Key key) { QTest::keyClick(form.windowHandle(), key); }

    void typeKeys(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(form.windowHandle(), c.toLatin1());
    }

    void type(const QString& box, const QString& text)
    {
        click(box);
        typeKeys(text);
    }

    QString text(const QString& box) const { return control<forms::TextBox>(box)->text(); }
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // What the error box, the mark box and the message area show, in that order.
    QList<QStringList> results() const
    {
        return {control<forms::PictureBox>("Picture1")->printed(), control<forms::PictureBox>("Picture2")->printed(),
                control<forms::PictureBox>("Picture3")->printed()};
    }
};

// The results of one check: one line in each box.
inline QList<QStringList> printedOnce(int errors, const QString& mark, const QString& message)
{
    return {{QString::number(errors)}, {mark}, {message}};
}

inline const QList<QStringList> blankResults{{}, {}, {}};
