#include "form.h"

#include "pictures.h"
#include "program.h"
#include "window_hints.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace forms {

namespace {

QIcon loadIcon(const QString& name)
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(picture(QStringLiteral("%1-%2").arg(name).arg(size))));
    return icon;
}

QPointer<Form> appearedLast;

} // namespace

Form* Form::shownLast() { return appearedLast; }

Form::Form(const FormStyle& style) : QWidget(nullptr), style_(style)
{
    Qt::WindowFlags flags = Qt::Window;
    if (style.border == Border::ToolWindow)
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    setWindowFlags(flags);
    setWindowTitle(style.caption);
    setGeometry(twipsRect(style.left, style.top, style.width, style.height));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, color(style.backColor));
    setPalette(palette);
    setAutoFillBackground(true);
    if (!style.picture.isEmpty())
        picture_ = picture(style.picture);
    if (!style.icon.isEmpty())
        setWindowIcon(loadIcon(style.icon));
    if (style.font)
        setFont(style.font->toQFont());
}

void Form::showForm()
{
    if (!loaded_) {
        loading_ = true;
        hiddenWhileLoading_ = false;
        try {
            load();
        } catch (...) {
            loading_ = false;
            throw;
        }
        loading_ = false;
        loaded_ = true;
        // A load that hid its form, or ended the program, keeps the form unshown.
        if (hiddenWhileLoading_ || programEnded())
            return;
    }
    appear();
}

void Form::reveal()
{
    loaded_ = true; // shown as it is: its load is not run later in its place
    appear();
}

void Form::appear()
{
    appearedLast = this;
    const bool first = !shownOnce_;
    if (first) {
        shownOnce_ = true;
        if (style_.centred)
            if (QScreen* screen = this->screen())
                move(screen->availableGeometry().center() - rect().center());
        for (QWidget* control : tabOrder_)
            if (control->isEnabled() && !control->isHidden() && control->focusPolicy() != Qt::NoFocus) {
                control->setFocus();
                break;
            }
    }
    // Every time, not only the first: a window manager drops the window's states when
    // it is hidden, and Qt puts back only its own.
    if (!style_.inTaskbar && isHidden())
        skipTaskbar(this);
    // The table's state at the first showing only: afterwards the window comes back as
    // the user left it, maximized or restored.
    if (first && style_.maximized)
        showMaximized();
    else
        show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) { // it has no stacking to change
        raise();
        activateWindow();
    }
}

void Form::hideForm()
{
    if (loading_)
        hiddenWhileLoading_ = true;
    hide();
}

void Form::closeBox() { endProgram(); }

void Form::setTabOrder(std::initializer_list<QWidget*> order) { setTabOrder(std::vector<QWidget*>(order)); }

void Form::setTabOrder(const std::vector<QWidget*>& order)
{
    tabOrder_ = order;
    for (std::size_t i = 1; i < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i - 1], tabOrder_[i]);
}

void Form::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!picture_.isNull()) {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    // The form stays; what the close box does is the form's own decision.
    event->ignore();
    handle([this] { closeBox(); }, this);
}

void stack(std::initializer_list<QWidget*> topmostFirst)
{
    for (QWidget* control : topmostFirst)
        control->lower();
}

} // namespace forms

#include "moc_form.cpp"
