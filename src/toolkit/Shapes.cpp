/*
 * Turns Qt's mouse events into the events of a Surface and paints the shapes built on it.
 * Shape::paintEvent sets pen and brush and works out the bounds, and each subclass's Draw adds
 * only its outline.
 */
#include "toolkit/Shapes.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <algorithm>

namespace ui {

void Surface::mousePressEvent(QMouseEvent*) {
    MouseDown();
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt delivers the second press of a double click here and not to mousePressEvent, so a left
    // double click gives MouseDown, MouseDown, DoubleClick.
    MouseDown();
    if (e->button() == Qt::LeftButton) DoubleClick();
}

void Surface::contextMenuEvent(QContextMenuEvent* e) {
    OfferContextMenu(e->globalPos());
}

void Shape::SetFillColor(const QColor& color) {
    fill_ = color;
    update();
}

void Shape::SetBorderColor(const QColor& color) {
    border_ = color;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border_, borderWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill_);
    // The pen straddles the outline; keep all of it inside, and a hairline on one row of pixels.
    const qreal inset = std::max(borderWidth_, 1.0) / 2;
    // A control of 100 by 40 with a border of 3 is outlined at 1.5, 1.5 with a size of 97 by 37.
    Draw(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

void Rectangle::Draw(QPainter& painter, const QRectF& bounds) const {
    painter.drawRect(bounds);
}

void Oval::Draw(QPainter& painter, const QRectF& bounds) const {
    painter.drawEllipse(bounds);
}

void RoundRectangle::Draw(QPainter& painter, const QRectF& bounds) const {
    // Corners shrink in proportion when the bounds are smaller: 16 by 16 in a height of 10 becomes
    // 10 by 10, a radius of 5.
    const QSizeF radius = QSizeF(corner_).scaled(bounds.size().boundedTo(corner_), Qt::KeepAspectRatio) / 2;
    painter.drawRoundedRect(bounds, radius.width(), radius.height());
}

void Canvas::SetBackdrop(const QPixmap* picture) {
    // Only the pointer is kept, so the picture must outlive its use here.
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (backdrop_) QPainter(this).drawPixmap(0, 0, *backdrop_);
}

}  // namespace ui
