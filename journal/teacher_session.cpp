// The teacher session of the journal: unlocking with the teacher password, saving the
// names, clearing the whole journal, and locking again.
#include "journal_form.h"

#include "teacher_password.h"

#include <QStringList>

namespace journal {

using namespace forms;

namespace {

// Windows-1251 cannot hold every character a keyboard can type; such a name would come
// back from its file changed, so no name is saved until every one can be.
void refuseNamesOutsideCodePage(const QStringList& names)
{
    QStringList rows;
    for (int n = 1; n <= pupilCount; ++n)
        if (const QString outside = charactersOutsideCodePage(names[n - 1]); !outside.isEmpty())
            rows << QStringLiteral("строка %1: %2").arg(n).arg(outside);
    if (!rows.isEmpty())
        throw Failure(QStringLiteral("Имена не сохранены: в них есть знаки, которые нельзя сохранить.\n\n%1\n\n"
                                     "Исправьте эти имена и нажмите «Сохранить» ещё раз.")
                          .arg(rows.join(QLatin1Char('\n'))));
}

} // namespace

void Form2::activate()
{
    const QByteArray hash = readTeacherPasswordHash();
    if (!passwordMatches(hash, dialogs().input(QStringLiteral("Введите пароль"), true))) {
        dialogs().message(QStringLiteral("Неверный пароль"));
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
    refuseNamesOutsideCodePage(names);
    for (int n = 1; n <= pupilCount; ++n)
        writePupilFile(PupilFile::Name, n, names[n - 1]);
}

void Form2::clear()
{
    if (!dialogs().confirm(QStringLiteral("Вы хотите отчистить все поля?"), QStringLiteral("Отчистка")))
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
