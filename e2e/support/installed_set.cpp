/*
 * Installs the build into a temporary folder that lives as long as the object, then reads and
 * writes the data files there. The constructor blocks until the install ends, and installed() must
 * be checked before the paths are used.
 */
#include "installed_set.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringEncoder>

namespace e2e {

// prefix_ is built from folder_, so folder_ must stay declared before it in the class.
InstalledSet::InstalledSet(const QString& folderName)
    : prefix_(folderName.isEmpty() ? folder_.path() : folder_.filePath(folderName))
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(E2E_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(E2E_BUILD_DIR), QStringLiteral("--prefix"), prefix()});
    // False if cmake could not start, ran over 60 seconds, crashed or gave a non-zero code; the
    // log is read in every case.
    installed_ =
        install.waitForFinished(60000) && install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0;
    log_ = QString::fromLocal8Bit(install.readAll());
}

bool InstalledSet::writeItem(const QString& relative, const QString& text) const
{
    QStringEncoder encode("windows-1251");
    const QByteArray bytes = encode(text + QStringLiteral("\r\n"));
    QFile file(journalData(relative));
    // The encoding is checked before the file is opened, so a text that fails to encode leaves the
    // old file untouched.
    return !encode.hasError() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray InstalledSet::bytesOf(const QString& relative) const
{
    QFile file(journalData(relative));
    // A file that cannot be opened and an empty file both give empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> InstalledSet::journalDataFiles() const
{
    QMap<QString, QByteArray> files;
    const QDir folder(journalData(QString()));
    QDirIterator found(folder.path(), QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        // Keys are relative to the data folder, so they can go straight back into bytesOf(), and
        // maps taken at different times can be compared.
        if (!isProgram(path))
            files.insert(folder.relativeFilePath(path), bytesOf(folder.relativeFilePath(path)));
    }
    return files;
}

bool InstalledSet::isProgram(const QString& file)
{
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable();
}

} // namespace e2e
