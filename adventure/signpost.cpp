/*
 * Builds the start-up menu out of pictures and leads from it into the worlds. The arrows ask the
 * shared owner for a world only when clicked, so a world is created on the first visit and found
 * as it was left on later ones. The menu is hidden, not destroyed, on the way in; the exit picture
 * ends the program instead.
 */
#include "signpost.h"

#include "dragon_dungeon.h"
#include "elves_comparisons.h"
#include "gnomes_cave.h"
#include "program_forms.h"

#include <forms/image.h>
#include <forms/program.h>

namespace adventure {

using namespace forms;

namespace {

FormStyle signpostStyle()
{
    return {
        .caption = QStringLiteral("Главное меню"),
        .left = 585, .top = 1440, .width = 18795, .height = 11340,
        .backColor = 0x00375E71,
        .picture = QStringLiteral("landscape"),
        .maximized = true,
        .centred = true,
        .icon = QStringLiteral("rainbow-icon"),
    };
}

} // namespace

// The close box keeps the runtime's default and ends the program, as the exit picture does.
Form1::Form1(Forms& forms) : Form(signpostStyle()), forms_(forms)
{
    auto& exit = (new Image(this, "Image9", QStringLiteral("exit"), Image::Stretch))->at(12480, 8760, 2880, 1095);
    auto& empty = (new Image(this, "Image8"))->at(14160, 9840, 15, 255);
    auto& welcome = (new Image(this, "Image7", QStringLiteral("welcome"), Image::OwnSize))->at(2640, 1200, 6405, 2955);
    auto& figure = (new Image(this, "Image6", QStringLiteral("winged-figure"), Image::OwnSize))->at(0, 3600, 3525, 4230);
    auto& parchment = (new Image(this, "Image5", QStringLiteral("parchment"), Image::Stretch))->at(1080, 240, 9600, 5295);
    // The tests enter the dungeon through the object name "Image3", so the name must stay with
    // this arrow.
    auto& dungeon = (new Image(this, "Image3", QStringLiteral("arrow-dungeon"), Image::Stretch))->at(11400, 5280, 6000, 1395);
    auto& elves = (new Image(this, "Image4", QStringLiteral("arrow-elves"), Image::Stretch))->at(10800, 3840, 5355, 1365);
    auto& cave = (new Image(this, "Image2", QStringLiteral("arrow-cave"), Image::Stretch))->at(10920, 6960, 5355, 1365);
    auto& pole = (new Image(this, "Image1", QStringLiteral("pole"), Image::Stretch))->at(13560, 3360, 675, 8010);

    // Listed from front to back: the arrows and the exit picture cross the pole, which therefore
    // comes last.
    stack({&exit, &empty, &welcome, &figure, &parchment, &dungeon, &elves, &cave, &pole});

    cave.onClick([this] { openWorld(forms_.cave()); });
    dungeon.onClick([this] { openWorld(forms_.dungeon()); });
    elves.onClick([this] { openWorld(forms_.elves()); });
    exit.onClick([] { endProgram(); });
}

void Form1::openWorld(Form& world)
{
    world.showForm();
    hideForm();
}

} // namespace adventure

#include "moc_signpost.cpp"
