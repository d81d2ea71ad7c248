/*
 * Starts programs by fork and execve, follows them by polling waitpid, and ends them with SIGTERM
 * and then SIGKILL. A child can be reaped only once, so each exit code collected goes into ended_,
 * where later questions about that pid find it. Children are found through /proc by their parent
 * pid, which also covers orphans handed to this process as subreaper.
 */
#include "processes.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace e2e {

namespace {

// A child killed by SIGKILL, signal 9, gives 137, as a shell reports it.
int exitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

std::vector<QByteArray> toBytes(const QStringList& texts)
{
    std::vector<QByteArray> bytes;
    for (const QString& text : texts)
        bytes.push_back(text.toLocal8Bit());
    return bytes;
}

// The pointers lead into `bytes`, which must outlive them and stay unchanged; the closing null is
// what execve needs to find the end.
std::vector<char*> pointers(std::vector<QByteArray>& bytes)
{
    std::vector<char*> result;
    for (QByteArray& b : bytes)
        result.push_back(b.data());
    result.push_back(nullptr);
    return result;
}

void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

Processes::Processes()
{
    prctl(PR_SET_CHILD_SUBREAPER, 1);
}

Processes::~Processes()
{
    endAll();
}

pid_t Processes::start(const Start& start)
{
    // Everything the child needs is built before the fork, since allocating memory after it is not
    // async-signal-safe. The program's own path becomes argv[0].
    std::vector<QByteArray> argvBytes = toBytes(QStringList{start.program} + start.arguments);
    std::vector<QByteArray> envBytes = toBytes(start.environment);
    std::vector<char*> argv = pointers(argvBytes);
    std::vector<char*> envp = pointers(envBytes);
    const QByteArray program = start.program.toLocal8Bit();
    const QByteArray folder = start.workingDirectory.toLocal8Bit();
    const QByteArray output = start.outputFile.toLocal8Bit();

    const pid_t pid = fork();
    if (pid == 0) {
        // Only async-signal-safe calls from here on. A case killed by its timeout takes
        // its children with it; the programs they started lose their X server and end.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (!folder.isEmpty() && chdir(folder.constData()) != 0)
            _exit(126);
        // Clearing the descriptor flags removes close-on-exec, so this descriptor survives execve.
        if (start.inheritedFd >= 0)
            fcntl(start.inheritedFd, F_SETFD, 0);
        const int input = open("/dev/null", O_RDONLY);
        if (input >= 0)
            dup2(input, STDIN_FILENO);
        if (!output.isEmpty()) {
            // Appending keeps what an earlier program wrote to the same file.
            const int out = open(output.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            if (out >= 0) {
                dup2(out, STDOUT_FILENO);
                dup2(out, STDERR_FILENO);
            }
        }
        execve(program.constData(), argv.data(), envp.data());
        // Reached only when execve fails. The caller still gets a pid and sees the failure as exit
        // code 127, or 126 for a bad working directory. _exit skips the exit handlers and buffers
        // copied from the parent.
        _exit(127);
    }
    return pid;
}

void Processes::reapEnded()
{
    for (pid_t child : children()) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            ended_.emplace_back(child, exitCodeOf(status));
    }
}

Processes::State Processes::poll(pid_t pid)
{
    // Must come before waitpid, which no longer knows a child once it has been reaped.
    for (const auto& [done, code] : ended_)
        if (done == pid)
            return {Ended, code};
    int status = 0;
    const pid_t got = waitpid(pid, &status, WNOHANG);
    if (got == pid) {
        ended_.emplace_back(pid, exitCodeOf(status));
        return {Ended, exitCodeOf(status)};
    }
    if (got == 0)
        return {Running, 0};
    // waitpid failed, so this is no child to wait for; signal 0 sends nothing and only tests
    // whether the process can be signalled.
    return {kill(pid, 0) == 0 ? Foreign : Gone, 0};
}

std::optional<int> Processes::waitForExit(pid_t pid, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const State state = poll(pid);
        if (state.phase == Ended)
            return state.code;
        // The state is read before the clock, so a child that has already ended gives its code
        // even with a timeout of 0. A pid that is no child gives up at once.
        if (state.phase != Running || std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        sleepMs(5);
    }
}

bool Processes::running(pid_t pid)
{
    const Phase phase = poll(pid).phase;
    return phase == Running || phase == Foreign;
}

std::vector<pid_t> Processes::children()
{
    std::vector<pid_t> result;
    const pid_t self = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        if (!number)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process may end between the listing and this open; it is then passed over.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // "pid (name) state ppid ...": the name may hold blanks and brackets.
        const int close = line.lastIndexOf(')');
        // Skipping the bracket and the blank leaves the state first and the parent second: "7 (a
        // b) S 5 ..." gives "S" and "5", so the parent is 5.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == self)
            result.push_back(pid);
    }
    return result;
}

void Processes::endGroup(const std::vector<pid_t>& pids)
{
    // All are asked before any is waited for, so they shut down side by side.
    for (pid_t pid : pids)
        kill(pid, SIGTERM);
    for (pid_t pid : pids)
        if (!waitForExit(pid, 3000)) {
            kill(pid, SIGKILL);
            waitForExit(pid, 3000);
        }
}

void Processes::endAll(const std::vector<pid_t>& last)
{
    // Ending one child may hand its own children to this process, so go round again.
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> first;
        for (pid_t child : children())
            if (std::find(last.begin(), last.end(), child) == last.end())
                first.push_back(child);
        if (first.empty())
            break;
        endGroup(first);
    }
    // Only now, with the others dealt with, are the processes in `last` asked to end; those
    // already ended are left out.
    std::vector<pid_t> rest;
    for (pid_t pid : last)
        if (running(pid))
            rest.push_back(pid);
    endGroup(rest);
    reapEnded();
}

int Processes::run(const Start& start, int timeoutMs)
{
    const pid_t pid = this->start(start);
    if (const std::optional<int> code = waitForExit(pid, timeoutMs))
        return *code;
    // Out of time: the tool is ended and reaped here, and the result is -1 whatever code it ended
    // with.
    endGroup({pid});
    return -1;
}

QString Processes::programOf(pid_t pid)
{
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
}

} // namespace e2e
