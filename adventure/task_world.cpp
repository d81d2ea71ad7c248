/*
 * Gives the task worlds their common window style and their way back to the menu. The exit picture
 * and the close box both end in backToMenu(), which hides the world without destroying it, so the
 * pupil's work is still there on the next visit.
 */
#include "task_world.h"

#include "program_forms.h"
#include "signpost.h"

#include <forms/image.h>
#include <forms/label.h>

namespace adventure {

using namespace forms;

namespace {

FormStyle worldStyle(const WorldWindow& window)
{
    return {
        .caption = window.caption,
        .left = window.left, .top = window.top, .width = window.width, .height = window.height,
        .backColor = window.backColor,
        .picture = window.picture,
        .border = Border::ToolWindow,
        .maximized = true,
        .inTaskbar = false,
        .icon = window.icon,
        .font = window.font,
    };
}

} // namespace

TaskWorld::TaskWorld(const WorldWindow& window, Forms& forms) : Form(worldStyle(window)), forms_(forms) {}

void TaskWorld::backToMenu()
{
    hideForm();
    // This is the menu form that was hidden when the world was entered, not a new one.
    forms_.menu().showForm();
}

void TaskWorld::closeBox() { backToMenu(); }

Image& TaskWorld::exitPicture(const char* name, int left, int top, int width, int height)
{
    auto& exit = (new Image(this, name, QStringLiteral("exit"), Image::Stretch))->at(left, top, width, height);
    exit.onClick([this] { backToMenu(); });
    return exit;
}

// Gets no click handler, unlike the picture that lies over it.
Label& TaskWorld::exitLabel(const char* name, int left, int top, int width, int height)
{
    return (new Label(this, name, QStringLiteral("    Выход")))->at(left, top, width, height).textFont({"Verona Gothic Flourishe", 36, Regular});
}

} // namespace adventure

#include "moc_task_world.cpp"
