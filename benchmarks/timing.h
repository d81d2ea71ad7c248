#pragma once
// A small harness for the in-process timings of ./bench: the median of repeated runs.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <forms/files.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {

// Runs prepare (untimed) and then measured, `runs` times; gives the median in milliseconds.
inline double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& measured)
{
    std::vector<qint64> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times.push_back(timer.nsecsElapsed());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2] / 1e6;
}

// A program folder of Журнал with its data tree, on the disk the programs run from (not a
// memory file system), since storing a mark is part of what is timed: beside the timing
// tool in the build tree, so that a run cut short leaves nothing in the source tree.
class ProgramFolder {
public:
    ProgramFolder() : folder_(QCoreApplication::applicationDirPath() + QStringLiteral("/bench-XXXXXX"))
    {
        forms::setProgramFolder(folder_.path());
        for (const char* sub : {"Оценочный лист/Имена", "Тест 1/Оценки", "Тест 2/Оценки", "Quobra"})
            QDir(folder_.path()).mkpath(QString::fromUtf8(sub));
        forms::writeValue(forms::dataPath(QStringLiteral("\\Quobra\\Dremp.dat")), QStringLiteral("1"));
    }

private:
    QTemporaryDir folder_;
};

inline void row(const char* what, double ms, const char* target)
{
    std::printf("%-52s %10.3f ms   %s\n", what, ms, target);
}

} // namespace bench
