// The teacher's real boxes in Журнал on a real X server, read from the screen: the password
// box shows a typed digit as a mask only, and a wrong digit or Escape leaves the journal
// locked with "Неверный пароль"; "Очистить" asks first under the title "Отчистка", with
// "Да" and "Нет" and "Да" the default, and "Нет" leaves every file as it was.
#include "desktop.h"
#include "installed_set.h"
#include "journal_menu.h"
#include "journal_window.h"

#include <QTest>
#include <forms/units.h>

using namespace e2e;

namespace {

const QString programName = QStringLiteral("Журнал"); // the title of a box given none
const QString prompt = QStringLiteral("Введите пароль");
const QString wrongPassword = QStringLiteral("Неверный пароль");
const QString question = QStringLiteral("Вы хотите отчистить все поля?");

// The texts the boxes could show, each box's own among them, and the masks a password
// box may draw for a character.
QStringList boxTexts()
{
    return {prompt, wrongPassword, question, QStringLiteral("Вы хотите очистить все поля?"), QStringLiteral("Да"),
            QStringLiteral("Нет"), QStringLiteral("OK"), QStringLiteral("Отмена"), QStringLiteral("1"),
            QStringLiteral("7"), QStringLiteral("●"), QStringLiteral("•"), QStringLiteral("*")};
}
const QStringList masks{QStringLiteral("●"), QStringLiteral("•"), QStringLiteral("*")};

QFont boxFont() { return forms::defaultFont().toQFont(); }

// The readings that clearly show a text, in the order read.
QStringList texts(const QList<Reading>& readings)
{
    QStringList shown;
    for (const Reading& reading : readings)
        if (reads(reading, reading.text))
            shown << reading.text;
    return shown;
}

std::optional<Reading> readingOf(const QList<Reading>& readings, const QString& text)
{
    for (const Reading& reading : readings)
        if (reads(reading, text))
            return reading;
    return std::nullopt;
}

QString scores(const QList<Reading>& readings)
{
    QStringList all;
    for (const Reading& reading : readings)
        all << reading.scores;
    return all.join(QStringLiteral(" | "));
}

// Names and marks, so that a clearing would show in every kind of file.
void fillTheJournal(const InstalledSet& set)
{
    QVERIFY(set.writeItem(QStringLiteral("Оценочный лист/Имена/name1.dat"), QStringLiteral("Аня Соколова")));
    QVERIFY(set.writeItem(QStringLiteral("Оценочный лист/Имена/name33.dat"), QStringLiteral("Борис Иванов")));
    QVERIFY(set.writeItem(QStringLiteral("Тест 1/Оценки/Uch1.dat"), QStringLiteral("  5")));
    QVERIFY(set.writeItem(QStringLiteral("Тест 2/Оценки/Uch33.dat"), QStringLiteral("  3")));
}

} // namespace

class TeacherBoxesTest : public QObject {
    Q_OBJECT

    std::optional<InstalledSet> set;
    std::optional<Desktop> desktop;
    pid_t journal = -1;
    Window form;

    // Журнал started on a desktop of its own, its journal opened from the menu.
    bool openTheJournal()
    {
        set.emplace();
        if (!set->installed())
            return false;
        fillTheJournal(*set);
        desktop.emplace();
        if (!desktop->problem().isEmpty())
            return false;
        journal = desktop->start(set->journal(), set->prefix() + QStringLiteral("/Журнал"));
        const std::optional<Window> menu = desktop->waitForCaption(journal_menu::caption, journal);
        if (!menu || !desktop->input().click(*menu, journal_menu::journalButton))
            return false;
        const std::optional<Window> shown = desktop->waitForCaption(journal_window::caption, journal);
        if (!shown)
            return false;
        form = *shown;
        return true;
    }

    // The password box, shown by "Активизация".
    std::optional<Window> passwordBox()
    {
        if (!desktop->input().click(form, journal_window::activateButton))
            return std::nullopt;
        return desktop->waitForBox(journal);
    }

    // Whether "Очистить" shows, once the journal has drawn what it last did.
    bool unlocked()
    {
        if (!desktop->maps().drawn(form.id))
            return false;
        const QImage pixel = desktop->display().grab(form.id, QRect(journal_window::clearButton.pixels().topLeft() + QPoint(4, 4), QSize(1, 1)));
        return !pixel.isNull() && pixel.pixelColor(0, 0) == journal_window::clearYellow;
    }

private slots:
    void cleanup()
    {
        desktop.reset();
        set.reset();
    }

    void passwordBoxMasksAndRefuses_data()
    {
        QTest::addColumn<QString>("digit");
        QTest::addColumn<QString>("key");
        QTest::newRow("a wrong digit, Return") << "7" << "Return";
        QTest::newRow("the right digit, Escape") << "1" << "Escape";
    }

