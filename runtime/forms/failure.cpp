/*
 * Builds the exceptions' texts: FileError composes its whole message first and hands it to
 * Failure, which keeps it for message() and what().
 */
#include "failure.h"

#include <QDir>

namespace forms {

Failure::Failure(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

namespace {

QString describe(FileError::Action action, const QString& path, const QString& reason)
{
    const QString what = action == FileError::Action::Read ? QStringLiteral("Не удалось прочитать файл")
                                                           : QStringLiteral("Не удалось записать файл");
    // One arg call fills all three places in a single pass, so a "%3" inside the path stays as it
    // is.
    return QStringLiteral("%1\n%2\n\nПричина: %3.").arg(what, QDir::toNativeSeparators(path), reason);
}

} // namespace

FileError::FileError(Action action, const QString& path, const QString& reason)
    : Failure(describe(action, path, reason)), action_(action), path_(path), reason_(reason)
{
}

} // namespace forms
