#include "toolkit/Theme.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace ui {
namespace {

class Style final : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Fusion's screen-high menu has no scroll bar, and some pop-ups have 800 rows.
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // With a dark palette Fusion's scroll handle vanishes in its groove.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_ScrollBar || !(option->state & State_Enabled)) return;
        const QRect handle = subControlRect(control, option, SC_ScrollBarSlider, widget);
        painter->fillRect(handle.adjusted(2, 2, -2, -2), QColor(0xB0B0B0));
    }
};

QFont Styled(QFont font, int size, FontStyle style) {
    font.setPixelSize(size);
    font.setBold(style == kBold);
    font.setItalic(style == kItalic);
    return font;
}

QPalette BlackPalette() {
    QPalette palette(QColor(0x484848), kBlack);
    palette.setColor(QPalette::Base, QColor(0x202020));
    palette.setColor(QPalette::AlternateBase, QColor(0x2C2C2C));
    palette.setColor(QPalette::Highlight, kBlue);
    palette.setColor(QPalette::HighlightedText, kWhite);
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x202020));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, kWhite);
        palette.setColor(QPalette::Disabled, role, QColor(0x707070));
    }
    return palette;
}

}  // namespace

QFont SystemFont(int size, FontStyle style) {
    return Styled(QApplication::font(), size, style);
}

// Where it is missing, one named font stands in, the same on every machine: scripts/install-deps
// installs it. The system's fixed font differs by machine and is wider.
QFont Consolas(int size, FontStyle style) {
    static const QFont family = [] {
        QFont font(QFontDatabase::hasFamily("Consolas") ? "Consolas" : "Inconsolata");
        font.setStyleHint(QFont::Monospace);
        return font;
    }();
    return Styled(family, size, style);
}

void ApplyTheme() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(BlackPalette());
    // Debian's default sans is too wide for the fixed layouts.
    QApplication::setFont(Styled(QFont("Liberation Sans"), kDefaultFontSize, kPlain));
}

}  // namespace ui
