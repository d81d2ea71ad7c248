#pragma once
// What a handler may fail with. The event boundary reports it and the program runs on.
#include <QString>
#include <stdexcept>

namespace forms {

class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// A data file that could not be read or written: its path and the reason, in Russian.
class FileError : public Failure {
public:
    enum class Action { Read, Write };
    FileError(Action action, const QString& path, const QString& reason);
    Action action() const { return action_; }
    QString path() const { return path_; }
    QString reason() const { return reason_; }

private:
    Action action_;
    QString path_;
    QString reason_;
};

} // namespace forms
