#include "file_access.h"

#include "failure.h"
#include "files.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forms::access {

namespace {

using Action = FileError::Action;

const QString linkReason = QStringLiteral("на месте файла стоит символическая ссылка");
const QString folderInPlaceReason = QStringLiteral("на месте файла стоит папка");
const QString specialFileReason = QStringLiteral("на месте файла стоит не обычный файл");
const QString outsideReason =
    QStringLiteral("одна из папок на пути к файлу — символическая ссылка за пределы папки программы");

// The runtime's words for what the system answered; the user never reads its English.
QString reasonFor(int error)
{
    switch (error) {
    case ENOENT:
        return QStringLiteral("файл не найден");
    case ENOTDIR:
        return QStringLiteral("папка не найдена");
    case EISDIR:
        return folderInPlaceReason;
    case ELOOP:
        return linkReason;
    case EACCES:
    case EPERM:
        return QStringLiteral("нет доступа к файлу");
    case EROFS:
        return QStringLiteral("диск открыт только для чтения");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("на диске нет места");
    case EIO:
        return QStringLiteral("диск не смог прочитать или записать данные");
    case ENAMETOOLONG:
        return QStringLiteral("путь к файлу слишком длинный");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят другой программой");
    case ENOMEM:
        return QStringLiteral("не хватило памяти");
    default:
        return QStringLiteral("система ответила ошибкой номер %1").arg(error);
    }
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    bool valid() const { return fd_ >= 0; }
    operator int() const { return fd_; }

private:
    int fd_;
};

QByteArray realPath(const QByteArray& path)
{
    char* real = ::realpath(path.constData(), nullptr);
    const QByteArray result = real ? QByteArray(real) : QByteArray();
    std::free(real);
    return result;
}

// Where an open descriptor really leads, as the system keeps it: a link swapped in after
// the open cannot mislead the check.
QByteArray realPathOf(int fd, const QByteArray& path)
{
    char buffer[PATH_MAX];
    const QByteArray entry = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(entry.constData(), buffer, sizeof buffer);
    if (length > 0 && length < ssize_t(sizeof buffer))
        return QByteArray(buffer, length);
    return realPath(path);
}

// The program folder's real path, worked out once for each folder the program is given.
QByteArray realProgramFolder()
{
    static QString folder;
    static QByteArray real;
    const QString current = programFolder();
    if (current != folder || real.isEmpty()) {
        folder = current;
        real = realPath(QFile::encodeName(current));
    }
    return real;
}

// The program folder itself or anything below it.
bool insideProgramFolder(const QByteArray& real)
{
    const QByteArray root = realProgramFolder();
    if (root.isEmpty() || real.isEmpty())
        return false;
    return root == "/" || real == root || (real.startsWith(root) && real.at(root.size()) == '/');
}

[[noreturn]] void fail(Action action, const QString& path, const QString& reason)
{
    throw FileError(action, path, reason);
}

// Why an open of the path failed: a missing folder said as such rather than as a missing
// file, and a folder outside as that, saying nothing of what lies there.
QString whyNotOpened(const QString& path, int error)
{
    const QByteArray folder = realPath(QFile::encodeName(QFileInfo(path).path()));
    if (folder.isEmpty())
        return QStringLiteral("папка не найдена");
    if (!insideProgramFolder(folder))
        return outsideReason;
    return reasonFor(error);
}

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// A new file beside the one it will replace, named after it; invalid, with errno set, if
// the folder takes no new file.
Descriptor createBeside(int folder, const QByteArray& name, mode_t mode, QByteArray& created)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::openat(folder, created.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return Descriptor(fd);
    }
    return Descriptor(-1);
}

} // namespace

QByteArray firstLine(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Not blocking: a pipe in a file's place is refused below instead of waited on.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        fail(Action::Read, path, whyNotOpened(path, errno));
    struct stat status;
    if (::fstat(file, &status) != 0)
        fail(Action::Read, path, reasonFor(errno));
    if (S_ISDIR(status.st_mode))
        fail(Action::Read, path, folderInPlaceReason);
    if (!S_ISREG(status.st_mode))
        fail(Action::Read, path, specialFileReason);
    if (!insideProgramFolder(realPathOf(file, name)))
        fail(Action::Read, path, outsideReason);

    QByteArray line;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail(Action::Read, path, reasonFor(errno));
        if (got == 0)
            return line;
        const char* end = static_cast<const char*>(std::memchr(buffer, '\n', size_t(got)));
        line.append(buffer, end ? end - buffer + 1 : got);
        if (end)
            return line;
    }
}

void replaceBytes(const QString& path, const QByteArray& bytes, void (*beforeCommit)())
{
    const QFileInfo info(path);
    const QByteArray folderName = QFile::encodeName(info.path());
    const QByteArray name = QFile::encodeName(info.fileName());
    // Everything below happens in this folder as opened, wherever its path may lead later.
    const Descriptor folder(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        fail(Action::Write, path,
             errno == EACCES ? QStringLiteral("нет доступа к папке") : QStringLiteral("папка не найдена"));
    if (!insideProgramFolder(realPathOf(folder, folderName)))
        fail(Action::Write, path, outsideReason);

    struct stat old;
    const bool exists = ::fstatat(folder, name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        fail(Action::Write, path, reasonFor(errno));
    if (exists) {
        if (S_ISLNK(old.st_mode))
            fail(Action::Write, path, linkReason);
        if (S_ISDIR(old.st_mode))
            fail(Action::Write, path, folderInPlaceReason);
        if (!S_ISREG(old.st_mode))
            fail(Action::Write, path, specialFileReason);
        // A file its user may not write is not replaced either, though its folder would allow it.
        if (::faccessat(folder, name.constData(), W_OK, AT_EACCESS) != 0)
            fail(Action::Write, path, reasonFor(errno));
    }

    QByteArray fresh;
    const Descriptor replacement = createBeside(folder, name, exists ? 0600 : 0666, fresh);
    if (replacement.valid()) {
        if (exists)
            ::fchmod(replacement, old.st_mode & 07777);
        if (!writeAll(replacement, bytes) || ::fdatasync(replacement) != 0) {
            const int error = errno;
            ::unlinkat(folder, fresh.constData(), 0);
            fail(Action::Write, path, reasonFor(error));
        }
        if (beforeCommit)
            beforeCommit();
        if (::renameat(folder, fresh.constData(), folder, name.constData()) != 0) {
            const int error = errno;
            ::unlinkat(folder, fresh.constData(), 0);
            fail(Action::Write, path, reasonFor(error));
        }
        return;
    }
    if (errno != EACCES && errno != EPERM)
        fail(Action::Write, path, reasonFor(errno));
    if (!exists)
        fail(Action::Write, path, QStringLiteral("в папке нельзя создавать новые файлы"));

    // A folder that forbids new files: the file is written in place. The new line goes over
    // the start of the old one and the rest is cut off only after, so that the first line
    // never reads empty.
    const Descriptor file(::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.valid())
        fail(Action::Write, path, reasonFor(errno));
    struct stat status;
    if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        fail(Action::Write, path, specialFileReason);
    if (!writeAll(file, bytes))
        fail(Action::Write, path, reasonFor(errno));
    if (beforeCommit)
        beforeCommit();
    if (::ftruncate(file, off_t(bytes.size())) != 0 || ::fdatasync(file) != 0)
        fail(Action::Write, path, reasonFor(errno));
}

} // namespace forms::access
