// The event boundary and the dialog seam: a failed handler is reported, stops where it
// failed, and the program runs on with a window.
#include <forms/command_button.h>
#include <forms/dialogs.h>
#include <forms/failure.h>
#include <forms/files.h>
#include <forms/form.h>
#include <forms/program.h>

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>
#include <testing/scripted_dialogs.h>

using namespace forms;

namespace {
// Counts every showing of a window, however short.
struct ShowCounter : QObject {
    // Refers to the caller's own counter, which must outlive this object.
    int& shows;
    ShowCounter(QWidget& window, int& count) : shows(count) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            ++shows;
        // False lets the event go on to the window, so that counting does not change what is
        // tested.
        return false;
    }
};
} // namespace

// Each test drives a form or calls handle() directly, then checks which windows are visible and
// which boxes were recorded. All but the last use ScriptedDialogs where a box may appear; the last
// one runs the real message box.
class BoundaryTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Qt Test calls init before each test function and each data row, so an ended program in
        // one test does not carry over to the next. The empty hook lets a test run on after
        // endProgram() and look at the outcome.
        testing::resetProgramEnded();
        testing::setEndProgramHook([](int) {});
    }

    void failureStopsTheHandlerAndIsReported()
    {
        // Declared before the forms, so it is destroyed after them and is still in place while
        // they go.
        testing::ScriptedDialogs dialogs;
        Form start({QStringLiteral("Старт"), 0, 0, 3000, 2000});
        setStartForm(&start);
        start.showForm();
        Form other({QStringLiteral("Другая"), 0, 0, 3000, 2000});
        auto& button = (new CommandButton(&other, "Command1", QStringLiteral("Пуск")))->at(0, 0, 1500, 600);
        QStringList done;
        // The handler swaps the windows before it fails, so at the failure the start form is
        // hidden and the other one visible. The read throws, so "after" is never added to the
        // list.
        button.onClick([&] {
            done << "before";
            start.hideForm();
            other.showForm();
            readItem(QStringLiteral("/nonexistent/folder/name1.dat"));
            done << "after";
        });
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(done, QStringList{"before"});
        QCOMPARE(dialogs.texts("failure").size(), 1);
        const QString message = dialogs.texts("failure").first();
        QVERIFY(message.contains(QStringLiteral("Не удалось прочитать файл")));
        QVERIFY(message.contains(QStringLiteral("/nonexistent/folder/name1.dat")));
        // The report has to carry three things: what was attempted, the path, and the reason.
        QVERIFY(message.contains(QStringLiteral("папка не найдена")));
        // A window is still shown, so the start-up form stays hidden.
        QVERIFY(other.isVisible());
        QVERIFY(!start.isVisible());
        // The start form is a local object, so the program must let go of its pointer before it is
        // destroyed.
        setStartForm(nullptr);
    }

    void withNoWindowLeftTheStartFormComesBack()
    {
        testing::ScriptedDialogs dialogs;
        Form start({QStringLiteral("Старт"), 0, 0, 3000, 2000});
        setStartForm(&start);
        start.showForm();
        // Here the only window is hidden before the throw. handle() catches the error, reports it
        // once and shows the start form again, so the user is not left without a window.
        handle([&] {
            start.hideForm();
            // The error is built by hand, so no disk is touched; the Write action is what selects
            // the wording about writing checked below.
            throw FileError(FileError::Action::Write, "/x/Uch5.dat", QStringLiteral("нет доступа к файлу"));
        });
        QVERIFY(start.isVisible());
        QCOMPARE(dialogs.texts("failure").size(), 1);
        QVERIFY(dialogs.texts("failure").first().startsWith(QStringLiteral("Не удалось записать файл")));
        setStartForm(nullptr);
    }

    // A fault no handler expects is said in Russian too; the library's English stays out.
    void unexpectedFaultsAreSaidInRussian_data()
    {
        // The kind picks the exception thrown in the test: 0 for std::bad_alloc, 1 for
        // std::out_of_range.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("out of memory") << 0 << QStringLiteral("Программе не хватило памяти.");
        QTest::newRow("any other") << 1 << QStringLiteral("Внутренняя ошибка программы.");
    }

    void unexpectedFaultsAreSaidInRussian()
    {
        QFETCH(int, kind);
        QFETCH(QString, said);
        testing::ScriptedDialogs dialogs;
        handle([&] {
            if (kind == 0)
                throw std::bad_alloc();
            throw std::out_of_range("vector::_M_range_check");
        });
        // The whole list is compared, so exactly one box may appear and its text must be the
        // Russian sentence alone, without the text of what().
        QCOMPARE(dialogs.texts("failure"), QStringList{said});
    }

    void aFailingLoadLeavesTheFormUnshownAndTriesAgainNextTime()
    {
        struct Failing : Form {
            int loads = 0;
            bool fail = true;
            Failing() : Form({QStringLiteral("Ф"), 0, 0, 3000, 2000}) {}
            void load() override
            {
                ++loads;
                if (fail)
                    throw Failure(QStringLiteral("нет"));
            }
        } form;
        testing::ScriptedDialogs dialogs;
        // The first attempt throws out of load(), which leaves the form neither visible nor marked
        // as loaded.
        handle([&] { form.showForm(); });
        QVERIFY(!form.isVisible());
        QVERIFY(!form.loaded());
        form.fail = false;
        form.showForm();
        form.showForm();
        QVERIFY(form.isVisible());
        // The failed attempt counts 1 and the first good showForm() makes it 2; the last call
        // finds the form loaded and does not run load() again.
        QCOMPARE(form.loads, 2);
    }

    void aLoadThatHidesItsFormKeepsItHidden()
    {
        struct Hiding : Form {
            Hiding() : Form({QStringLiteral("Ф"), 0, 0, 3000, 2000}) {}
            // Hiding from within load() must win over the showForm() call that started the load.
            void load() override { hideForm(); }
        } form;
        form.showForm();
        QVERIFY(!form.isVisible());
        // The form is loaded by now, so this call shows it without running the load() that would
        // hide it.
        form.showForm();
        QVERIFY(form.isVisible());
    }

    void aLoadThatEndsTheProgramNeverShowsItsForm()
    {
        struct Ending : Form {
            Ending() : Form({QStringLiteral("Ф"), 0, 0, 3000, 2000}) {}
            void load() override { endProgram(); }
        } form;
        int shows = 0;
        // The filter also catches a window shown and hidden again at once, which isVisible() at
        // the end would miss.
        ShowCounter counter(form, shows);
        handle([&] { form.showForm(); });
        QVERIFY(programEnded());
        QCOMPARE(shows, 0);
        QVERIFY(!form.isVisible());
    }

    void dialogSeamAnswersFromTheScript()
    {
        testing::ScriptedDialogs dialogs;
        // One answer is queued for each kind of question and each question is asked twice, so the
        // second call of each pair meets an empty queue and gets No or an empty text.
        dialogs.confirmAnswers << true;
        dialogs.inputAnswers << QStringLiteral("7");
        QVERIFY(forms::dialogs().confirm(nullptr, QStringLiteral("Точно?"), QStringLiteral("Вопрос")));
        QVERIFY(!forms::dialogs().confirm(nullptr, QStringLiteral("Ещё?"), QStringLiteral("Вопрос")));
        QCOMPARE(forms::dialogs().input(nullptr, QStringLiteral("Введите"), true), QStringLiteral("7"));
        QCOMPARE(forms::dialogs().input(nullptr, QStringLiteral("Введите"), true), QString());
        QCOMPARE(dialogs.shown.size(), 4);
        QCOMPARE(dialogs.shown[0].title, QStringLiteral("Вопрос"));
        // The records keep the order of the calls: 0 and 1 are the confirmations, so 2 is the
        // first masked input.
        QVERIFY(dialogs.shown[2].masked);
    }

    void realMessageBoxIsModalAndAnswered()
    {
        // The real box, answered the way a pupil would: it waits until OK is pressed.
        QString seen;
        // Queued before message() is called, because that call blocks until the box closes; the
        // timer fires inside the box's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            // Qt gives the text label of a QMessageBox this object name.
            seen = box->findChild<QLabel*>("qt_msgbox_label")->text();
            // Return presses the box's default button, which closes it and lets message() return.
            QTest::keyClick(box, Qt::Key_Return);
        });
        forms::dialogs().message(nullptr, QStringLiteral("Выбери свой номер"));
        QCOMPARE(seen, QStringLiteral("Выбери свой номер"));
    }
};

QTEST_MAIN(BoundaryTest)
#include "test_boundary.moc"
