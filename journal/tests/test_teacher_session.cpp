// The teacher session: the password that unlocks the journal, saving the names,
// clearing the whole journal, and locking it again; and what stays done when a file
// cannot be written.
#include "journal_form.h"
#include "form_testing.h"
#include "main_menu.h"
#include "program_forms.h"
#include "teacher_password.h"

#include <forms/command_button.h>
#include <forms/files.h>
#include <forms/label.h>
#include <forms/program.h>
#include <forms/text_box.h>

#include <QClipboard>
#include <QScopeGuard>
#include <sys/stat.h>
#include <testing/scripted_dialogs.h>
#include <testing/unprivileged.h>

using namespace forms;
using namespace journal::testing;
using journal::PupilFile;

namespace {

// Plays the teacher at the real journal form and compares the screen and the pupil files with what
// each step should leave. init() seeds a program folder, then opens the journal locked; unlock()
// answers the password question, and press() and retype() act as mouse and keyboard.
// everythingOnScreen() and allFiles() take snapshots, and isUnlocked() reads the session off the
// controls. The shared members build on each other, so folder and dialogs are made before the
// forms and outlive them.
const PupilFile allKinds[] = {PupilFile::Name, PupilFile::Test1Mark, PupilFile::Test2Mark};

QString nameOf(int n) { return QStringLiteral("Ученик %1").arg(n); }
// Marks run from 2 to 5: markOf(7) is 2 + 3, "  5", and markOf(8) is "  2". init() gives test 2
// the mark of n + 1, so a pupil's two marks always differ and swapped columns show.
QString markOf(int n) { return QStringLiteral("  %1").arg(2 + n % 4); }

} // namespace

class TeacherSessionTest : public QObject {
    Q_OBJECT

    QByteArray hashOfOne; // the setting for the digit "1", made once: hashing is slow on purpose
    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<forms::testing::ScriptedDialogs> dialogs;
    std::unique_ptr<journal::Forms> forms;

    journal::Form2& journal() { return forms->journal(); }
    CommandButton* button(const char* name) { return control<CommandButton>(&journal(), name); }
    TextBox* nameBox(int n) { return control<TextBox>(&journal(), QStringLiteral("Text%1").arg(n)); }
    // The mark cells are told from other labels by their box frame;
    // clearAnsweredYesEmptiesEverything() checks that this finds 2 * 33 = 66 of them. The order is
    // that of findChildren(), so the list serves for comparing snapshots, not for finding a pupil.
    QList<Label*> markCells()
    {
        QList<Label*> cells;
        for (Label* label : journal().findChildren<Label*>())
            if (label->frameShape() == QFrame::Box)
                cells << label;
        return cells;
    }
    // QVERIFY leaves only this helper when the click fails; the test is marked failed, but the
    // caller goes on.
    void press(const char* name) { QVERIFY(click(button(name))); }

    void unlock()
    {
        dialogs->inputAnswers << QStringLiteral("1");
        press("Command1");
        QVERIFY(isUnlocked());
        // Forgets the password question, so the tests count only the dialogs that come after it.
        dialogs->shown.clear();
    }

    // The session's 36 flags, which always switch together.
    bool isUnlocked()
    {
        // Each bool adds 0 or 1, so a locked session gives 0 and 0, an unlocked one 33 and 3,
        // together the 36 flags.
        int enabled = 0;
        for (int n = 1; n <= journal::pupilCount; ++n)
            enabled += nameBox(n)->isEnabled();
        // isVisible() is also false for a button on a hidden form. The method is therefore for use
        // while the journal shows; with it hidden, an unlocked session would count 33 and 0 and
        // end the run below.
        int visible = 0;
        for (const char* name : {"Command2", "Command4", "Command5"})
            visible += button(name)->isVisible();
        if (!((enabled == 0 && visible == 0) || (enabled == journal::pupilCount && visible == 3)))
            qFatal("a mixed session state: %d boxes enabled, %d buttons shown", enabled, visible);
        return visible == 3;
    }

