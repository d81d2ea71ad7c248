/*
 * Runs a door of fourteen multiplication tiles as one all-or-nothing test. A table gives each tile
 * its control names, texts, expected answer and place; the constructor walks it to build the door,
 * and check() walks it again to pair typed answers with expected ones. The door, the failure panel
 * and the congratulation are all created at the start and swapped by showing and hiding. check()
 * chooses between them, and restart() leads from the failure panel back to an emptied door.
 */
#include "gnomes_cave.h"

#include <forms/command_button.h>
#include <forms/frame.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/picture_box.h>
#include <forms/shape.h>
#include <forms/text_box.h>

#include <answer_sheet.h>

namespace adventure {

using namespace forms;

namespace {

// One tile of the door, in the order the check compares the boxes: down the left
// column, then down the right.
struct Tile {
    const char* tile;
    const char* caption;
    // The blanks between the factors leave room for the multiplication dot, which is a drawn
    // circle and not a character.
    const char* problem;
    const char* dot;
    const char* box;
    // Compared as text and never worked out from the problem, so a changed problem needs its
    // answer changed here too.
    const char* expected;
    int column; // 0 left, 1 right
    int row;    // 1 to 7
    int captionWidth;
};

constexpr Tile tiles[] = {
    {"Image19", "Label29", "4     7 =", "Shape16", "Text1", "28", 0, 1, 1815},
    {"Image18", "Label27", "3     5 =", "Shape15", "Text2", "15", 0, 2, 1935},
    {"Image20", "Label24", "9     4 =", "Shape17", "Text3", "36", 0, 3, 2055},
    {"Image21", "Label23", "6     2 =", "Shape18", "Text4", "12", 0, 4, 2055},
    {"Image23", "Label22", "4     8 =", "Shape19", "Text5", "32", 0, 5, 2055},
    {"Image22", "Label18", "9     5 =", "Shape20", "Text6", "45", 0, 6, 2055},
    {"Image24", "Label31", "3     7 =", "Shape21", "Text7", "21", 0, 7, 2055},
    {"Image25", "Label30", "7     6 =", "Shape22", "Text8", "42", 1, 1, 2055},
    {"Image26", "Label28", "5     6 =", "Shape23", "Text9", "30", 1, 2, 2055},
    {"Image27", "Label25", "6     8 =", "Shape24", "Text10", "48", 1, 3, 2055},
    {"Image28", "Label26", "2     8 =", "Shape25", "Text11", "16", 1, 4, 2055},
    {"Image29", "Label21", "9     3 =", "Shape26", "Text12", "27", 1, 5, 2055},
    {"Image30", "Label20", "7     7 =", "Shape27", "Text13", "49", 1, 6, 2055},
    {"Image31", "Label19", "8     9 =", "Shape28", "Text14", "72", 1, 7, 2055},
};
// The header gives answers_ 14 places, and the loops index it by tile; one more tile would write
// past its end.
static_assert(std::size(tiles) == 14);

// Red is in the lowest byte: paleGreen is red CD, green DA, blue A5.
constexpr quint32 black = 0x00000000, darkRed = 0x000000C0, paleGreen = 0x00A5DACD;

WorldWindow caveWindow()
{
    return {QStringLiteral("В пещере у гномов"), 660, 1170, 17925, 10170, 0x00004040,
            QStringLiteral("archway"), QString(), schoolbook(24, BoldItalic)};
}

} // namespace

Form2::Form2(Forms& forms) : TaskWorld(caveWindow(), forms)
{
    const Font panelFont = schoolbook(21.75, BoldItalic);

    errors_ = &(new PictureBox(this, "Picture1", PictureBox::Sunken))->at(13440, 7560, 855, 735).back(paleGreen).fore(black);
    // Has the same bounds as the door, so when shown it covers the door exactly and the door need
    // not be hidden.
    failure_ = &(new Frame(this, "Frame3", Frame::NoBorder))->at(4800, 2520, 6495, 5895).back(0x00FFC0C0).textFont(panelFont).visible(false);
    door_ = &(new Frame(this, "Frame2", Frame::Etched))->at(4800, 2520, 6495, 5895).textFont(panelFont);
    congratulation_ = &(new Frame(this, "Frame1", Frame::NoBorder))->at(4320, 1200, 7695, 2055).back(0x0080FFFF).textFont(panelFont).visible(false);
    openDoor_ = &(new CommandButton(this, "Command1", QStringLiteral("Открыть дверь")))->at(5880, 8880, 4575, 615).picture(QStringLiteral("button-face"));
    auto& empty = (new Image(this, "Image8"))->at(13080, 5880, 15, 255);
    auto& edge = (new Image(this, "Image5", QStringLiteral("edge-strip"), Image::OwnSize))->at(15600, 0, 480, 11130);
    auto& errorsHeading = (new Label(this, "Label5", QStringLiteral("Ошибок")))->at(12960, 6840, 1935, 735).fore(paleGreen).textFont(panelFont);
    auto& gnome = (new Image(this, "Image1", QStringLiteral("cave-gnome"), Image::Stretch))->at(1080, 3480, 3135, 6360);
    auto& chest = (new Image(this, "Image2", QStringLiteral("chest"), Image::Stretch))->at(5160, 3480, 4980, 4680);
    auto& exit = exitPicture("Image9", 12600, 8640, 2400, 1095);

    // Listed from front to back. The failure panel must come before the door to cover it, and the
    // door before the chest, which lies wholly within the door's bounds and comes into view when
    // the door is hidden.
    stack({errors_, failure_, door_, congratulation_, openDoor_, &empty, &edge, &errorsHeading, &gnome, &chest, &exit});

    // The door: within a tile the box lies over the dot, the dot over the caption, the
    // caption over the tile; the tiles do not overlap one another.
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        const Tile& t = tiles[i];
        // Rows count from 1, hence the subtraction: Text10, in column 1 and row 3, gets x = 3240
        // and y = 1680, and its box lands at 5520, 1800 inside the door.
        const int x = 3240 * t.column, y = 840 * (t.row - 1);
        (new Image(door_, t.tile, QStringLiteral("door-tile"), Image::Stretch))->at(x, y, 3240, 840);
        (new Label(door_, t.caption, QString::fromUtf8(t.problem)))->at(x + 480, y + 120, t.captionWidth, 615).textFont(panelFont);
        (new Shape(door_, t.dot, Shape::Circle))->at(x + 960, y + 360, 135, 135).fill(black).border(black);
        // Stored under the tile's own index; check() relies on this to match each box with its
        // expected answer.
        answers_[i] = &(new TextBox(door_, t.box))->at(x + 2280, y + 120, 735, 630).centred().back(0x00C0E0FF).textFont(panelFont);
    }

