#pragma once

#include <QPixmap>
#include <QWidget>

#include "toolkit/ContextMenu.h"
#include "toolkit/Control.h"
#include "toolkit/Theme.h"

namespace ui {

// A drawn control that reacts to the mouse. It can hold other controls, which are hidden and
// disabled with it. Every press of every button is a MouseDown, also the one that opens the menu.
class Surface : public Control<QWidget>, public HasContextMenu {
public:
    using Control::Control;

    Event<void()> MouseDown;
    Event<void()> DoubleClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

class Shape : public Surface {
public:
    explicit Shape(QWidget* parent, qreal borderWidth = 1) : Surface(parent), borderWidth_(borderWidth) {}

    QColor FillColor() const { return fill_; }
    void SetFillColor(const QColor& color);
    QColor BorderColor() const { return border_; }
    void SetBorderColor(const QColor& color);

protected:
    virtual void Draw(QPainter& painter, const QRectF& bounds) const = 0;
    void paintEvent(QPaintEvent* e) override;

private:
    qreal borderWidth_;
    QColor fill_ = kBlack;
    QColor border_ = kWhite;
};

class Rectangle : public Shape {
public:
    using Shape::Shape;

protected:
    void Draw(QPainter& painter, const QRectF& bounds) const override;
};

class Oval : public Shape {
public:
    using Shape::Shape;

protected:
    void Draw(QPainter& painter, const QRectF& bounds) const override;
};

class RoundRectangle : public Shape {
public:
    // `corner` is the size of the oval whose quarters form the corners.
    explicit RoundRectangle(QWidget* parent, qreal borderWidth = 1, QSize corner = {16, 16})
        : Shape(parent, borderWidth), corner_(corner) {}

protected:
    void Draw(QPainter& painter, const QRectF& bounds) const override;

private:
    QSize corner_;
};

// Transparent but for its backdrop picture.
class Canvas : public Surface {
public:
    using Surface::Surface;

    const QPixmap* Backdrop() const { return backdrop_; }
    // Takes a picture of Picture(), or null for none.
    void SetBackdrop(const QPixmap* picture);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const QPixmap* backdrop_ = nullptr;
};

}  // namespace ui
