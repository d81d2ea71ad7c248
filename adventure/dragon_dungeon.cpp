/*
 * Builds one screen with a word problem, four boxes for its solution and a check button, and
 * judges the row when asked. The constructor creates the controls, keeps pointers to the ones that
 * change later and connects the button to check(). check() reads the boxes from left to right,
 * holds them against a fixed row of texts and prints one of two messages. A faultless row also
 * reveals the mark, which is not hidden again afterwards.
 */
#include "dragon_dungeon.h"

#include <forms/command_button.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/picture_box.h>
#include <forms/shape.h>
#include <forms/text_box.h>

#include <answer_sheet.h>

namespace adventure {

using namespace forms;

namespace {

// The dragon in the picture has three heads, each eating 5 kilograms.
const QStringList expectedRow = {QStringLiteral("5"), QStringLiteral("*"), QStringLiteral("3"), QStringLiteral("15")};

// The runs of blanks are part of the text: the test expects 185 characters in all and matches
// several of the runs.
const QString problem = QStringLiteral(
    " Дракоша  очень  любит фрукты.  За  завтраком каждая  его  голова съедает   по  5  килограммов  фруктов."
    "  Сколько килограммов фруктов  требуется нашему            Дракончику на завтрак?");

constexpr quint32 panelGrey = 0x00D9D9D9;

WorldWindow dungeonWindow()
{
    return {QStringLiteral("Подземелье дракона"), 855, 1170, 17565, 10200, 0x00375E71,
            QStringLiteral("dragon"), QStringLiteral("rainbow-icon"), schoolbook(21.75, BoldItalic)};
}

} // namespace

Form3::Form3(Forms& forms) : TaskWorld(dungeonWindow(), forms)
{
    (new Label(this, "Label1", QStringLiteral("Помогите Дракончику         решить задачу.")))->at(1920, 720, 5535, 1215);
    (new Label(this, "Label2", problem))->at(840, 2040, 8175, 3135).textFont(schoolbook(20.25, BoldItalic));
    // Places are in twips, 15 to a pixel in the tests: 1920, 5400 becomes 128, 360, and the box
    // measures 49 by 42.
    row_[0] = &(new TextBox(this, "Text1"))->at(1920, 5400, 735, 630).centred().back(panelGrey);
    row_[1] = &(new TextBox(this, "Text2"))->at(2760, 5400, 735, 630).centred().back(panelGrey);
    row_[2] = &(new TextBox(this, "Text3"))->at(3600, 5400, 735, 630).centred().back(panelGrey);
    (new Label(this, "Label3", QStringLiteral("=")))->at(4560, 5400, 375, 495);
    row_[3] = &(new TextBox(this, "Text4"))->at(5160, 5400, 975, 630).centred().back(panelGrey);
    (new Label(this, "Label4", QStringLiteral("(кг)")))->at(6240, 5400, 855, 495);
    new Line(this, "Line1", 1800, 6120, 7080, 6120, 2);
    // Colours hold red in the lowest byte, so 0x000000FF prints the message in pure red.
    message_ = &(new PictureBox(this, "Picture1", PictureBox::NoBorder))->at(720, 6960, 5175, 855).back(panelGrey).fore(0x000000FF);
    mark_ = &(new Image(this, "Image1", QStringLiteral("red-five"), Image::OwnSize))->at(6120, 6360, 1365, 1710).visible(false);
    auto& checkButton = (new CommandButton(this, "Command2", QStringLiteral("Проверка")))->at(1200, 8280, 3495, 735).back(0x0080FFFF);

    auto& exit = exitPicture("Image17", 14760, 240, 2280, 1215);
    auto& exitWord = exitLabel("Label5", 15240, 360, 2055, 855);
    stack({&exit, &exitWord});

    setTabOrder({row_[0], row_[1], row_[2], row_[3], message_, &checkButton});

    checkButton.onClick([this] { check(); });
}

void Form3::check()
{
    // Printing adds to what is already there, so without this a second press would leave two
    // messages.
    message_->clear();
    QStringList row;
    for (TextBox* box : row_)
        row << box->text();
    // Each box is held against its own place in the row, so 3 * 5 fails although its value is also
    // 15.
    const int errors = answersheet::errorCount(row, expectedRow);
    if (errors == 0) {
        message_->print(QStringLiteral("Спасибо! Ты молодец!"));
        mark_->show();
    }
    if (errors >= 1)
        message_->print(QStringLiteral("Есть ошибки!"));
}

} // namespace adventure

#include "moc_dragon_dungeon.cpp"
