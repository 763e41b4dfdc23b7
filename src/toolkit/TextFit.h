#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

// One rule for every control that draws a line of text: the text is drawn at the layout's size
// when it fits its room, else at the largest smaller pixel size that fits, on the same baseline.
// The control keeps its place and size, and the text it holds stays as it is.
namespace ui {

// What a single-line control draws of `text`: each control character as a blank, and a line break
// at the end as nothing (a right-aligned text would move left by it).
QString ShownText(const QString& text);

// `font` where `text` fits `width`, else the largest smaller pixel size at which it does.
QFont FittedFont(const QFont& font, const QString& text, int width);

// The baseline that `font` has in `room` with the vertical part of `alignment`.
int Baseline(const QFont& font, const QRect& room, Qt::Alignment alignment);

// Draws ShownText(text) in `room` with the fit rule, in the painter's pen, on `font`'s baseline.
void DrawFitted(QPainter& painter, const QRect& room, Qt::Alignment alignment, const QFont& font,
                const QString& text);
// The same on a baseline of the caller's.
void DrawFitted(QPainter& painter, const QRect& room, Qt::Alignment alignment, const QFont& font,
                const QString& text, int baseline);

// The colours of a control's text follow whether it is enabled and its window active.
QPalette::ColorGroup ColorGroupOf(const QWidget* widget);

// A line of text as a control draws it, so that tests can see that it fits.
struct DrawnText {
    QString text;     // as drawn
    QFont layoutFont;
    QFont font;       // as drawn
    QRect room;       // in the control's coordinates
};

// Adds what the fit rule draws of `text` in `room`, if anything.
void AddDrawn(std::vector<DrawnText>& texts, const QString& text, const QFont& font, const QRect& room);

}  // namespace ui
