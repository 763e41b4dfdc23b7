#include "toolkit/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <QValidator>
#include <algorithm>

namespace ui {

// Cuts an edit that goes past the limit back to what fits of the newest input, the code points
// just before the cursor, never half of a surrogate pair. An edit of which nothing fits is refused,
// so that it is no edit at all and leaves the undo steps as they were.
class CodePointLimit final : public QValidator {
public:
    explicit CodePointLimit(TextField* field) : QValidator(field) {
        connect(field, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
    }

    State validate(QString& text, int& cursor) const override {
        qsizetype excess = text.toUcs4().size() - limit;
        if (excess <= 0) return Acceptable;
        int cut = cursor;
        for (; excess > 0 && cut > 0; --excess) cut -= IsPairEnd(text, cut) ? 2 : 1;
        text.remove(cut, cursor - cut);
        cursor = cut;
        for (; excess > 0; --excess) text.chop(IsPairEnd(text, static_cast<int>(text.size())) ? 2 : 1);
        cursor = std::min(cursor, static_cast<int>(text.size()));
        return text == before_ ? Invalid : Acceptable;
    }

    int limit = 32767;

private:
    static bool IsPairEnd(const QString& text, int end) {
        return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate();
    }

    QString before_;
};

namespace {

// Leaves the disabled look to the theme.
void SetEnabledColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget->setPalette(palette);
}

std::vector<DrawnText> Drawn(const QString& text, const QFont& font, const QRect& room) {
    std::vector<DrawnText> texts;
    AddDrawn(texts, text, font, room);
    return texts;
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

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(ColorGroupOf(this), foregroundRole()));
    DrawFitted(painter, contentsRect(), alignment(), font(), text());
}

std::vector<DrawnText> Label::DrawnTexts() const {
    return Drawn(text(), font(), contentsRect());
}

TextField::TextField(QWidget* parent, const QFont& font)
    : Control(parent), layoutFont_(font), limit_(new CodePointLimit(this)) {
    setValidator(limit_);
    QLineEdit::setFont(font);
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

void TextField::setFont(const QFont& font) {
    layoutFont_ = font;
    Refit();
}

void TextField::setMaxLength(int length) {
    limit_->limit = std::max(length, 0);
    QString fitted = text();
    int end = static_cast<int>(fitted.size());
    limit_->validate(fitted, end);
    if (fitted != text()) setText(fitted);
    Refit();
}

int TextField::maxLength() const {
    return limit_->limit;
}

void TextField::setFrame(bool frame) {
    QLineEdit::setFrame(frame);
    Refit();
}

void TextField::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    Refit();
}

// Where QLineEdit puts its text: inside the frame, two pixels in from each side, one left for the
// cursor.
QRect TextField::TextRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.adjusted(2, 0, -3, 0);
}

// A field that can hold anything, or shows dots, has no widest text.
QString TextField::WidestText() const {
    if (maxLength() >= 32767 || echoMode() != QLineEdit::Normal) return {};
    const QFontMetrics metrics(layoutFont_);
    QChar widest = ' ';
    for (char16_t code = 33; code < 127; ++code) {
        if (metrics.horizontalAdvance(QChar(code)) > metrics.horizontalAdvance(widest)) widest = QChar(code);
    }
    return QString(maxLength(), widest);
}

void TextField::Refit() {
    const QString widest = WidestText();
    const QFont fitted = widest.isEmpty() ? layoutFont_ : FittedFont(layoutFont_, widest, TextRoom().width());
    // QLineEdit centres its line box; the smaller one goes down by twice the top margin's half.
    const QRect contents = rect();
    const int shift = Baseline(layoutFont_, contents, Qt::AlignVCenter) - Baseline(fitted, contents, Qt::AlignVCenter);
    setTextMargins(0, std::max(2 * shift, 0), 0, 0);
    QLineEdit::setFont(fitted);
}

std::vector<DrawnText> TextField::DrawnTexts() const {
    const QString widest = WidestText();
    if (widest.isEmpty()) return {};
    return {{widest, layoutFont_, font(), TextRoom()}};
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

QRect PushButton::TextRoom() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void PushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(ColorGroupOf(this), QPalette::ButtonText));
    DrawFitted(painter, TextRoom(), Qt::AlignCenter, font(), text());
}

std::vector<DrawnText> PushButton::DrawnTexts() const {
    return Drawn(text(), font(), TextRoom());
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