    QList<QByteArray> allFiles() const
    {
        QList<QByteArray> files;
        for (PupilFile kind : allKinds)
            for (int n = 1; n <= journal::pupilCount; ++n)
                files << pupilBytes(kind, n);
        return files;
    }

    QStringList everythingOnScreen()
    {
        QStringList shown;
        for (int n = 1; n <= journal::pupilCount; ++n)
            shown << nameBox(n)->text();
        for (Label* cell : markCells())
            shown << cell->caption();
        return shown;
    }

    // Starts a new run of the program as far as the forms go. init() uses it, and so does a test
    // that changes a name file afterwards, because a run already under way doesn't read the names
    // again.
    void startAndOpenTheJournal()
    {
        forms = std::make_unique<journal::Forms>();
        setStartForm(&forms->menu());
        forms->menu().showForm();
        QVERIFY(click(control<CommandButton>(&forms->menu(), "Command1")));
        QVERIFY(journal().isVisible());
        QVERIFY(!isUnlocked());
    }

    void retype(int n, const QString& text)
    {
        nameBox(n)->setFocus();
        nameBox(n)->selectAll();
        // Typing an empty text changes nothing, so the selected old name is deleted first; this is
        // what lets retype(n, QString()) empty a box.
        QTest::keyClick(nameBox(n), Qt::Key_Delete);
        typeText(nameBox(n), text);
    }

private slots:
    void initTestCase()
    {
        QTemporaryDir made;
        forms::setProgramFolder(made.path());
        QDir(made.path()).mkpath("Quobra");
        journal::writeTeacherPassword(QStringLiteral("1"));
        // The bytes outlive this temporary folder, which is deleted at the end of the method;
        // init() writes them into each new program folder.
        hashOfOne = readBytes(made.filePath("Quobra/Teacher.dat"));
        QVERIFY(hashOfOne.startsWith("$argon2id$"));
        forms::setProgramFolder({});
    }

    void init()
    {
        forms::testing::resetProgramEnded();
        forms::testing::setEndProgramHook([](int) {});
        folder = std::make_unique<ProgramFolder>();
        writeBytes(folder->file("Quobra/Teacher.dat"), hashOfOne);
        for (int n = 1; n <= journal::pupilCount; ++n) {
            writePupil(PupilFile::Name, n, nameOf(n));
            writePupil(PupilFile::Test1Mark, n, markOf(n));
            writePupil(PupilFile::Test2Mark, n, markOf(n + 1));
        }
        dialogs = std::make_unique<forms::testing::ScriptedDialogs>();
        startAndOpenTheJournal();
    }

    void cleanup()
    {
        // Taken down from the top: first the pointer to the menu, then the forms that own it, and
        // the dialogs and folder last, so the forms never outlive what they use.
        setStartForm(nullptr);
        forms.reset();
        dialogs.reset();
        folder.reset();
    }

    // Nine answers, each from a locked and an unlocked session, make 18 rows. The password must
    // match exactly: " 1", "1 " and "11" fail as "2" does.
    void password_data()
    {
        QTest::addColumn<bool>("unlockedBefore");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        for (bool unlocked : {false, true}) {
            const char* state = unlocked ? "unlocked" : "locked";
            QTest::addRow("%s, Cancel", state) << unlocked << true << QString() << false;
            QTest::addRow("%s, OK on an empty box", state) << unlocked << false << QString() << false;
            QTest::addRow("%s, a blank before", state) << unlocked << false << QStringLiteral(" 1") << false;
            QTest::addRow("%s, a blank after", state) << unlocked << false << QStringLiteral("1 ") << false;
            QTest::addRow("%s, two digits", state) << unlocked << false << QStringLiteral("12") << false;
            QTest::addRow("%s, the digit twice", state) << unlocked << false << QStringLiteral("11") << false;
            QTest::addRow("%s, another digit", state) << unlocked << false << QStringLiteral("2") << false;
            QTest::addRow("%s, a letter", state) << unlocked << false << QStringLiteral("l") << false;
            QTest::addRow("%s, the right digit", state) << unlocked << false << QStringLiteral("1") << true;
        }
    }

