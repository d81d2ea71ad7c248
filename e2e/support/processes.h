#pragma once
// Every process an end-to-end case starts, and every process those start in turn. The
// case's process is their subreaper, so a program that another starts detached (Журнал,
// started by Trovask) is still its child: it can be waited for, its exit code read, and
// it is ended with the case.
#include <QString>
#include <QStringList>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace e2e {

class Processes {
public:
    Processes();
    ~Processes(); // ends every child still running
    Processes(const Processes&) = delete;
    Processes& operator=(const Processes&) = delete;

    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory; // empty: the case's own
        QStringList environment;  // "NAME=value", the whole environment
        int inheritedFd = -1;     // one descriptor the child keeps open
        QString outputFile;       // stdout and stderr go there; empty: the case's own
    };
    pid_t start(const Start& start);

    // The exit code once the process has ended (128 + signal for a killed one), or
    // nothing if it still runs after the timeout or is no child of this process.
    std::optional<int> waitForExit(pid_t pid, int timeoutMs);
    bool running(pid_t pid);

    // Ends one child: asks it to end, then kills it if it has not.
    void end(pid_t pid) { endGroup({pid}); }

    // Ends every child of this process: asks each to end, then kills what is left. The
    // processes in `last` go after all others (the X server, so that no program loses
    // its display before it is asked to end).
    void endAll(const std::vector<pid_t>& last = {});

    // Runs a program to its end, as a tool: its exit code, or -1 if it had to be killed.
    int run(const Start& start, int timeoutMs);

    // The path of the program a process runs.
    static QString programOf(pid_t pid);

private:
    // Running: a child that runs; Ended: a child reaped, with its code; Foreign: a
    // process that is no child of this one; Gone: no such process.
    enum Phase { Running, Ended, Foreign, Gone };
    struct State {
        Phase phase;
        int code;
    };
    State poll(pid_t pid);
    static std::vector<pid_t> children();
    void reapEnded();
    void endGroup(const std::vector<pid_t>& pids);

    std::vector<std::pair<pid_t, int>> ended_; // reaped children and their exit codes
};

} // namespace e2e
