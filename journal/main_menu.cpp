/*
 * Builds the main menu, wires its four buttons and decides at load whether the journal opens
 * straight away. Clicks reach the other forms through the shared Forms owner at the moment of the
 * click, so building the menu creates none of them. The start flag and the journal button both end
 * in openJournal, which gives the two ways in the same behaviour.
 */
#include "main_menu.h"

#include "journal_form.h"
#include "program_forms.h"
#include "test_sheet.h"

#include <forms/command_button.h>
#include <forms/failure.h>
#include <forms/files.h>
#include <forms/label.h>
#include <forms/program.h>

#include <cstdio>

namespace journal {

using namespace forms;

namespace {

FormStyle menuStyle()
{
    return {
        .caption = QStringLiteral("Главное меню"),
        .left = 3105, .top = 1200, .width = 11970, .height = 8130,
        .picture = QStringLiteral("menu-forest"),
        .icon = QStringLiteral("waving-gnome"),
        .font = schoolbook(12, BoldItalic),
    };
}

} // namespace

Form1::Form1(Forms& forms) : Form(menuStyle()), forms_(forms)
{
    auto& heading = (new Label(this, "Label1", QStringLiteral("Kestavol")))->at(1680, 1920, 5295, 1935).textFont(schoolbook(24, BoldItalic));
    auto& test1 = (new CommandButton(this, "Command3", QStringLiteral("Задание 1")))->at(3120, 3240, 2295, 615).back(0x00C0FFFF).textFont(schoolbook(18, BoldItalic));
    auto& test2 = (new CommandButton(this, "Command4", QStringLiteral("Задание 2")))->at(3120, 3960, 2295, 615).back(0x0080C0FF).textFont(schoolbook(18, BoldItalic));
    auto& journal = (new CommandButton(this, "Command1", QStringLiteral("Журнал")))->at(5160, 6960, 2895, 855).back(0x00FF80FF).textFont(schoolbook(20.25, BoldItalic));
    auto& exit = (new CommandButton(this, "Command2", QStringLiteral("Выход")))->at(9720, 360, 1815, 495).back(0x0080FF80);

    // The heading spans 1920 to 3855 twips from the top and the first test's button starts at 3240
    // within its width, so the two overlap and their stacking order has to be set explicitly.
    stack({&test1, &heading});
    setTabOrder({&journal, &exit, &test1, &test2});

    test1.onClick([this] { forms_.test1Sheet().openFromMenu(); });
    test2.onClick([this] { forms_.test2Sheet().openFromMenu(); });
    journal.onClick([this] { openJournal(); });
    exit.onClick([] { endProgram(); });
}

bool Form1::startModeZero()
{
    const QString flagFile = dataPath(QStringLiteral("\\Quobra\\Dremp.dat"));
    try {
        // The comparison is with the exact text, not a number: an item "00" or an empty one gives
        // an ordinary start.
        return readItem(flagFile) == QStringLiteral("0");
    } catch (const FileError& error) {
        // An unreadable flag is an ordinary start; the teacher finds why on stderr.
        std::fprintf(stderr, "Журнал: %s: %s; обычный запуск\n", qPrintable(error.path()), qPrintable(error.reason()));
        return false;
    }
}

void Form1::load()
{
    // Through the event boundary, as a click runs it: a journal that cannot open is
    // reported and the menu comes back, itself loaded.
    if (startModeZero())
        handle([this] { openJournal(); }, this);
}

void Form1::openJournal()
{
    // The menu is already hidden when the journal is created and opened, so an exception from
    // either leaves it hidden until the event boundary deals with the failure.
    hideForm();
    forms_.journal().open();
}

} // namespace journal

#include "moc_main_menu.cpp"
