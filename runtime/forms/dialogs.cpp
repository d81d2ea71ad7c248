#include "dialogs.h"

#include "form.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace forms {

namespace {

// A box given no title of its own carries the program's name; windows do not, so their
// captions stay exactly as the forms give them.
QString programName() { return QCoreApplication::applicationName(); }

// A box made wide enough for its whole title beside a title bar's icon and buttons,
// which take about eight lines of the title's height.
void fitTitle(QDialog& box)
{
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    box.setMinimumWidth(title.horizontalAdvance(box.windowTitle()) + 8 * title.height());
}

// Each box has its form as its parent: centred on it, modal to it, under its icon.
class ModalDialogs final : public Dialogs {
public:
    void message(QWidget* from, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, programName(), text, QMessageBox::Ok, boxOwner(from));
        fitTitle(box);
        box.exec();
    }

    bool confirm(QWidget* from, const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, boxOwner(from));
        QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        fitTitle(box);
        box.exec();
        return box.clickedButton() == yes;
    }

    QString input(QWidget* from, const QString& prompt, bool masked) override
    {
        QInputDialog box(boxOwner(from));
        box.setWindowTitle(programName());
        box.setLabelText(prompt);
        box.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        box.setOkButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Отмена"));
        fitTitle(box);
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }

    void failure(QWidget* from, const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, programName(), text, QMessageBox::Ok, boxOwner(from));
        fitTitle(box);
        box.exec();
    }
};

Dialogs*& replacement()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

QWidget* boxOwner(QWidget* from)
{
    if (from && from->window()->isVisible())
        return from->window();
    Form* latest = Form::shownLast();
    return latest && latest->isVisible() ? latest : nullptr;
}

Dialogs& dialogs()
{
    static ModalDialogs modal;
    return replacement() ? *replacement() : modal;
}

void setDialogs(Dialogs* dialogs) { replacement() = dialogs; }

} // namespace forms
