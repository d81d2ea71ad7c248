#pragma once
#include "control.h"

#include <QWidget>

namespace forms {

// A drawn rectangle or circle; clicks pass through it.
class Shape : public QWidget, public Control<Shape> {
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };
    Shape(QWidget* parent, const QString& name, Kind kind);
    Shape& fill(quint32 code);
    Shape& border(quint32 code, int widthPixels = 1);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_ = Qt::transparent;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

// A straight line between two points of the form, in twips; clicks pass through it.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const QString& name, int x1, int y1, int x2, int y2, int widthPixels = 1);
    Line& color(quint32 code);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    int width_;
    QColor color_ = Qt::black;
};

} // namespace forms
