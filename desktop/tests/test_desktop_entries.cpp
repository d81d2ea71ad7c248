// The desktop entries and icons installed with the set: valid by desktop-file-validate,
// naming the installed programs by a path that holds even with blanks in the prefix,
// and with the program's icon in every size a desktop asks for.
#include "installed_set.h"

#include <QImage>
#include <QProcess>
#include <QTest>

using e2e::InstalledSet;

namespace {

// The keys of an entry's [Desktop Entry] group, their string escapes undone.
QHash<QString, QString> readEntry(const QString& path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        QString value;
        const QString raw = line.mid(equals + 1);
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] == QLatin1Char('\\') && i + 1 < raw.size()) {
                const QChar next = raw[++i];
                value += next == QLatin1Char('s') ? QChar(' ') : next == QLatin1Char('n') ? QChar('\n') : next;
            } else {
                value += raw[i];
            }
        }
        keys.insert(line.left(equals).trimmed(), value);
    }
    return keys;
}

// The arguments of an Exec command line, as a desktop splits and unquotes it.
QStringList execArguments(const QString& exec)
{
    QStringList arguments;
    QString current;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted && c == QLatin1Char('\\') && i + 1 < exec.size()) {
            current += exec[++i];
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
            any = true;
        } else if (c == QLatin1Char(' ') && !quoted) {
            if (any || !current.isEmpty())
                arguments << current;
            current.clear();
            any = false;
        } else {
            current += c;
        }
    }
    if (any || !current.isEmpty())
        arguments << current;
    for (QString& argument : arguments)
        argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
    return arguments;
}

} // namespace

class DesktopEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A prefix with a blank and Cyrillic letters, as a teacher's folder may be named.
        set_ = std::make_unique<InstalledSet>(QStringLiteral("Школа 2 класс"));
        QVERIFY2(set_->installed(), qPrintable(set_->installLog()));
    }

    void entry_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("name");
        QTest::newRow("Trovask") << "Trovask"
                                 << "Журнал";
        QTest::newRow("Zelmorin") << "Zelmorin"
                                  << "Zelmorin";
        QTest::newRow("Borlenda") << "Borlenda"
                                  << "Borlenda";
    }

    void entry()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        const QString programFile = set_->prefix() + QLatin1Char('/') + program;
        const QString entryFile = set_->prefix() + QStringLiteral("/share/applications/") + program + ".desktop";
        if (!InstalledSet::isProgram(programFile)) {
            QVERIFY2(!QFile::exists(entryFile), "an entry for a program that is not installed");
            QSKIP(qPrintable(program + " is not in this build yet"));
        }
        QVERIFY2(QFile::exists(entryFile), qPrintable(entryFile));

        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(QStringLiteral("desktop-file-validate"), {entryFile});
        QVERIFY(validate.waitForFinished(30000));
        const QString said = QString::fromLocal8Bit(validate.readAll());
        QVERIFY2(validate.exitCode() == 0 && said.trimmed().isEmpty(), qPrintable(said));

        const QHash<QString, QString> keys = readEntry(entryFile);
        QCOMPARE(keys.value("Type"), QStringLiteral("Application"));
        QCOMPARE(keys.value("Name"), name);
        QCOMPARE(execArguments(keys.value("Exec")), QStringList{programFile});
        QCOMPARE(keys.value("TryExec"), programFile);
        QCOMPARE(keys.value("Icon"), program);

        const QString icons = set_->prefix() + QStringLiteral("/share/icons/hicolor/");
        QVERIFY(QFile::exists(icons + "scalable/apps/" + program + ".svg"));
        for (int size : {16, 32, 48}) {
            const QImage icon(icons + QStringLiteral("%1x%1/apps/").arg(size) + program + ".png");
            QCOMPARE(icon.size(), QSize(size, size));
            // Drawn, not blank: the middle of an icon is never transparent.
            QVERIFY(qAlpha(icon.pixel(size / 2, size / 2)) > 0);
        }
    }

private:
    std::unique_ptr<InstalledSet> set_;
};

QTEST_MAIN(DesktopEntriesTest)
#include "test_desktop_entries.moc"
