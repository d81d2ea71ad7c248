/*
 * Paints a named picture and turns a left press and release into clicked(), which onClick() sends
 * on to its handler through handle().
 */
#include "image.h"

#include "pictures.h"
#include "program.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Image::Image(QWidget* parent, const QString& name, const QString& pictureName, Fit fit) : fit_(fit)
{
    this->name(parent, name);
    setFocusPolicy(Qt::NoFocus);
    if (!pictureName.isEmpty())
        picture_ = picture(pictureName);
}

Image& Image::onClick(std::function<void()> handler)
{
    connect(this, &Image::clicked, this, [this, handler = std::move(handler)] { handle(handler, this); });
    return *this;
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (fit_ == Stretch)
        painter.drawImage(rect(), picture_);
    else
        painter.drawImage(0, 0, picture_);
}

void Image::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed meanwhile clears the flag: left down, right down, left up gives no
    // click.
    pressed_ = event->button() == Qt::LeftButton;
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the control cancels the click, as does a release with no left press
    // before it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

} // namespace forms

#include "moc_image.cpp"