    // The runs of blanks set the two sentences on two lines.
    const QString congratulation = QString(16, ' ') + QStringLiteral("Поздравляю!") + QString(27, ' ') + QStringLiteral("Испытание пройдено!");
    (new Label(congratulation_, "Label17", congratulation))->at(360, 480, 7095, 975).fore(darkRed).textFont(panelFont);

    auto& again = (new CommandButton(failure_, "Command2", QStringLiteral("Начать сначала")))->at(1800, 3840, 3015, 1215).back(0x00C0C0FF).textFont(panelFont);
    auto& gemRight = (new Image(failure_, "Image4", QStringLiteral("gem"), Image::Stretch))->at(5040, 3720, 1320, 1320);
    auto& gemLeft = (new Image(failure_, "Image3", QStringLiteral("gem"), Image::Stretch))->at(240, 3720, 1320, 1320);
    auto& tryAgain = (new Label(failure_, "Label4", QStringLiteral("Попробуй ещё раз!")))->at(960, 2880, 4695, 735).textFont(panelFont);
    auto& notPassed = (new Label(failure_, "Label3", QStringLiteral("Испытание не пройдено!")))->at(360, 1680, 5895, 735).textFont(panelFont);
    auto& pity = (new Label(failure_, "Label1", QStringLiteral(" Очень жаль! ")))->at(1560, 600, 3255, 615).fore(darkRed).textFont(panelFont);
    stack({&again, &gemRight, &gemLeft, &tryAgain, &notPassed, &pity});

    // Tab leads from "Открыть дверь" through the boxes in the order of the check.
    std::vector<QWidget*> tabOrder{openDoor_};
    tabOrder.insert(tabOrder.end(), answers_.begin(), answers_.end());
    // The restart button is in the chain from the start, but can take the focus only while the
    // failure panel is shown.
    tabOrder.insert(tabOrder.end(), {&again, errors_});
    setTabOrder(tabOrder);

    openDoor_->onClick([this] { check(); });
    again.onClick([this] { restart(); });
}

void Form2::check()
{
    // Removes the count of the previous attempt, so that the new one replaces it.
    errors_->clear();
    QStringList answers, expected;
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        answers << answers_[i]->text();
        expected << QString::fromUtf8(tiles[i].expected);
    }
    const int errors = answersheet::errorCount(answers, expected);
    errors_->print(errors);
    if (errors == 0) {
        door_->hide();
        congratulation_->show();
        // The panel may still be up from an earlier attempt, because the door button lies below it
        // and stays usable.
        failure_->hide();
        // With the button gone a passed test cannot be checked again, and as the form lives on,
        // the cave stays open on later visits.
        openDoor_->hide();
    }
    if (errors >= 1) {
        congratulation_->hide();
        failure_->show();
    }
}

void Form2::restart()
{
    errors_->clear();
    // A failed check leaves the door shown behind the panel, so hiding the panel is enough to
    // bring it back.
    failure_->hide();
    // Right answers are cleared along with wrong ones; the pupil begins again with all the tiles.
    for (TextBox* answer : answers_)
        answer->clear();
}

} // namespace adventure

#include "moc_gnomes_cave.cpp"
