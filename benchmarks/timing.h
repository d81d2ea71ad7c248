#pragma once
// A small harness for the in-process timings of ./bench: the median of repeated runs.
#include <QElapsedTimer>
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

inline void row(const char* what, double ms, const char* target)
{
    std::printf("%-52s %10.3f ms   %s\n", what, ms, target);
}

} // namespace bench