    void passwordBoxMasksAndRefuses()
    {
        QFETCH(QString, digit);
        QFETCH(QString, key);
        QVERIFY(openTheJournal());
        const QMap<QString, QByteArray> before = set->journalDataFiles();

        const std::optional<Window> box = passwordBox();
        QVERIFY2(box, "\"Активизация\" showed no password box");
        QCOMPARE(box->caption, programName); // no title of its own
        QVERIFY(desktop->input().type(digit));
        const QList<Reading> typed = desktop->waitToReadBox(*box, boxFont(), boxTexts(), [&](const QList<Reading>& r) {
            return texts(r).contains(prompt) && std::any_of(masks.begin(), masks.end(), [&](const QString& mask) {
                       return texts(r).contains(mask);
                   });
        });
        QVERIFY2(texts(typed).contains(prompt), qPrintable(scores(typed)));
        // The digit shows as one mask character and nowhere as itself.
        QCOMPARE(std::count_if(typed.begin(), typed.end(), [](const Reading& r) { return masks.contains(r.text); }), 1);
        QVERIFY2(!texts(typed).contains(digit), qPrintable(scores(typed)));

        QVERIFY(desktop->input().key(key));
        QVERIFY(desktop->display().waitUntilHidden(box->id));
        const std::optional<Window> refusal = desktop->waitForBox(journal);
        QVERIFY2(refusal, "no message followed the password box");
        QCOMPARE(refusal->caption, programName);
        const QList<Reading> said = desktop->waitToReadBox(
            *refusal, boxFont(), boxTexts(), [](const QList<Reading>& r) { return texts(r) == QStringList{wrongPassword, "OK"}; });
        QCOMPARE(texts(said), (QStringList{wrongPassword, QStringLiteral("OK")}));

        QVERIFY(desktop->input().key(QStringLiteral("Return")));
        QVERIFY(desktop->display().waitUntilHidden(refusal->id));
        QVERIFY2(!unlocked(), "the journal was unlocked");
        QCOMPARE(set->journalDataFiles(), before);
        QVERIFY(desktop->processes().running(journal));
    }

    void clearAsksFirst_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Нет clicked") << false;
        QTest::newRow("Return: Да, the default") << true;
    }

    void clearAsksFirst()
    {
        QFETCH(bool, yes);
        QVERIFY(openTheJournal());
        const std::optional<Window> box = passwordBox();
        QVERIFY(box);
        QVERIFY(desktop->input().type(QStringLiteral("1"))); // the password of a new installation
        QVERIFY(desktop->input().key(QStringLiteral("Return")));
        QVERIFY(desktop->display().waitUntilHidden(box->id));
        QVERIFY2(unlocked(), "the right password did not unlock the journal");
        const QMap<QString, QByteArray> before = set->journalDataFiles();

        QVERIFY(desktop->input().click(form, journal_window::clearButton));
        const std::optional<Window> confirmation = desktop->waitForBox(journal);
        QVERIFY2(confirmation, "\"Очистить\" asked nothing");
        QCOMPARE(confirmation->caption, QStringLiteral("Отчистка"));
        QCOMPARE(confirmation->title, QStringLiteral("Отчистка"));
        const QStringList shown{question, QStringLiteral("Да"), QStringLiteral("Нет")};
        const QList<Reading> asked = desktop->waitToReadBox(*confirmation, boxFont(), boxTexts(),
                                                            [&](const QList<Reading>& r) { return texts(r) == shown; });
        QCOMPARE(texts(asked), shown);
        const Reading text = *readingOf(asked, question), yesButton = *readingOf(asked, QStringLiteral("Да")),
                      noButton = *readingOf(asked, QStringLiteral("Нет"));
        // The question above the buttons, "Да" first; the exclamation icon left of the question.
        QVERIFY(text.place.bottom() < yesButton.place.top());
        QVERIFY(yesButton.place.right() < noButton.place.left());
        const QImage grab = desktop->display().grab(confirmation->id, QRect(QPoint(0, 0), confirmation->geometry.size()));
        int iconYellow = 0;
        for (int y = 0; y < text.place.bottom(); ++y)
            for (int x = 0; x < text.place.left(); ++x)
                iconYellow += grab.pixelColor(x, y) == QColor(0xFF, 0xFF, 0x00);
        QVERIFY2(iconYellow > 50, "no exclamation icon beside the question");

        if (yes) {
            QVERIFY(desktop->input().key(QStringLiteral("Return")));
        } else {
            const QPoint middle = noButton.place.center();
            QVERIFY(desktop->input().clickAt(*confirmation, middle));
        }
        QVERIFY(desktop->display().waitUntilHidden(confirmation->id));
        // Once Журнал answers, the handler that the answer ran is over, its files written.
        QVERIFY(desktop->maps().drawn(form.id));
        QMap<QString, QByteArray> after = before;
        if (yes)
            for (auto file = after.begin(); file != after.end(); ++file)
                if (file.key().endsWith(QStringLiteral(".dat")) && !file.key().startsWith(QStringLiteral("Quobra/")))
                    file.value() = QByteArray("\r\n");
        QCOMPARE(set->journalDataFiles(), after);
        QVERIFY2(unlocked(), "the journal did not stay unlocked");
    }
};

QTEST_MAIN(TeacherBoxesTest)
#include "test_teacher_boxes.moc"
