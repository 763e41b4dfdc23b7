#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "toolkit/Control.h"
#include "toolkit/TextFit.h"
#include "toolkit/Theme.h"

// No control is a stop of the Tab key until it is given Qt::StrongFocus.
namespace ui {

// One line of plain text: titles come from outside and must never be taken for markup. Text that
// is too wide is drawn smaller (toolkit/TextFit.h).
class Label : public Control<QLabel> {
public:
    explicit Label(QWidget* parent, const QString& text = {}, const QFont& font = SystemFont(),
                   Qt::Alignment alignment = Qt::AlignLeft);

    // The press then goes on to the shape that holds the label.
    Event<void()> MouseDown;

    QColor TextColor() const;
    void SetTextColor(const QColor& color);

    std::vector<DrawnText> DrawnTexts() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

class CodePointLimit;

// Centred black text on white. setMaxLength() limits it, setFrame() takes its border away. A field
// too narrow for its maximum length of the widest character draws its text smaller.
class TextField : public Control<QLineEdit> {
public:
    explicit TextField(QWidget* parent, const QFont& font = SystemFont());

    // These hide QLineEdit's own, so that the field refits its text.
    void setFont(const QFont& font);
    void setFrame(bool frame);
    // In code points, as a title stores one byte for each; QLineEdit counts UTF-16 units. An edit
    // that goes past it keeps what fits of the inserted text.
    void setMaxLength(int length);
    int maxLength() const;

    // Once for every edit by the user that changes the text (typing, paste, drop, input method,
    // undo, the field's own menu); never for text set by code, nor for a key that changes nothing.
    Event<void()> KeyUp;
    Event<void()> MouseDown;

    void SetColors(const QColor& text, const QColor& background);

    std::vector<DrawnText> DrawnTexts() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QRect TextRoom() const;
    QString WidestText() const;
    void Refit();

    QFont layoutFont_;
    CodePointLimit* limit_;
};

class MaskedTextField : public TextField {
public:
    explicit MaskedTextField(QWidget* parent);
};

class PushButton : public Control<QPushButton> {
public:
    PushButton(QWidget* parent, const QString& caption, const QFont& font = SystemFont(13, kBold));

    Event<void()> Action;

    std::vector<DrawnText> DrawnTexts() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QRect TextRoom() const;
};

class CheckBox : public Control<QCheckBox> {
public:
    explicit CheckBox(QWidget* parent);

    // When the value changes, by the user or by code.
    Event<void()> Action;
};

// The radio buttons of one parent form a group.
class RadioButton : public Control<QRadioButton> {
public:
    explicit RadioButton(QWidget* parent);

    // When the user clicks it.
    Event<void()> Action;
};

class ProgressBar : public Control<QProgressBar> {
public:
    explicit ProgressBar(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace ui
