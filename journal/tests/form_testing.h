#pragma once
// What the tests of Журнал's forms share: a program folder with the data tree, controls
// found by their table names, and clicks where a person would click.
#include "pupil_files.h"

#include <forms/forms.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

namespace journal::testing {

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
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The data tree as it is installed: the start-mode flag and 99 pupil files of an empty line.
inline void seedDataTree(const QString& folder)
{
    writeBytes(folder + "/Quobra/Dremp.dat", "1\r\n");
    for (int n = 1; n <= 33; ++n)
        for (const char* file : {"Оценочный лист/Имена/name%1.dat", "Тест 1/Оценки/Uch%1.dat", "Тест 2/Оценки/Uch%1.dat"})
            writeBytes(folder + "/" + QString::fromUtf8(file).arg(n), "\r\n");
}

// Text in the code page of the data files.
inline QByteArray windows1251(const QString& text)
{
    QStringEncoder encode("windows-1251");
    return encode(text);
}

// As a pupil file holds the text: in its code page, with CR LF.
inline QByteArray fileLine(const QString& text) { return windows1251(text) + "\r\n"; }

inline void writePupil(PupilFile kind, int pupil, const QString& text)
{
    writeBytes(pupilFilePath(kind, pupil), fileLine(text));
}

inline QByteArray pupilBytes(PupilFile kind, int pupil) { return readBytes(pupilFilePath(kind, pupil)); }

// A fresh program folder holding the installed data tree, for one test; the program's
// end is only noted.
class ProgramFolder {
public:
    ProgramFolder()
    {
        if (!dir_.isValid())
            qFatal("no temporary folder");
        forms::setProgramFolder(dir_.path());
        seedDataTree(dir_.path());
        forms::testing::resetProgramEnded();
        forms::testing::setEndProgramHook([](int) {});
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + "/" + relative; }

private:
    QTemporaryDir dir_;
};

template <class T>
T* control(QWidget* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(form->objectName()));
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

namespace detail {
// Clicks the form at the point, where a person would; false if the widget there is not
// the one meant (or a part of it), that is, if something covers it.
inline bool clickAt(QWidget* meant, const QPoint& inMeant)
{
    QWidget* form = meant->window();
    const QPoint onForm = meant->mapTo(form, inMeant);
    QWidget* there = form->childAt(onForm);
    if (there != meant && !meant->isAncestorOf(there)) {
        qWarning("%s is covered by %s", qPrintable(meant->objectName()), there ? qPrintable(there->objectName()) : "nothing");
        return false;
    }
    QTest::mouseClick(there, Qt::LeftButton, {}, there->mapFrom(form, onForm));
    return true;
}
} // namespace detail

// Key presses for each character, Cyrillic ones and those beyond the first 65536 included.
inline void typeText(QWidget* widget, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar ch = text[i];
        // A character beyond the first 65536 is one key and two UTF-16 units.
        const qsizetype length = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, length), Qt::NoModifier);
        i += length;
    }
}

// A click at the middle of the control.
[[nodiscard]] inline bool click(QWidget* control) { return detail::clickAt(control, control->rect().center()); }

// Scrolls the list to the item, as the pupil would, and clicks it.
[[nodiscard]] inline bool choose(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    if (items.size() != 1)
        return false;
    list->scrollToItem(items.first());
    const QRect item = list->visualItemRect(items.first());
    return detail::clickAt(list->viewport(), item.center());
}

} // namespace journal::testing
