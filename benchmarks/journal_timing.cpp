// The journal opening, in process, against the floor of reading its 99 files with plain
// open/read/close.
#include "timing.h"

#include <journal_form.h>
#include <main_menu.h>
#include <program_forms.h>
#include <pupil_files.h>

#include <QApplication>
#include <QDir>
#include <fcntl.h>
#include <forms/command_button.h>
#include <forms/program.h>
#include <memory>
#include <unistd.h>

using namespace forms;
using journal::PupilFile;

namespace {

CommandButton& button(QWidget* form, const char* name) { return *form->findChild<CommandButton*>(name); }

// Three kinds for each of 33 pupils make the 99 files that both read loops below go through.
const PupilFile kinds[] = {PupilFile::Name, PupilFile::Test1Mark, PupilFile::Test2Mark};

} // namespace

int main(int argc, char* argv[])
{
    Application app(argc, argv, QStringLiteral("bench"));
    testing::setEndProgramHook([](int) {});
    const int runs = 101;

    const bench::ProgramFolder folder;
    // Each file is written before any form exists, so the openings and the reads find a value for
    // each pupil.
    for (int n = 1; n <= journal::pupilCount; ++n) {
        journal::writePupilFile(PupilFile::Name, n, QStringLiteral("Ученик номер %1").arg(n));
        journal::writePupilFile(PupilFile::Test1Mark, n, QStringLiteral("  5"));
        journal::writePupilFile(PupilFile::Test2Mark, n, QStringLiteral("  4"));
    }

    // Declared outside the lambdas so that the forms of the last run outlive the first measurement
    // and serve the second.
    std::unique_ptr<journal::Forms> forms;
    bench::row("first opening (hide menu, create, 33 names, 66 marks)",
               bench::medianMs(
                   runs,
                   [&] {
                       // New forms in each run make every timed click a first opening. The
                       // assignment also destroys the previous run's forms, and that cost falls in
                       // the untimed step.
                       forms = std::make_unique<journal::Forms>();
                       forms->menu().showForm();
                   },
                   [&] { button(&forms->menu(), "Command1").click(); }),
               "target < 20 ms");
    // The first preparation relies on the journal left open by the last click of the measurement
    // above.
    bench::row("later opening (66 marks)",
               bench::medianMs(
                   runs, [&] { button(&forms->journal(), "Command6").click(); },
                   [&] { button(&forms->menu(), "Command1").click(); }),
               "target < 5 ms");

    // One run is the whole batch of 99 reads, so the median is for the batch and not for one file.
    const double reads = bench::medianMs(runs, [] {}, [] {
        for (PupilFile kind : kinds)
            for (int n = 1; n <= journal::pupilCount; ++n)
                journal::readPupilFile(kind, n);
    });
    // Paths are built and encoded beforehand, which keeps that work out of the floor and leaves
    // little but the system calls in it.
    QList<QByteArray> paths;
    for (PupilFile kind : kinds)
        for (int n = 1; n <= journal::pupilCount; ++n)
            paths << QFile::encodeName(journal::pupilFilePath(kind, n));
    const double floor = bench::medianMs(runs, [] {}, [&] {
        char buffer[256];
        for (const QByteArray& path : paths) {
            const int fd = ::open(path.constData(), O_RDONLY);
            if (fd >= 0 && ::read(fd, buffer, sizeof buffer) >= 0)
                ::close(fd);
        }
    });
    bench::row("the 99 reads through the runtime", reads, "");
    bench::row("the 99 reads with plain open/read/close (floor)", floor, "");
    // Both medians cover the same files, so they divide directly: 0.6 ms of reads over a floor of
    // 0.3 ms prints 2.00 x. row() is not used because it prints milliseconds.
    std::printf("%-52s %10.2f x    target <= 3 x\n", "ratio of the reads to the floor", reads / floor);
    return 0;
}
