/*
 * Implements the fit rule for single lines of text. ShownText cleans the text, FittedFont picks
 * the size by measuring, and DrawFitted places the result. AddDrawn goes through the same two
 * steps without painting, so its records agree with the drawing.
 */
#include "toolkit/TextFit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace ui {
namespace {

bool Fits(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).horizontalAdvance(text) <= width;
}

}  // namespace

QString ShownText(const QString& text) {
    QString shown = text;
    while (shown.endsWith('\r') || shown.endsWith('\n')) shown.chop(1);
    // Line breaks within the text become blanks here: "a\nb\r\n" is shown as "a b".
    for (QChar& c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = ' ';
    }
    return shown;
}

QFont FittedFont(const QFont& font, const QString& text, int width) {
    if (Fits(font, text, width)) return font;
    QFont smaller = font;
    // Going down one pixel at a time makes the first fit the largest. It stops at 2, which may
    // still be too wide. A font sized in points has a pixelSize of -1 and comes back unchanged.
    for (int size = font.pixelSize() - 1; size > 1; --size) {
        smaller.setPixelSize(size);
        if (Fits(smaller, text, width)) return smaller;
    }
    return smaller;
}

int Baseline(const QFont& font, const QRect& room, Qt::Alignment alignment) {
    const QFontMetrics metrics(font);
    if (alignment & Qt::AlignTop) return room.top() + metrics.ascent();
    // QRect::bottom() is the last row inside, hence the 1. In a room at 10 and 30 high, with
    // ascent 12 and descent 4, the baselines are 22 for top, 36 for bottom and 29 for centre.
    if (alignment & Qt::AlignBottom) return room.bottom() + 1 - metrics.descent();
    return room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
}

void DrawFitted(QPainter& painter, const QRect& room, Qt::Alignment alignment, const QFont& font,
                const QString& text) {
    DrawFitted(painter, room, alignment, font, text, Baseline(font, room, alignment));
}

void DrawFitted(QPainter& painter, const QRect& room, Qt::Alignment alignment, const QFont& font,
                const QString& text, int baseline) {
    const QString shown = ShownText(text);
    const QFont fitted = FittedFont(font, shown, room.width());
    const int width = QFontMetrics(fitted).horizontalAdvance(shown);
    int x = room.left();
    if (alignment & Qt::AlignHCenter) x += (room.width() - width) / 2;
    // A text 40 wide in a room at 10 and 100 wide starts at 70, or at 40 when centred.
    if (alignment & Qt::AlignRight) x = room.right() + 1 - width;
    painter.save();
    painter.setFont(fitted);
    painter.drawText(QPoint(x, baseline), shown);
    painter.restore();
}

QPalette::ColorGroup ColorGroupOf(const QWidget* widget) {
    if (!widget->isEnabled()) return QPalette::Disabled;
    return widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

void AddDrawn(std::vector<DrawnText>& texts, const QString& text, const QFont& font, const QRect& room) {
    const QString shown = ShownText(text);
    // Text that is only line breaks leaves no record.
    if (!shown.isEmpty()) texts.push_back({shown, font, FittedFont(font, shown, room.width()), room});
}

}  // namespace ui
