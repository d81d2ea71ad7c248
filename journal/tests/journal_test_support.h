#pragma once
// What the tests of Журнал share: a temporary program folder with the data tree, the
// bytes of its files, and the controls of a form found by name or by place.
#include "pupil_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <forms/forms.h>

namespace journal::fixture {

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Text in the code page of the data files, with CR LF.
inline QByteArray fileLine(const QString& text)
{
    QStringEncoder encode("windows-1251");
    return QByteArray(encode(text)) + "\r\n";
}

template <class T>
T* control(QWidget* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The control a click at this place of the form reaches.
template <class T>
T* controlAt(QWidget* form, QPoint place)
{
    QWidget* hit = form->childAt(place);
    while (hit && !qobject_cast<T*>(hit) && hit->parentWidget() != form)
        hit = hit->parentWidget();
    return qobject_cast<T*>(hit);
}

// A click at the middle of the control, sent to whatever the form shows there, so that
// a control covered by another is not reached.
inline void clickAt(QWidget* form, QWidget* target)
{
    const QPoint place = target->mapTo(form, target->rect().center());
    QWidget* hit = form->childAt(place);
    QVERIFY2(hit == target || target->isAncestorOf(hit), qPrintable(target->objectName() + " is covered"));
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(form, place));
}

// The names of the controls the focus visits, from where it stands, pressing Tab after each.
inline QStringList tabWalk(QWidget* window, int steps)
{
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return {"<the window never became active>"};
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return visited;
}

// Typing, key by key, any text a keyboard layout gives (QTest's own key clicks take
// Latin-1 alone).
inline void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        // A character beyond the first 65536 is one key and two UTF-16 units.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
        i += length;
    }
}

// A program folder of its own with the whole data tree: start mode "1" and the 99 pupil
// files, each holding its own line.
class ProgramFolder {
public:
    ProgramFolder()
    {
        if (!folder_.isValid())
            qFatal("no temporary folder");
        forms::setProgramFolder(folder_.path());
        writeBytes(path("Quobra/Dremp.dat"), "1\r\n");
        for (int n = 1; n <= pupilCount; ++n)
            for (PupilFile kind : {PupilFile::Name, PupilFile::Test1Mark, PupilFile::Test2Mark})
                writeBytes(pupilFilePath(kind, n), "\r\n");
    }
    ~ProgramFolder()
    {
        if (forms::programFolder() == folder_.path())
            forms::setProgramFolder({});
    }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path(const QString& relative) const { return folder_.filePath(relative); }
    void write(PupilFile kind, int pupil, const QString& text) const { writeBytes(pupilFilePath(kind, pupil), fileLine(text)); }
    QByteArray bytes(PupilFile kind, int pupil) const { return readBytes(pupilFilePath(kind, pupil)); }

private:
    QTemporaryDir folder_;
};

} // namespace journal::fixture
