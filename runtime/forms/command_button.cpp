#include "command_button.h"

#include "caption.h"
#include "pictures.h"
#include "program.h"

#include <QKeyEvent>
#include <QPainter>

namespace forms {

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
{
    this->name(parent, name);
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    back(ButtonFace);
}

CommandButton& CommandButton::picture(const QString& pictureName)
{
    picture_ = forms::picture(pictureName);
    update();
    return *this;
}

CommandButton& CommandButton::onClick(std::function<void()> handler)
{
    connect(this, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] { handle(handler, this); });
    return *this;
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    // Enter presses the button that has the focus, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, palette().color(QPalette::Button));
    if (!picture_.isNull()) {
        painter.setClipRect(all.adjusted(2, 2, -2, -2));
        painter.drawImage(all.center() - picture_.rect().center(), picture_);
        painter.setClipping(false);
    }

    const bool down = isDown();
    const QColor light(0xFF, 0xFF, 0xFF), lit(0xE3, 0xE3, 0xE3), shadow(0xA0, 0xA0, 0xA0), dark(0x69, 0x69, 0x69);
    auto edge = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    const QRect outer = all.adjusted(0, 0, -1, -1);
    if (down) {
        edge(outer, dark, dark);
        edge(outer.adjusted(1, 1, -1, -1), shadow, shadow);
    } else {
        edge(outer, light, dark);
        edge(outer.adjusted(1, 1, -1, -1), lit, shadow);
    }

    const QRect textArea = all.adjusted(4, 4, -4, -4).translated(down ? 1 : 0, down ? 1 : 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    drawCaption(painter, textArea, text(), font(), Qt::AlignHCenter, CaptionPlace::Middle);
    if (hasFocus()) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        painter.setPen(dots);
        painter.drawRect(all.adjusted(3, 3, -4, -4));
    }
}

} // namespace forms
