#pragma once
#include "control.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace forms {

// A picture: stretched to the control, or drawn at its own size from the top left.
// Clicks reach it only where it is not covered.
class Image : public QWidget, public Control<Image> {
    Q_OBJECT
public:
    enum Fit { Stretch, OwnSize };
    Image(QWidget* parent, const QString& name, const QString& pictureName = {}, Fit fit = Stretch);
    Image& onClick(std::function<void()> handler);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    Fit fit_;
    bool pressed_ = false;
};

} // namespace forms
