#include "elves_comparisons.h"

namespace adventure {

using namespace forms;

namespace {

WorldWindow elvesWindow()
{
    return {QStringLiteral("В гостях у эльфов"), 660, 1170, 17685, 10155, 0x00004000,
            QStringLiteral("elves-forest"), QStringLiteral("rainbow-icon"), schoolbook(21.75, BoldItalic)};
}

} // namespace

Form4::Form4(Forms& forms) : TaskWorld(elvesWindow(), forms)
{
    auto& exit = exitPicture("Image17", 14760, 480, 2280, 1215);
    auto& exitWord = exitLabel("Label2", 15240, 480, 2055, 855);
    stack({&exit, &exitWord});
}

} // namespace adventure
