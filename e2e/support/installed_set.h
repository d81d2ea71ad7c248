#pragma once
// The set as `cmake --install` lays it out, in a folder of the case's own, so that no
// case touches the data in dist/ or another case's marks.
#include <QMap>
#include <QString>
#include <QTemporaryDir>

namespace e2e {

class InstalledSet {
public:
    // Installs the build; into a folder of that name below the temporary one, if given.
    explicit InstalledSet(const QString& folderName = {});
    bool installed() const { return installed_; }
    QString installLog() const { return log_; }

    QString prefix() const { return prefix_; }
    QString trovask() const { return prefix() + QStringLiteral("/Trovask"); }
    QString journal() const { return prefix() + QStringLiteral("/Журнал/Журнал"); }
    QString zelmorin() const { return prefix() + QStringLiteral("/Zelmorin"); }
    QString borlenda() const { return prefix() + QStringLiteral("/Borlenda"); }

    // A data file of Журнал: "Тест 1/Оценки/Uch1.dat".
    QString journalData(const QString& relative) const { return prefix() + QStringLiteral("/Журнал/") + relative; }
    // Writes a one-line data file as Журнал keeps it: Windows-1251 and CR LF.
    bool writeItem(const QString& relative, const QString& text) const;
    QByteArray bytesOf(const QString& relative) const;
    // Every data file of Журнал (all but its programs) by its path below Журнал's folder,
    // with what it holds.
    QMap<QString, QByteArray> journalDataFiles() const;

    static bool isProgram(const QString& file);

private:
    QTemporaryDir folder_;
    QString prefix_;
    bool installed_ = false;
    QString log_;
};

} // namespace e2e
