#pragma once
// Borlenda's sheet for a test: shown and active, so that keys reach its focused control,
// with its controls found by name and its three result boxes read together.
#include "multiplication_sheet.h"

#include <forms/picture_box.h>
#include <forms/text_box.h>
#include <testing/form_driver.h>

using namespace forms::testing;

class SheetDriver {
public:
    trainer::Form6 form;

    SheetDriver()
    {
        form.showForm();
        if (!activate(&form))
            qFatal("the sheet did not become active");
    }

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return forms::testing::control<T>(&form, name);
    }

    QString text(const QString& box) const { return control<forms::TextBox>(box)->text(); }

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