    void password()
    {
        QFETCH(bool, unlockedBefore);
        QFETCH(bool, cancel);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        if (unlockedBefore)
            unlock();
        // An unlocked journal gets an unsaved edit, so the snapshot shows whether the question
        // disturbs it. Locked boxes take no typing, and there the text given is the one already in
        // place.
        retype(4, unlockedBefore ? QStringLiteral("Правка") : nameOf(4));
        const QStringList before = everythingOnScreen();
        const QList<QByteArray> filesBefore = allFiles();
        // Cancel is played by queueing no answer; OK on an empty box queues an empty one.
        if (!cancel)
            dialogs->inputAnswers << typed;
        press("Command1");

        // The right digit brings up only the question, a wrong one or Cancel also the message
        // after it.
        QCOMPARE(dialogs->shown.size(), right ? 1 : 2);
        QCOMPARE(dialogs->shown[0].kind, QStringLiteral("input"));
        QCOMPARE(dialogs->shown[0].text, QStringLiteral("Введите пароль"));
        QVERIFY(dialogs->shown[0].masked);
        if (!right) {
            QCOMPARE(dialogs->shown[1].kind, QStringLiteral("message"));
            QCOMPARE(dialogs->shown[1].text, QStringLiteral("Неверный пароль"));
        }
        QCOMPARE(isUnlocked(), right || unlockedBefore);
        QCOMPARE(everythingOnScreen(), before);
        QCOMPARE(allFiles(), filesBefore);
    }

    void unreadableSettingStaysLocked_data()
    {
        QTest::addColumn<QByteArray>("setting"); // empty: no file at all
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("файл не найден");
        QTest::newRow("zero bytes") << QByteArray("-") << QStringLiteral("файл пуст");
        QTest::newRow("the digit itself") << QByteArray("1\r\n") << QStringLiteral("повреждён");
    }

