// ./bench's start-up table: each program against the bare Qt window, alternately, on an
// X server of its own: the median time from starting it to its first mapped window, the
// median peak memory once it has drawn that window, and their ratios.
//
//   start_up_table BARE_WINDOW NAME=PROGRAM ...      (RUNS=N runs of each, 11 unless given)
#include "desktop.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

using namespace e2e;

namespace {

struct Run {
    double ms = -1;
    double peakKb = -1;
};

long peakResidentKb(pid_t pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts the program, waits for its first window to be mapped and drawn, reads the peak
// memory then, and ends the program.
Run measure(Desktop& desktop, const QString& program)
{
    const auto started = MapWatch::Clock::now();
    const pid_t pid = desktop.start(program, QFileInfo(program).absolutePath());
    auto ownWindow = [pid](const Window& window) { return window.pid == pid; };
    Run run;
    if (desktop.display().waitForWindow(ownWindow)) {
        const std::optional<MapWatch::Mapped> mapped = desktop.maps().firstMapped(ownWindow, started);
        if (mapped && desktop.maps().drawn(mapped->window.id)) {
            run.ms = std::chrono::duration<double, std::milli>(mapped->at - started).count();
            run.peakKb = peakResidentKb(pid);
        }
    }
    desktop.processes().end(pid);
    return run;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    if (n == 0)
        return -1;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: start_up_table BARE_WINDOW NAME=PROGRAM ...\n");
        return 2;
    }
    const int runs = std::max(1, qEnvironmentVariableIntValue("RUNS") > 0 ? qEnvironmentVariableIntValue("RUNS") : 11);
    Desktop desktop;
    if (!desktop.problem().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(desktop.problem()));
        return 1;
    }
    const QString bare = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();

    // The program's name stands last: a Cyrillic name would shift a padded column.
    std::printf("%10s %10s %7s %7s %10s %10s %7s %7s  %s\n", "start ms", "bare ms", "ratio", "target", "peak MB",
                "bare MB", "ratio", "target", "program");
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const QString entry = QString::fromLocal8Bit(argv[i]);
        const QString name = entry.section(QLatin1Char('='), 0, 0);
        const QString program = QFileInfo(entry.section(QLatin1Char('='), 1)).absoluteFilePath();
        if (!QFileInfo(program).isExecutable()) {
            std::printf("%s not built\n", qPrintable(name));
            continue;
        }
        QList<double> programMs, bareMs, programKb, bareKb;
        for (int n = 0; n < runs; ++n) {
            const Run own = measure(desktop, program), floor = measure(desktop, bare);
            if (own.ms < 0 || floor.ms < 0) {
                ++failures;
                continue;
            }
            programMs << own.ms, bareMs << floor.ms, programKb << own.peakKb, bareKb << floor.peakKb;
        }
        const double pt = median(programMs), bt = median(bareMs), pm = median(programKb), bm = median(bareKb);
        std::printf("%10.1f %10.1f %7.2f %7s %10.1f %10.1f %7.2f %7s  %s\n", pt, bt, pt / bt, "<=1.25", pm / 1024,
                    bm / 1024, pm / bm, "<=1.30", qPrintable(name));
    }
    if (failures)
        std::fprintf(stderr, "%d runs showed no window\n", failures);
    return failures ? 1 : 0;
}
