#include "dialogs.h"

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

class ModalDialogs final : public Dialogs {
public:
    void message(const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, programName(), text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }

    bool confirm(const QString& text, const QString& title) override
    {
        QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, QApplication::activeWindow());
        QPushButton* yes = box.addButton(QStringLiteral("Да"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Нет"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes;
    }

    QString input(const QString& prompt, bool masked) override
    {
        QInputDialog box(QApplication::activeWindow());
        box.setWindowTitle(programName());
        box.setLabelText(prompt);
        box.setTextEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        box.setOkButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Отмена"));
        return box.exec() == QDialog::Accepted ? box.textValue() : QString();
    }

    void failure(const QString& text) override
    {
        QMessageBox box(QMessageBox::Critical, programName(), text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
};

Dialogs*& replacement()
{
    static Dialogs* dialogs = nullptr;
    return dialogs;
}

} // namespace

Dialogs& dialogs()
{
    static ModalDialogs modal;
    return replacement() ? *replacement() : modal;
}

void setDialogs(Dialogs* dialogs) { replacement() = dialogs; }

} // namespace forms
