// The teacher session of the journal: unlocking with the teacher password, saving the
// names, clearing the whole journal, and locking again.
#include "journal_form.h"

#include "teacher_password.h"

#include <forms/command_button.h>
#include <forms/dialogs.h>
#include <forms/failure.h>
#include <forms/files.h>
#include <forms/label.h>
#include <forms/text_box.h>

#include <QStringList>

namespace journal {

using namespace forms;

namespace {

// A name file holds one line in Windows-1251. A name with a line break in it (pasted
// from a list) or with a character that code page lacks would come back from its file
// changed, so no name is saved until every one can be.
void refuseNamesThatCannotBeStored(const QStringList& names)
{
    QStringList rows;
    for (int n = 1; n <= pupilCount; ++n) {
        const QString& name = names[n - 1];
        QStringList why;
        if (const QString outside = charactersOutsideCodePage(name); !outside.isEmpty())
            why << outside;
        if (name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r')))
            why << QStringLiteral("перенос строки");
        if (!why.isEmpty())
            rows << QStringLiteral("строка %1: %2").arg(n).arg(why.join(QStringLiteral(", ")));
    }
    if (!rows.isEmpty())
        throw Failure(QStringLiteral("Имена не сохранены: в них есть знаки, которые нельзя сохранить.\n\n%1\n\n"
                                     "Исправьте эти имена и нажмите «Сохранить» ещё раз.")
                          .arg(rows.join(QLatin1Char('\n'))));
}

} // namespace

void Form2::activate()
{
    const QByteArray hash = readTeacherPasswordHash();
    if (!passwordMatches(hash, dialogs().input(this, QStringLiteral("Введите пароль"), true))) {
        dialogs().message(this, QStringLiteral("Неверный пароль"));
        return;
    }
    for (Row& row : rows_)
        row.name->setEnabled(true);
    endSession_->setVisible(true);
    save_->setVisible(true);
    clear_->setVisible(true);
}

void Form2::save()
{
    QStringList names;
    for (const Row& row : rows_)
        names << row.name->text();
    refuseNamesThatCannotBeStored(names);
    for (int n = 1; n <= pupilCount; ++n)
        writePupilFile(PupilFile::Name, n, names[n - 1]);
}

void Form2::clear()
{
    if (!dialogs().confirm(this, QStringLiteral("Вы хотите отчистить все поля?"), QStringLiteral("Отчистка")))
        return;
    for (Row& row : rows_)
        row.name->setText(QString());
    for (int n = 1; n <= pupilCount; ++n)
        writePupilFile(PupilFile::Name, n, QString());
    for (Row& row : rows_)
        row.test1->setCaption(QString());
    for (int n = 1; n <= pupilCount; ++n)
        writePupilFile(PupilFile::Test1Mark, n, QString());
    for (Row& row : rows_)
        row.test2->setCaption(QString());
    for (int n = 1; n <= pupilCount; ++n)
        writePupilFile(PupilFile::Test2Mark, n, QString());
}

void Form2::endSession()
{
    for (Row& row : rows_)
        row.name->setEnabled(false);
    save_->setVisible(false);
    clear_->setVisible(false);
    endSession_->setVisible(false);
}

} // namespace journal
