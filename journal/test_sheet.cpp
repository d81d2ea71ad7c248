/*
 * Builds a multiplication test from a SheetRecord and runs it: a pupil picks a number, fills in
 * the answers, and check() counts the errors, shows the mark and stores it. The constructor lays
 * out the controls from the record, and the other methods work through the pointers it keeps.
 * Control comes from the menu through openFromMenu(), which resets the sheet, and goes back
 * through backToMenu(), which hides it. The pupil at work is not stored but read from the list
 * when needed.
 */
#include "test_sheet.h"

#include "main_menu.h"
#include "program_forms.h"

#include <forms/command_button.h>
#include <forms/dialogs.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/list_box.h>
#include <forms/picture_box.h>
#include <forms/shape.h>
#include <forms/text_box.h>

#include <answer_sheet.h>

#include <algorithm>
#include <vector>

namespace journal {

using namespace forms;

namespace {

FormStyle sheetStyle(const SheetRecord& r)
{
    return {
        .caption = r.caption,
        .left = r.window.left, .top = r.window.top, .width = r.window.width, .height = r.window.height,
        .backColor = r.backColor,
        .icon = QStringLiteral("waving-gnome"),
        .font = r.formFont,
    };
}

// at() hands back the control itself, so a caller can chain colour and font onto the result and
// take its address for a member.
template <class C>
C& placed(C* control, const Place& p)
{
    return control->at(p.left, p.top, p.width, p.height);
}

QStringList pupilNumbers()
{
    QStringList numbers;
    for (int n = 1; n <= pupilCount; ++n)
        numbers << QString::number(n);
    return numbers;
}

// The sign is the Cyrillic letter "х", not the Latin x.
QString problemCaption(const Problem& p) { return QStringLiteral("%1 \u0445 %2 =").arg(p.first).arg(p.second); }

} // namespace

// The base class is built before record_ is set, so its style comes from the parameter. Both
// references are kept, so the Forms object and the record must outlive the sheet.
TestSheet::TestSheet(Forms& forms, const SheetRecord& record)
    : Form(sheetStyle(record)), forms_(forms), record_(record)
{
    setObjectName(QString::fromUtf8(record.formName));
    const SheetRecord& r = record;
    const Font nameRow = schoolbook(15.75, BoldItalic);

    // The pictures lie under every other control.
    placed(new Image(this, r.leftPicture.control, r.leftPicture.picture, Image::Stretch), r.leftPicture.place);
    placed(new Image(this, r.rightPicture.control, r.rightPicture.picture, Image::Stretch), r.rightPicture.place);

    list_ = &placed(new ListBox(this, "List1", pupilNumbers()), r.list).back(0x00FFFFFF).textFont(nameRow);
    placed(new Label(this, "Label2(0)", QStringLiteral("Выбери свой номер:")), r.choosePrompt).textFont(nameRow);
    placed(new Label(this, "Label4", QStringLiteral("Работу выполняет")), r.doneBy).textFont(nameRow);
    name_ = &placed(new Label(this, "Label3(0)"), r.pupilName).centred().textFont(nameRow);
    new Line(this, "Line1", r.lineFromX, r.lineFromY, r.lineToX, r.lineToY, 2);
    placed(new Label(this, "Найди", QStringLiteral("Kestavol")), r.heading).fore(0x00C00000).textFont(schoolbook(24, BoldItalic));

    for (int i = 0; i < problemCount; ++i) {
        const Problem& p = r.problems[i];
        // Problems fill a column of five before the next begins: i = 7 gives column 1 and row 2,
        // for Text8. The caption size, 1335 by 495 twips, is the 89 by 33 pixels by which
        // captionBeside() in the tests finds a caption.
        const int column = i / 5, top = r.rowTops[i % 5];
        (new Label(this, p.captionControl, problemCaption(p)))->at(r.captionLefts[column], top, 1335, 495).textFont(arial(20.25, Bold));
        answers_[i] = &(new TextBox(this, QStringLiteral("Text%1").arg(i + 1)))->at(r.answerLefts[column], top, 615, 495).centred().back(r.answerBack).textFont(arial(21.75, Bold));
    }

    auto& checkButton = placed(new CommandButton(this, "Command2", QStringLiteral("Проверка")), r.check).back(0x00C0C0FF).textFont(schoolbook(20.25, BoldItalic));
    placed(new Label(this, "Label3(2)", QStringLiteral("Ошибки")), r.errorsLabel).textFont(schoolbook(18, BoldItalic));
    errorBox_ = &placed(new PictureBox(this, "Picture1", PictureBox::Sunken), r.errorBox).back(r.backColor).fore(0x00FF0000).textFont(schoolbook(24, BoldItalic));
    placed(new Label(this, "Label3(1)", QStringLiteral("Отметка")), r.markLabel).textFont(schoolbook(18, BoldItalic));
    markBox_ = &placed(new PictureBox(this, "Picture2", PictureBox::Sunken), r.markBox).back(r.backColor).fore(0x000000FF).textFont(schoolbook(24, BoldItalic));
    praise_ = &placed(new PictureBox(this, "Picture3", PictureBox::NoBorder), r.praise).back(r.backColor).fore(0x000000FF).textFont(schoolbook(26.25, BoldItalic));
    advice_ = &placed(new PictureBox(this, "Picture4", PictureBox::NoBorder), r.advice).back(r.backColor).fore(0x000000FF).textFont(schoolbook(26.25, BoldItalic));
    auto& restartButton = placed(new CommandButton(this, "Command3", QStringLiteral("Сначала")), r.restart).back(0x0080FF80).textFont(schoolbook(20.25, BoldItalic));
    auto& exitButton = placed(new CommandButton(this, "Command1", QStringLiteral("Выход")), r.exit).back(0x00FF8080).textFont(schoolbook(20.25, BoldItalic));

    // From Text1 the order goes to Text15 and down to Text2, so the loop stops before index 0,
    // which is already in the list.
    std::vector<QWidget*> order{list_, praise_, markBox_, errorBox_, &restartButton, &checkButton, &exitButton, answers_[0]};
    for (int i = problemCount - 1; i >= 1; --i)
        order.push_back(answers_[i]);
    order.push_back(advice_);
    if (r.tabOrderReversed)
        std::reverse(order.begin(), order.end());
    setTabOrder(order);

    list_->onClick([this] { choosePupil(); });
    checkButton.onClick([this] { check(); });
    restartButton.onClick([this] { restart(); });
    exitButton.onClick([this] { backToMenu(); });
}

void TestSheet::openFromMenu()
{
    forms_.menu().hideForm();
    showForm();
    reset();
}

// Hides the sheet as the exit button does; what was typed stays in the boxes until openFromMenu()
// resets them.
void TestSheet::closeBox() { backToMenu(); }

void TestSheet::reset()
{
    list_->clearChoice();
    name_->setCaption(QString());
    clearResult();
    clearAnswers();
}

void TestSheet::choosePupil()
{
    // With no number chosen the result is 0, and the name shown stays as it was.
    if (const int pupil = chosenPupil())
        name_->setCaption(readPupilFile(PupilFile::Name, pupil));
}

void TestSheet::check()
{
    const int pupil = chosenPupil();
    if (pupil == 0) {
        dialogs().message(this, QStringLiteral("Выбери свой номер"));
        return;
    }
    // Either praise or advice is printed below. Without this, a pupil who corrects the answers
    // would see "Умница!" while the "Подумай!" of the earlier try still stood.
    clearResult();
    QStringList answers, expected;
    for (int i = 0; i < problemCount; ++i) {
        answers << answers_[i]->text();
        expected << QString::fromUtf8(record_.problems[i].expected);
    }
    // Both lists follow the problem order and include blank boxes, so an answer and its expected
    // text share an index.
    const int errors = answersheet::errorCount(answers, expected);
    const QString mark = answersheet::mark(errors);
    errorBox_->print(errors);
    markBox_->print(mark);
    if (errors == 0)
        praise_->print(QStringLiteral("Умница!"));
    else
        advice_->print(QStringLiteral("Подумай!"));
    // Written last: if the file cannot be written, the pupil still sees the result.
    writePupilFile(record_.markFile, pupil, mark);
}

// Unlike reset(), leaves the chosen number and the name, so the same pupil can try again at once.
void TestSheet::restart()
{
    clearResult();
    clearAnswers();
}

void TestSheet::backToMenu()
{
    hideForm();
    forms_.menu().showForm();
}

void TestSheet::clearResult()
{
    for (PictureBox* box : {errorBox_, markBox_, praise_, advice_})
        box->clear();
}

void TestSheet::clearAnswers()
{
    for (TextBox* box : answers_)
        box->clear();
}

int TestSheet::chosenPupil() const
{
    const QString chosen = list_->text();
    // Compares with the same QString::number() text that pupilNumbers() put in the list, so the
    // result is 1 to pupilCount, or 0 for anything else.
    for (int n = 1; n <= pupilCount; ++n)
        if (chosen == QString::number(n))
            return n;
    return 0;
}

} // namespace journal

#include "moc_test_sheet.cpp"
