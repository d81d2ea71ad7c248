// The checks of the answer sheets, in process: what a pupil waits for after pressing the
// check button.
#include "timing.h"

// Two programs name their form owners alike, so each is included by its folder.
#include "../adventure/gnomes_cave.h"
#include "../adventure/program_forms.h"
#include "../journal/main_menu.h"
#include "../journal/program_forms.h"
#include "../journal/test_sheet.h"
#include "../trainer/multiplication_sheet.h"

#include <QApplication>
#include <QDir>
#include <forms/command_button.h>
#include <forms/files.h>
#include <forms/list_box.h>
#include <forms/program.h>
#include <forms/text_box.h>

using namespace forms;

namespace {

// The form must have a descendant of type T under this object name, since findChild gives null
// when there is none.
template <class T>
T& control(QWidget* form, const QString& name)
{
    return *form->findChild<T*>(name);
}

// Box names count from 1: with boxes = 15 the text goes into Text1 to Text15, and each of them
// must exist.
void fill(QWidget* form, int boxes, const QString& text)
{
    for (int i = 1; i <= boxes; ++i)
        control<TextBox>(form, QStringLiteral("Text%1").arg(i)).setText(text);
}

} // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv, QStringLiteral("bench"));
    testing::setEndProgramHook([](int) {});
    // An odd number gives a true middle: medianMs takes times[201 / 2], index 100, with 100 sorted
    // times on either side.
    const int runs = 201;

    // Must come before the first writeValue, because its constructor sets the program folder and
    // creates the data folders. It must also live until the last timing, as its temporary folder
    // is removed with it.
    const bench::ProgramFolder folder;
    writeValue(dataPath(QStringLiteral("\\Оценочный лист\\Имена\\name5.dat")), QStringLiteral("Маша"));

    journal::Forms journalForms;
    journalForms.menu().showForm();
    control<CommandButton>(&journalForms.menu(), QStringLiteral("Command3")).click();
    QWidget* sheet = &journalForms.test1Sheet();
    control<ListBox>(sheet, QStringLiteral("List1")).setCurrentRow(4);
    fill(sheet, 15, QStringLiteral("7"));
    // There is nothing to prepare: the answers stay in the boxes, so the same click can be
    // repeated.
    bench::row("test sheet check (15 answers, mark file stored)",
               bench::medianMs(runs, [] {}, [&] { control<CommandButton>(sheet, QStringLiteral("Command2")).click(); }),
               "target < 1 ms");

    // Timed on its own so that it can be set against the row above; it has no target.
    bench::row("  of which storing the mark file (synced to disk)",
               bench::medianMs(runs, [] {}, [] {
                   writeValue(dataPath(QStringLiteral("\\Тест 1\\Оценки\\Uch5.dat")), QStringLiteral("  2"));
               }),
               "");

    adventure::Forms adventureForms;
    QWidget* cave = &adventureForms.cave();
    adventureForms.cave().showForm();
    fill(cave, 14, QStringLiteral("7"));
    bench::row("gnomes' cave check (14 answers)",
               bench::medianMs(runs, [] {}, [&] { control<CommandButton>(cave, QStringLiteral("Command1")).click(); }),
               "target < 1 ms");

    trainer::Form6 borlenda;
    borlenda.showForm();
    fill(&borlenda, 15, QStringLiteral("7"));
    bench::row("Borlenda check (15 answers)",
               bench::medianMs(runs, [] {}, [&] { control<CommandButton>(&borlenda, QStringLiteral("Command2")).click(); }),
               "target < 1 ms");
    // The targets are only printed beside the times, so a slow check does not change the exit
    // code.
    return 0;
}
