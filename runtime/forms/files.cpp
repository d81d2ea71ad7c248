#include "files.h"

#include "failure.h"
#include "file_access.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringEncoder>

namespace forms {

namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

void (*beforeCommit)() = nullptr;

const char* const codePage = "windows-1251";

} // namespace

QString programFolder()
{
    return folderOverride().isEmpty() ? QCoreApplication::applicationDirPath() : folderOverride();
}

void setProgramFolder(const QString& folder) { folderOverride() = folder; }

QString dataPath(const QString& relative)
{
    QString path = programFolder() + relative;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

QString readItem(const QString& path)
{
    const QByteArray line = access::firstLine(path);
    if (line.isEmpty())
        throw FileError(FileError::Action::Read, path, QStringLiteral("файл пуст"));
    QByteArray item = line;
    if (item.endsWith('\n'))
        item.chop(1);
    if (item.endsWith('\r'))
        item.chop(1);
    // One decoder for the run: setting one up costs more than the file's read, and a
    // single-byte code page carries no state from one text to the next.
    static QStringDecoder decode(codePage);
    return decode(item);
}

QString charactersOutsideCodePage(const QString& text)
{
    QString outside;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QStringEncoder encode(codePage);
        const QByteArray bytes = encode(character); // encodes only when converted
        Q_UNUSED(bytes);
        if (encode.hasError() && !outside.contains(character))
            outside += character;
        i += length;
    }
    return outside;
}

void writeValue(const QString& path, const QString& text)
{
    // One value a file: a line break inside it would be read back as the first line alone.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        throw FileError(FileError::Action::Write, path, QStringLiteral("в тексте есть перенос строки"));
    QStringEncoder encode(codePage);
    QByteArray bytes = encode(text);
    if (encode.hasError())
        throw FileError(FileError::Action::Write, path,
                        QStringLiteral("в тексте есть знаки, которые нельзя сохранить: %1")
                            .arg(charactersOutsideCodePage(text)));
    bytes += "\r\n";

    access::replaceBytes(path, bytes, beforeCommit);
}

namespace testing {
void setBeforeCommitHook(void (*hook)()) { beforeCommit = hook; }
} // namespace testing

} // namespace forms
