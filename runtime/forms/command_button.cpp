/*
 * Paints a button in layers, back colour, picture, edge, caption and focus dots, each over the
 * last; Enter goes through click(), so it reaches the handlers as a mouse press does.
 */
#include "command_button.h"

#include "edges.h"
#include "pictures.h"
#include "program.h"
#include "text_lines.h"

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
    // Each call adds a connection, so a second handler runs after the first instead of replacing
    // it.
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
        painter.setClipRect(all.adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth));
        // In a 100 by 40 button the centre is (49, 19) and a 32 by 32 picture's is (15, 15), so it
        // starts at (34, 4).
        painter.drawImage(all.center() - picture_.rect().center(), picture_);
        painter.setClipping(false);
    }

    const bool down = isDown();
    drawEdge(painter, all, down ? EdgeKind::Pressed : EdgeKind::Raised);

    const QRect textArea = all.adjusted(4, 4, -4, -4).translated(down ? 1 : 0, down ? 1 : 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    drawLines(painter, textArea, {text()}, font(), {.alignment = Qt::AlignHCenter, .middle = true});
    if (hasFocus()) {
        QPen dots(Qt::black, 1, Qt::DotLine);
        painter.setPen(dots);
        // The outline reaches one pixel past the rectangle's right and bottom, so -4 there leaves
        // the same three-pixel margin as 3 does.
        painter.drawRect(all.adjusted(3, 3, -4, -4));
    }
}

} // namespace forms

#include "moc_command_button.cpp"
