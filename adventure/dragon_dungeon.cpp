#include "dragon_dungeon.h"

namespace adventure {

using namespace forms;

namespace {

WorldWindow dungeonWindow()
{
    return {QStringLiteral("Подземелье дракона"), 855, 1170, 17565, 10200, 0x00375E71,
            QStringLiteral("dragon"), QStringLiteral("rainbow-icon"), schoolbook(21.75, BoldItalic)};
}

} // namespace

Form3::Form3(Forms& forms) : TaskWorld(dungeonWindow(), forms)
{
    auto& exit = exitPicture("Image17", 14760, 240, 2280, 1215);
    auto& exitWord = exitLabel("Label5", 15240, 360, 2055, 855);
    stack({&exit, &exitWord});
}

} // namespace adventure
