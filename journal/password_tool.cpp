// journal-password: sets the teacher password of the Журнал that stands beside it.
// Asks for the new digit twice without showing it; anything but one digit, or two
// answers that differ, leaves the old setting as it was.
#include "teacher_password.h"

#include <forms/failure.h>

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// Echo is off while the teacher types, when typing at a terminal at all.
class NoEcho {
public:
    NoEcho() : active_(isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved_) == 0)
    {
        if (!active_)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~NoEcho()
    {
        if (active_)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;

private:
    termios saved_{};
    bool active_;
};

// One line without its line break; the empty text at the end of the input.
QString ask(const char* prompt)
{
    std::fputs(prompt, stdout);
    std::fflush(stdout);
    std::string line;
    {
        NoEcho quiet;
        if (!std::getline(std::cin, line))
            line.clear();
        // The teacher's Enter is not echoed, nor is a line read from a pipe.
        std::fputs("\n", stdout);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    QString text = QString::fromLocal8Bit(line);
    std::fill(line.begin(), line.end(), '\0');
    return text;
}

int refuse(const QString& why)
{
    std::fprintf(stderr, "%s\nПароль учителя не изменён.\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc > 1) {
        std::fprintf(stderr, "Запуск: journal-password\n"
                             "Задаёт новый пароль учителя (одну цифру) программы Журнал из этой папки.\n");
        return 2;
    }
    const QString first = ask("Новый пароль учителя (одна цифра от 0 до 9): ");
    if (!journal::isPasswordDigit(first))
        return refuse(QStringLiteral("Пароль должен быть ровно одной цифрой от 0 до 9, без пробелов."));
    const QString second = ask("Повторите новый пароль: ");
    if (second != first)
        return refuse(QStringLiteral("Пароли не совпали."));
    try {
        journal::writeTeacherPassword(first);
    } catch (const forms::Failure& failure) {
        return refuse(failure.message());
    }
    std::printf("Пароль учителя изменён (%s).\n", qPrintable(QDir::toNativeSeparators(journal::teacherPasswordFile())));
    return 0;
}
