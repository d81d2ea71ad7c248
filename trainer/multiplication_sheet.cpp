/*
 * Builds the sheet in the constructor and answers its three buttons. The problems come from the
 * answer key, the other controls from literal places in twips, and pointers are kept to the boxes
 * that are read or written later. A check wipes the old results, collects the answers in key
 * order, has the errors counted and prints count, mark and message. A restart wipes the results
 * and the answers.
 */
#include "multiplication_sheet.h"

#include "answer_key.h"

#include <forms/command_button.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/picture_box.h>
#include <forms/program.h>
#include <forms/shape.h>
#include <forms/text_box.h>

#include <answer_sheet.h>

namespace trainer {

using namespace forms;

namespace {

// Places and sizes are in twips, 15 to a pixel, so the width 15330 gives 1022 pixels. Colours hold
// blue, green and red from the high byte down: 0x0080FFFF is red FF, green FF, blue 80, a light
// yellow.
FormStyle sheetStyle()
{
    return {
        .caption = QStringLiteral("Borlenda."),
        .left = 1230, .top = 420, .width = 15330, .height = 10515,
        .backColor = 0x0080FFFF,
        .picture = QStringLiteral("dusk-forest"),
        .icon = QStringLiteral("waving-gnome"),
        .font = schoolbook(15.75, BoldItalic),
    };
}

// Each limit relies on the returns before it: 0 errors, then 1 or 2, then 3 and more. The tests
// compare these texts exactly, blanks included.
QString message(int errors)
{
    if (errors == 0)
        return QStringLiteral("Отлично!  Ты справился!");
    if (errors <= 2)
        return QStringLiteral("Повтори таблицу умножения! ");
    return QStringLiteral("Учи таблицу умножения!");
}

} // namespace

Form6::Form6() : Form(sheetStyle())
{
    // Made first, so it lies behind every label on it.
    (new Shape(this, "Shape1", Shape::Rectangle))->at(6600, 360, 8295, 6135).fill(0x00C0FFC0).border(WindowText);
    (new Label(this, "Label5", QStringLiteral("Mirtanse")))->at(7680, 720, 6135, 615).fore(0x00400040).textFont(schoolbook(20.25, BoldItalic));

    for (std::size_t i = 0; i < answerKey().size(); ++i) {
        // The row supplies one top for both caption and box, which keeps them on a line.
        const Problem& p = answerKey()[i];
        (new Label(this, p.label, QString::fromUtf8(p.caption)))->at(p.labelLeft, p.boxTop, p.labelWidth, 495).fore(p.labelColor).textFont(arial(18, Bold));
        // The box is made after its caption and so covers the caption's end: in the first row the
        // caption reaches 7200 + 1335 = 8535, while the box starts at 8520.
        answers_[i] = &(new TextBox(this, p.box))->at(p.boxLeft, p.boxTop, 615, 495).textFont(arial(18, Bold)).centred();
    }

    // The picture boxes come after the labels, so where a heading runs into its box the box lies on top.
    (new Label(this, "Label3(2)", QStringLiteral("Ошибки")))->at(7560, 4920, 1935, 375).textFont(schoolbook(18, BoldItalic));
    errorBox_ = &(new PictureBox(this, "Picture1", PictureBox::Sunken))->at(9360, 4800, 855, 615).back(WindowBack).fore(0x00FF0000).textFont(schoolbook(21.75, BoldItalic));
    (new Label(this, "Label3(0)", QStringLiteral("Отметка")))->at(10680, 4920, 2175, 375).textFont(schoolbook(18, BoldItalic));
    markBox_ = &(new PictureBox(this, "Picture2", PictureBox::Sunken))->at(12840, 4800, 855, 615).fore(0x000000FF).textFont(schoolbook(21.75, BoldItalic));
    // Without a border and in the panel's own green, the area is invisible until a message is
    // printed.
    messageArea_ = &(new PictureBox(this, "Picture3", PictureBox::NoBorder))->at(6960, 5640, 7695, 615).back(0x00C0FFC0).fore(0x000000FF).textFont(schoolbook(21.75, BoldItalic));

    auto& checkButton = (new CommandButton(this, "Command2", QStringLiteral("Проверка")))->at(12120, 6600, 2775, 735).back(0x0080C0FF).textFont(schoolbook(20.25, BoldItalic));
    auto& restartButton = (new CommandButton(this, "Command3", QStringLiteral("Сначала")))->at(9960, 9720, 2295, 630).back(0x0080FF80).textFont(schoolbook(20.25, BoldItalic));
    auto& exitButton = (new CommandButton(this, "Command1", QStringLiteral("Выход")))->at(12720, 9720, 2295, 615).back(0x008080FF).textFont(schoolbook(20.25, BoldItalic));
    (new Image(this, "Image1", QStringLiteral("laughing-gnome"), Image::OwnSize))->at(1080, 3360, 3015, 6720);

    // From Text1 the order runs backwards through the boxes, Text15 down to Text2.
    setTabOrder({messageArea_, errorBox_, &restartButton, &checkButton, &exitButton, answers_[0], answers_[14],
                 answers_[13], answers_[12], answers_[11], answers_[10], answers_[9], answers_[8], answers_[7],
                 answers_[6], answers_[5], answers_[4], answers_[3], answers_[2], answers_[1], markBox_});

    checkButton.onClick([this] { check(); });
    restartButton.onClick([this] { restart(); });
    exitButton.onClick([] { endProgram(); });
}

// Used by both the check and the restart; the answers are left alone here.
void Form6::clearResults()
{
    errorBox_->clear();
    markBox_->clear();
    messageArea_->clear();
}

void Form6::check()
{
    // Clearing comes first so that a second check does not leave its lines beside those of the
    // first.
    clearResults();
    QStringList typed;
    for (const TextBox* box : answers_)
        typed << box->text();
    // Both lists are in key order, so position i of one belongs to position i of the other.
    const int errors = answersheet::errorCount(typed, expectedAnswers());
    errorBox_->print(errors);
    markBox_->print(answersheet::mark(errors));
    messageArea_->print(message(errors));
}

void Form6::restart()
{
    clearResults();
    // Only the texts go; the focus stays where the click put it.
    for (TextBox* box : answers_)
        box->clear();
}

} // namespace trainer

#include "moc_multiplication_sheet.cpp"