    void unreadableSettingStaysLocked()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, why);
        const QString file = folder->file("Quobra/Teacher.dat");
        QFile::remove(file);
        // An empty column already means no file, so "-" stands for a file of zero bytes.
        if (!setting.isEmpty())
            writeBytes(file, setting == "-" ? QByteArray() : setting);
        dialogs->inputAnswers << QStringLiteral("1");
        press("Command1");
        // Only the failure shows and no question before it: the setting is read before the
        // password is asked for, and the queued "1" stays unused.
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].kind, QStringLiteral("failure"));
        const QString message = dialogs->shown[0].text;
        QVERIFY2(message.contains(file) && message.contains(why) && message.contains("journal-password"),
                 qPrintable(message));
        QVERIFY(!isUnlocked());
        QVERIFY(journal().isVisible());
    }

    void saveWritesEachBoxIntoItsOwnFile()
    {
        unlock();
        for (int n = 1; n <= journal::pupilCount; ++n)
            retype(n, n % 5 == 0 ? QString() : QStringLiteral("Ёлкина Аня %1").arg(n));
        // The second round saves unchanged boxes again: each file must hold the same single line,
        // not a second one after it. Boxes 5, 10 and so on up to 30 are empty and give a bare
        // "\r\n".
        for (int round = 0; round < 2; ++round) {
            press("Command2");
            for (int n = 1; n <= journal::pupilCount; ++n)
                QCOMPARE(pupilBytes(PupilFile::Name, n),
                         n % 5 == 0 ? QByteArray("\r\n") : fileLine(QStringLiteral("Ёлкина Аня %1").arg(n)));
        }
        QVERIFY(dialogs->shown.isEmpty());
        QVERIFY(isUnlocked());
        QCOMPARE(nameBox(7)->text(), QStringLiteral("Ёлкина Аня 7"));
        // The marks are not the names' business.
        QCOMPARE(pupilBytes(PupilFile::Test1Mark, 7), fileLine(markOf(7)));
    }

    void nameOutsideTheCodePageIsRefusedWithNoFileWritten()
    {
        unlock();
        // A good name before the bad ones: it must stay unsaved too, which shows that the names
        // are checked before the first file is written.
        retype(2, QStringLiteral("Саша"));
        retype(3, QStringLiteral("Анна 😀"));
        retype(20, QStringLiteral("Zoë Ǆ"));
        const QList<QByteArray> before = allFiles();
        press("Command2");
        QCOMPARE(dialogs->texts("failure").size(), 1);
        const QString message = dialogs->texts("failure").first();
        QVERIFY2(message.contains(QStringLiteral("строка 3: 😀")), qPrintable(message));
        // Only the characters that can't be stored are listed: "Zo" and the blank are left out.
        QVERIFY2(message.contains(QStringLiteral("строка 20: ëǄ")), qPrintable(message));
        QVERIFY(!message.contains(QStringLiteral("строка 2:")));
        QCOMPARE(allFiles(), before);
        QVERIFY(isUnlocked());
        QCOMPARE(nameBox(3)->text(), QStringLiteral("Анна 😀"));
    }

    void pastedNameOfTwoLinesIsRefusedWithNoFileWritten()
    {
        unlock();
        // A break inside a name would split its file into two lines, and a later opening reads
        // only the first.
        QApplication::clipboard()->setText(QStringLiteral("Аня\r\nБоря"));
        nameBox(4)->setFocus();
        QTest::keyClick(nameBox(4), Qt::Key_V, Qt::ControlModifier);
        const QList<QByteArray> before = allFiles();
        press("Command2");
        QCOMPARE(dialogs->texts("failure").size(), 1);
        const QString message = dialogs->texts("failure").first();
        QVERIFY2(message.contains(QStringLiteral("строка 4: перенос строки")), qPrintable(message));
        QCOMPARE(allFiles(), before);
    }

    void saveStopsAtAFileThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("inPlace"); // what stands where name5.dat should
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder" << "на месте файла стоит папка";
        QTest::newRow("a link to an outside file") << "link" << "на месте файла стоит символическая ссылка";
        QTest::newRow("a dangling link") << "dangling link" << "на месте файла стоит символическая ссылка";
    }

    void saveStopsAtAFileThatCannotBeWritten()
    {
        QFETCH(QString, inPlace);
        QFETCH(QString, reason);
        QTemporaryDir outside;
        const QString target = outside.filePath("name.dat");
        // Without this file the same link points at nothing, which makes the dangling case.
        if (inPlace == "link")
            writeBytes(target, "outside\r\n");
        unlock();
        for (int n = 1; n <= journal::pupilCount; ++n)
            retype(n, QStringLiteral("Новый %1").arg(n));
        const QString name5 = journal::pupilFilePath(PupilFile::Name, 5);
        QFile::remove(name5);
        QVERIFY(inPlace == "folder" ? QDir().mkdir(name5) : QFile::link(target, name5));
        press("Command2");
        QCOMPARE(dialogs->texts("failure").size(), 1);
        const QString message = dialogs->texts("failure").first();
        QVERIFY2(message.contains(name5) && message.contains(reason), qPrintable(message));
        // Saving runs from 1 upwards and stops at 5: file 4 holds "Новый 4", file 6 still "Ученик
        // 6".
        for (int n = 1; n <= journal::pupilCount; ++n)
            if (n != 5)
                QCOMPARE(pupilBytes(PupilFile::Name, n), fileLine(n < 5 ? QStringLiteral("Новый %1").arg(n) : nameOf(n)));
        if (inPlace == "folder") {
            QVERIFY(QFileInfo(name5).isDir());
        } else {
            QCOMPARE(QFileInfo(name5).symLinkTarget(), target);
            // Nothing outside is touched, nor made.
            QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     inPlace == "link" ? QStringList{"name.dat"} : QStringList{});
            // readBytes() gives "<missing>" for a file that isn't there, so saving through a
            // dangling link must not have made its target.
            QCOMPARE(readBytes(target), inPlace == "link" ? QByteArray("outside\r\n") : QByteArray("<missing>"));
        }
        QVERIFY(isUnlocked());
        QVERIFY(journal().isVisible());
    }

    // On a shared install the administrator may forbid new files in the names' folder and
    // leave its files writable to every login: each name is still saved, in place.
    void saveInAFolderThatForbidsNewFiles()
    {
        // Root may write in spite of the mode bits, so the test would prove nothing; it runs again
        // as nobody, and 0 means that run passed.
        if (forms::testing::runningAsRoot()) {
            QCOMPARE(forms::testing::rerunAsNobody(), 0);
            return;
        }
        const QString names = QFileInfo(journal::pupilFilePath(PupilFile::Name, 1)).path();
        for (int n = 1; n <= journal::pupilCount; ++n)
            QCOMPARE(::chmod(QFile::encodeName(journal::pupilFilePath(PupilFile::Name, n)).constData(), 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(names).constData(), 0555), 0);
        // Placed right after the folder is closed to writing, so it opens again on every way out,
        // also when a check fails; files in a closed folder can't be deleted.
        const auto unlockFolder = qScopeGuard([&] { ::chmod(QFile::encodeName(names).constData(), 0755); });
        // Shorter, longer and empty names: each file holds its new line and nothing of the old.
        const auto newName = [](int n) {
            // Pupil 3 gets an empty name, 4 "Ян", 5 the long one. The old text is "Ученик 4" and
            // the like, so a file written in place without being cut to length would keep its old
            // end.
            return n % 3 == 0 ? QString() : n % 3 == 1 ? QStringLiteral("Ян") : QStringLiteral("Константинопольская Александра %1").arg(n);
        };
        unlock();
        for (int n = 1; n <= journal::pupilCount; ++n)
            retype(n, newName(n));
        press("Command2");
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->texts("failure").join('\n')));
        for (int n = 1; n <= journal::pupilCount; ++n) {
            QCOMPARE(pupilBytes(PupilFile::Name, n), fileLine(newName(n)));
            struct stat file;
            QCOMPARE(::stat(QFile::encodeName(journal::pupilFilePath(PupilFile::Name, n)).constData(), &file), 0);
            QCOMPARE(file.st_mode & 0777, 0666u); // the same file, written in place
        }
        QCOMPARE(QDir(names).entryList(QDir::Files | QDir::Hidden).size(), journal::pupilCount);
    }

    // A name longer than Qt's default text box holds loads whole and is saved back whole.
    void longNameIsNeverWrittenBackCut()
    {
        QString longName;
        // 1,048,576 letters, running through the 64 from А to я; Qt's line edit stops at 32,767 by
        // default.
        for (int i = 0; i < 1024 * 1024; ++i)
            longName += QChar(u'А' + i % 64);
        writePupil(PupilFile::Name, 1, longName);
        const QByteArray before = pupilBytes(PupilFile::Name, 1);
        startAndOpenTheJournal();
        QCOMPARE(nameBox(1)->text().size(), longName.size());
        unlock();
        // Another name is edited, because one save writes every box: box 1 goes back to its file
        // untouched, and a cut text would shorten it there.
        retype(2, QStringLiteral("Новое имя"));
        press("Command2");
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(pupilBytes(PupilFile::Name, 1), before);
        QCOMPARE(pupilBytes(PupilFile::Name, 2), fileLine(QStringLiteral("Новое имя")));
    }

    void clearAnsweredNoChangesNothing()
    {
        unlock();
        retype(9, QStringLiteral("Не сохранено"));
        const QStringList before = everythingOnScreen();
        const QList<QByteArray> filesBefore = allFiles();
        dialogs->confirmAnswers << false;
        press("Command4");
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].kind, QStringLiteral("confirm"));
        QCOMPARE(dialogs->shown[0].text, QStringLiteral("Вы хотите отчистить все поля?"));
        QCOMPARE(dialogs->shown[0].title, QStringLiteral("Отчистка"));
        QCOMPARE(everythingOnScreen(), before);
        QCOMPARE(allFiles(), filesBefore);
        QVERIFY(isUnlocked());
    }

    void clearAnsweredYesEmptiesEverything()
    {
        unlock();
        // Guards the loops below: with cells missing from markCells(), an uncleared one would go
        // unnoticed.
        QCOMPARE(markCells().size(), 66);
        dialogs->confirmAnswers << true;
        press("Command4");
        QCOMPARE(dialogs->shown.size(), 1);
        for (const QString& shown : everythingOnScreen())
            QCOMPARE(shown, QString());
        // Cleared means one empty line; the file is neither deleted nor left at zero bytes.
        for (const QByteArray& file : allFiles())
            QCOMPARE(file, QByteArray("\r\n"));
        QVERIFY(isUnlocked());
        // And the next opening reads the emptied marks back.
        press("Command6");
        QVERIFY(click(control<CommandButton>(&forms->menu(), "Command1")));
        for (Label* cell : markCells())
            QCOMPARE(cell->caption(), QString());
        QVERIFY(isUnlocked());
    }

    void clearStopsAtAFileThatCannotBeWritten()
    {
        unlock();
        const QString test2mark5 = journal::pupilFilePath(PupilFile::Test2Mark, 5);
        QFile::remove(test2mark5);
        QVERIFY(QDir().mkdir(test2mark5));
        dialogs->confirmAnswers << true;
        press("Command4");
        QCOMPARE(dialogs->texts("failure").size(), 1);
        QVERIFY(dialogs->texts("failure").first().contains(test2mark5));
        // Every earlier block is done; the last is done up to the file that failed.
        for (const QString& shown : everythingOnScreen())
            QCOMPARE(shown, QString());
        // The files go in blocks: all names, all test 1 marks, then test 2. There pupil 4 is
        // emptied, while pupil 6 keeps markOf(7), "  5".
        for (int n = 1; n <= journal::pupilCount; ++n) {
            QCOMPARE(pupilBytes(PupilFile::Name, n), QByteArray("\r\n"));
            QCOMPARE(pupilBytes(PupilFile::Test1Mark, n), QByteArray("\r\n"));
            if (n != 5)
                QCOMPARE(pupilBytes(PupilFile::Test2Mark, n), n < 5 ? QByteArray("\r\n") : fileLine(markOf(n + 1)));
        }
        QVERIFY(isUnlocked());
        QVERIFY(journal().isVisible());
    }

    void endingTheSessionLocksAndKeepsUnsavedEdits()
    {
        unlock();
        retype(3, QStringLiteral("Не сохранено"));
        const QList<QByteArray> before = allFiles();
        press("Command5");
        // Locking saves nothing and discards nothing: the edit stays in the box, and the file
        // keeps the old name.
        QVERIFY(!isUnlocked());
        QCOMPARE(nameBox(3)->text(), QStringLiteral("Не сохранено"));
        QCOMPARE(allFiles(), before);
        // So a test sheet still finds the older name for number 3.
        QCOMPARE(journal::readPupilFile(PupilFile::Name, 3), nameOf(3));
        QVERIFY(dialogs->shown.isEmpty());
        // Locked again, the boxes take no typing.
        typeText(nameBox(3), QStringLiteral("x"));
        QCOMPARE(nameBox(3)->text(), QStringLiteral("Не сохранено"));
    }
};

QTEST_MAIN(TeacherSessionTest)
#include "test_teacher_session.moc"
