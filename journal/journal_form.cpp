/*
 * Builds and fills the journal form, a table of 33 pupils with a name box and two mark cells each,
 * beside a column of buttons. The constructor lays out all controls, takes the cells' names and
 * first texts from a constant table, and keeps pointers in rows_ to those that are filled later.
 * Names and marks are read from the pupil files by separate methods, and opening the form shows it
 * first and then reads the marks. Pupils are numbered from 1 while the table and rows_ are indexed
 * from 0, so each access subtracts one.
 */
#include "journal_form.h"

#include "main_menu.h"
#include "program_forms.h"

#include <forms/command_button.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/program.h>
#include <forms/shape.h>
#include <forms/text_box.h>

namespace journal {

using namespace forms;

namespace {

// Position and size are in twips, like the coordinates of the controls below.
FormStyle journalStyle()
{
    return {
        .caption = QStringLiteral("Журнал"),
        .left = 2220, .top = 615, .width = 14970, .height = 10560,
        .backColor = 0x00C0FFFF,
        .icon = QStringLiteral("waving-gnome"),
    };
}

// The mark-cell table: each row's two mark cells and the texts the row starts with.
struct RowStart {
    const char* name; // name box TextN's text
    const char* test1Cell;
    const char* test1;
    const char* test2Cell;
    const char* test2;
};

// The two starting texts are kept apart because a cell holding one space is not equal to an empty
// one when texts are compared.
constexpr const char* blank = " ";
constexpr const char* none = "";

// The label numbers follow no formula: row 2 has Label8, row 3 Label3 and row 4 Label5, because
// Label4 is a column heading. The order of entries is the order of pupils. An entry left out would
// still compile, but would leave null pointers at the end of the table.
constexpr RowStart rowStarts[pupilCount] = {
    {none, "Label7", blank, "Label36", blank},     // 1
    {none, "Label8", blank, "Label37", blank},     // 2
    {none, "Label3", none, "Label38", blank},      // 3
    {none, "Label5", none, "Label39", blank},      // 4
    {none, "Label6", none, "Label40", blank},      // 5
    {none, "Label9", none, "Label41", blank},      // 6
    {none, "Label10", none, "Label42", blank},     // 7
    {none, "Label11", none, "Label43", blank},     // 8
    {none, "Label12", none, "Label44", blank},     // 9
    {none, "Label13", none, "Label45", blank},     // 10
    {blank, "Label14", none, "Label46", blank},    // 11
    {blank, "Label15", none, "Label47", blank},    // 12
    {blank, "Label16", blank, "Label48", blank},   // 13
    {blank, "Label17", blank, "Label49", blank},   // 14
    {blank, "Label18", blank, "Label50", blank},   // 15
    {blank, "Label19", blank, "Label51", blank},   // 16
    {blank, "Label20", blank, "Label52", blank},   // 17
    {blank, "Label21", blank, "Label53", blank},   // 18
    {blank, "Label22", blank, "Label54", blank},   // 19
    {blank, "Label23", blank, "Label55", blank},   // 20
    {blank, "Label24", blank, "Label56", blank},   // 21
    {blank, "Label25", blank, "Label57", blank},   // 22
    {blank, "Label26", blank, "Label58", blank},   // 23
    {blank, "Label27", blank, "Label59", blank},   // 24
    {blank, "Label28", blank, "Label60", blank},   // 25
    {blank, "Label29", blank, "Label61", blank},   // 26
    {blank, "Label30", blank, "Label62", blank},   // 27
    {blank, "Label31", blank, "Label63", blank},   // 28
    {blank, "Label32", blank, "Label64", blank},   // 29
    {blank, "Label33", blank, "Label65", blank},   // 30
    {none, "Label126", none, "Label129", none},    // 31
    {none, "Label127", none, "Label130", none},    // 32
    {none, "Label128", none, "Label131", none},    // 33
};

// Row 1 lies at 2040 and row 33 at 2040 + 240 * 32 = 9720. The label with the row numbers starts
// at the same 2040 and steps its lines by the same 240, so a change here must be made there too.
int rowTop(int pupil) { return 2040 + 240 * (pupil - 1); }

// "1" to "9" each with four blanks after it, "10" to "33" each with two, so that the
// narrow label wraps after every number; its lines stand as far apart as the rows.
QString rowNumbers()
{
    QString numbers;
    // The padding makes "1" five characters long and "10" four. The blanks are also the only
    // places where the label can wrap.
    for (int n = 1; n <= pupilCount; ++n)
        numbers += QString::number(n) + QString(n < 10 ? 4 : 2, QLatin1Char(' '));
    return numbers;
}

} // namespace

Form2::Form2(Forms& forms) : Form(journalStyle()), forms_(forms)
{
    (new Label(this, "Label1", QStringLiteral("Математика 2 класс")))->at(240, 240, 2295, 855).textFont(schoolbook(14.25, BoldItalic));
    (new Label(this, "Label35", QStringLiteral("Kestavol")))->at(4560, 240, 6615, 495).centred().textFont(schoolbook(18, BoldItalic));
    new Line(this, "Line3", 4560, 840, 11160, 840, 2);
    new Line(this, "Line4", 0, 1200, 11160, 1200, 2);
    new Line(this, "Line1", 0, 1800, 11160, 1800, 2);
    // The three vertical lines part names from the first task at 4560, the first task from the
    // second at 7680, and close the table at 11160. They end at 10320, below the last row, whose
    // name box reaches 9720 + 300 = 10020.
    new Line(this, "Line2", 4560, 1200, 4560, 10320, 2);
    new Line(this, "Line5", 7680, 1200, 7680, 10320, 2);
    new Line(this, "Line6", 11160, 1200, 11160, 10320, 2);
    (new Label(this, "Label2", QStringLiteral("Ф.И.О")))->at(600, 1320, 3375, 375).centred().back(0x00C0FFFF).textFont(schoolbook(14.25, BoldItalic));
    (new Label(this, "Label4", QStringLiteral("Задание 1    ")))->at(5280, 1320, 1935, 375).back(0x00C0FFFF).textFont(schoolbook(15.75, BoldItalic));
    (new Label(this, "Label66", QStringLiteral("Задание 2    ")))->at(8520, 1320, 1815, 375).back(0x00C0FFFF).textFont(schoolbook(15.75, BoldItalic));
    (new Label(this, "Label34", rowNumbers()))->at(240, 2040, 375, 8055).centred().lineStep(240).textFont({"MS Sans Serif", 9.75, Bold});

    for (int n = 1; n <= pupilCount; ++n) {
        const RowStart& start = rowStarts[n - 1];
        Row& row = rows_[n - 1];
        // The setters return the control itself, so the address taken at the end of the chain is
        // that of the new box. Name boxes start disabled. At a height of 300 and a row step of
        // 240, each box reaches 60 twips into the next row.
        row.name = &(new TextBox(this, QStringLiteral("Text%1").arg(n)))->at(720, rowTop(n), 3495, 300).enabled(false);
        row.name->setText(QString::fromUtf8(start.name));
        // The caption is only a starting text; loadMarks replaces it with the contents of the
        // pupil's file.
        row.test1 = &(new Label(this, start.test1Cell, start.test1))->at(5760, rowTop(n), 855, 255).back(0x00FFFFFF).bordered().centred();
        row.test2 = &(new Label(this, start.test2Cell, start.test2))->at(9000, rowTop(n), 855, 255).back(0x00FFFFFF).bordered().centred();
    }

    auto& activate = (new CommandButton(this, "Command1", QStringLiteral("Активизация")))->at(11880, 360, 2415, 495).back(0x00C0FFC0).textFont(schoolbook(14.25, BoldItalic));
    // This button and the next two start invisible, and members point to them so that they can be
    // reached after construction. The other three are visible from the start and need only local
    // references for the wiring below.
    save_ = &(new CommandButton(this, "Command2", QStringLiteral("Сохранить")))->at(11880, 1200, 2415, 495).back(0x00C0E0FF).textFont(schoolbook(12, BoldItalic)).visible(false);
    endSession_ = &(new CommandButton(this, "Command5", QStringLiteral("Завершить сеанс учителя")))->at(11880, 1920, 2415, 735).back(0x00FFC0C0).textFont(schoolbook(11.25, BoldItalic)).visible(false);
    clear_ = &(new CommandButton(this, "Command4", QStringLiteral("Очистить")))->at(11880, 2880, 2415, 540).back(0x0000FFFF).textFont(schoolbook(12, BoldItalic)).visible(false);
    auto& menu = (new CommandButton(this, "Command6", QStringLiteral("Главное меню")))->at(11880, 3720, 2415, 615).back(0x00C0E0FF).textFont(schoolbook(12, BoldItalic));
    auto& exit = (new CommandButton(this, "Command3", QStringLiteral("Выход")))->at(11880, 4560, 2415, 615).back(0x008080FF).textFont(schoolbook(12, BoldItalic));
    (new Image(this, "Image1", QStringLiteral("imp-girl"), Image::OwnSize))->at(12120, 6360, 2160, 3000);

    // Focus does not follow the rows from top to bottom: it begins with names 33, 32 and 31, then
    // "Очистить" and "Выход", and goes on upwards through the table.
    std::vector<QWidget*> order{rows_[32].name, rows_[31].name, rows_[30].name, clear_, &exit};
    // Stops at 2 because the first pupil's box comes at the very end. The list holds 5 + 29 + 5 =
    // 39 controls: 33 name boxes and 6 buttons, each once.
    for (int n = 30; n >= 2; --n)
        order.push_back(rows_[n - 1].name);
    order.insert(order.end(), {save_, &activate, &menu, endSession_, rows_[0].name});
    setTabOrder(order);

    // Here "this->" is required: the local reference activate hides the method of the same name,
    // and the lambda does not capture that local.
    activate.onClick([this] { this->activate(); });
    save_->onClick([this] { save(); });
    clear_->onClick([this] { clear(); });
    endSession_->onClick([this] { endSession(); });
    menu.onClick([this] { backToMenu(); });
    exit.onClick([] { endProgram(); });
}

// Marks are read again at each opening, so results written since the last one appear. Names are
// not read here but in load.
void Form2::open()
{
    showForm();
    loadMarks();
}

void Form2::load()
{
    // The number passed on is the pupil's, 1 to 33, as in name1.dat and name33.dat; only the index
    // into rows_ is one less.
    for (int n = 1; n <= pupilCount; ++n)
        rows_[n - 1].name->setText(readPupilFile(PupilFile::Name, n));
}

void Form2::loadMarks()
{
    // Fills the whole first column before the second, overwriting whatever the cells showed, the
    // starting texts included.
    for (int n = 1; n <= pupilCount; ++n)
        rows_[n - 1].test1->setCaption(readPupilFile(PupilFile::Test1Mark, n));
    for (int n = 1; n <= pupilCount; ++n)
        rows_[n - 1].test2->setCaption(readPupilFile(PupilFile::Test2Mark, n));
}

void Form2::backToMenu()
{
    // Hidden before the menu is shown, so the two forms are not on the screen together. Nothing is
    // saved on this way out.
    hideForm();
    forms_.menu().showForm();
}

} // namespace journal

#include "moc_journal_form.cpp"
