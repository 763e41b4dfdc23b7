#include "toolkit/Controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

// Leaves the disabled look to the theme.
void SetEnabledColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

void SetBlackOnWhite(QWidget* widget) {
    SetEnabledColor(widget, QPalette::Text, kBlack);
    SetEnabledColor(widget, QPalette::Base, kWhite);
}

}  // namespace

Label::Label(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment alignment)
    : Control(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(alignment | Qt::AlignVCenter);
    setFont(font);
    setText(text);
}

QColor Label::TextColor() const {
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void Label::SetTextColor(const QColor& color) {
    SetEnabledColor(this, QPalette::WindowText, color);
}

void Label::mousePressEvent(QMouseEvent* e) {
    MouseDown();
    e->ignore();
}

TextField::TextField(QWidget* parent, const QFont& font) : Control(parent) {
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::ClickFocus);
    SetBlackOnWhite(this);
    connect(this, &QLineEdit::textEdited, this, [this] { KeyUp(); });
}

void TextField::SetColors(const QColor& text, const QColor& background) {
    SetEnabledColor(this, QPalette::Text, text);
    SetEnabledColor(this, QPalette::Base, background);
}

void TextField::mousePressEvent(QMouseEvent* e) {
    MouseDown();
    QLineEdit::mousePressEvent(e);
}

MaskedTextField::MaskedTextField(QWidget* parent) : TextField(parent) {
    setEchoMode(QLineEdit::Password);
}

PushButton::PushButton(QWidget* parent, const QString& caption, const QFont& font)
    : Control(caption, parent) {
    setFont(font);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Action(); });
}

CheckBox::CheckBox(QWidget* parent) : Control(parent) {
    setFocusPolicy(Qt::NoFocus);
    SetBlackOnWhite(this);
    connect(this, &QCheckBox::toggled, this, [this] { Action(); });
}

RadioButton::RadioButton(QWidget* parent) : Control(parent) {
    setFocusPolicy(Qt::NoFocus);
    SetBlackOnWhite(this);
    connect(this, &QRadioButton::clicked, this, [this] { Action(); });
}

ProgressBar::ProgressBar(QWidget* parent) : Control(parent) {
    setValue(0);
}

// The style's groove and margins leave nothing of a bar five pixels high.
void ProgressBar::paintEvent(QPaintEvent*) {
    if (maximum() > 0) QPainter(this).fillRect(0, 0, width() * value() / maximum(), height(), kBlue);
}

}  // namespace ui
