#pragma once
// An X server of the case's own (Xvfb), on a display number that the server itself
// picks free, so that cases run side by side.
#include "processes.h"

#include <QString>
#include <QTemporaryDir>

namespace e2e {

class XServer {
public:
    explicit XServer(Processes& processes);
    ~XServer();

    bool started() const { return !display_.isEmpty(); }
    QString display() const { return display_; } // ":N"
    pid_t pid() const { return pid_; }
    QString log() const; // what the server said, for a case that fails

private:
    Processes& processes_;
    QTemporaryDir folder_;
    QString display_;
    pid_t pid_ = -1;
};

} // namespace e2e
