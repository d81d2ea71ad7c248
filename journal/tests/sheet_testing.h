#pragma once
// What the tests of the two test sheets share: opening a sheet from the menu, the right
// answers as a pupil would work them out from the captions, and typing answers in.
#include "form_testing.h"
#include "main_menu.h"
#include "program_forms.h"
#include "test_sheet.h"

#include <forms/command_button.h>
#include <forms/label.h>
#include <forms/text_box.h>

namespace journal::testing {

// As the pupil opens it: "Задание 1" or "Задание 2" clicked on the menu.
inline TestSheet& openedSheet(Forms& forms, int test)
{
    if (!forms.menu().isVisible())
        forms.menu().showForm();
    if (!click(control<forms::CommandButton>(&forms.menu(), test == 1 ? "Command3" : "Command4")))
        qFatal("the menu button is covered");
    return test == 1 ? forms.test1Sheet() : forms.test2Sheet();
}

inline forms::TextBox* answerBox(QWidget* form, int n)
{
    return control<forms::TextBox>(form, QStringLiteral("Text%1").arg(n));
}

// The problem caption of an answer box: the nearest caption-sized label to its left, at its height.
inline forms::Label* captionBeside(QWidget* form, forms::TextBox* box)
{
    forms::Label* caption = nullptr;
    for (forms::Label* label : form->findChildren<forms::Label*>())
        if (label->y() == box->y() && label->size() == QSize(89, 33) && label->geometry().right() < box->x() &&
            (!caption || label->x() > caption->x()))
            caption = label;
    return caption;
}

// The products of the 15 problems as the captions show them ("4 х 6 =").
inline QStringList rightAnswers(QWidget* form)
{
    QStringList answers;
    for (int n = 1; n <= 15; ++n) {
        const QString caption = captionBeside(form, answerBox(form, n))->caption();
        answers << QString::number(caption.section(' ', 0, 0).toInt() * caption.section(' ', 2, 2).toInt());
    }
    return answers;
}

// Clicks each box and types its answer; an empty answer leaves the box as it is.
[[nodiscard]] inline bool typeAnswers(QWidget* form, const QStringList& answers)
{
    for (int n = 1; n <= answers.size(); ++n) {
        if (answers[n - 1].isEmpty())
            continue;
        if (!click(answerBox(form, n)))
            return false;
        typeText(answerBox(form, n), answers[n - 1]);
    }
    return true;
}

} // namespace journal::testing
