/*
 * Checks how text that is too wide or holds control characters is drawn, by comparing pictures of
 * the real controls. TextFitTest puts the different controls behind one `show` function, so a
 * single loop can run the same steps on each of them. A test grabs a control without text first
 * and then with text, and InkOf() turns the difference into the bounds of the drawn text. Where
 * pixels are not enough, DrawnTexts() gives the fonts and the room that were used.
 */
#include "toolkit/TextFit.h"

#include <QImage>

#include "support/ControlTest.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"

namespace {

// Inclusive pixel bounds of what was drawn; -1 on every side means that nothing was.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool operator==(const Ink&) const = default;
};

// Where `drawn` differs from `blank`, both grabs of one control.
Ink InkOf(const QImage& drawn, const QImage& blank) {
    // Both pictures must have the same size, since `blank` is read at the coordinates of `drawn`.
    Ink ink;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) == blank.pixel(x, y)) continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            if (x > ink.right) ink.right = x;
            // Rows are scanned from the top, so the first differing row is the top and the latest
            // one so far is the bottom; left and right need a comparison in each row.
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    }
    return ink;
}

// The controls that draw one line of text, each set to show `text` by the means that a page uses.
class TextFitTest : public ControlTest {
protected:
    // The pop-up and the list are shown a text by changing row 0, so that row has to exist first,
    // and in the pop-up it has to be selected to appear in the box.
    TextFitTest() {
        popup->AddRow({});
        popup->SetSelectedIndex(0);
        list->AddRow({{}});
    }

    struct Shown {
        const char* name;
        QWidget* widget;
        std::function<void(const QString&)> show;
    };

    std::vector<Shown> Controls() {
        // For the list it is the viewport that gets grabbed, because a scrolling view draws its
        // rows there.
        return {
            {"label", label, [this](const QString& text) { label->setText(text); }},
            {"right-aligned label", rightLabel, [this](const QString& text) { rightLabel->setText(text); }},
            {"button", button, [this](const QString& text) { button->setText(text); }},
            {"pop-up", popup, [this](const QString& text) { popup->SetRowText(0, text); }},
            {"list cell", list->viewport(), [this](const QString& text) { list->SetCellText(0, 0, text); }},
        };
    }

    QImage Grab(QWidget* widget) {
        widget->repaint();
        return widget->grab().toImage();
    }

    ui::Label* label = Add<ui::Label>(&window, {10, 10, 116, 20}, "", ui::Consolas(13), Qt::AlignHCenter);
    ui::Label* rightLabel =
        Add<ui::Label>(&window, {10, 40, 220, 20}, "", ui::SystemFont(13, ui::kItalic), Qt::AlignRight);
    ui::PushButton* button = Add<ui::PushButton>(&window, {10, 70, 80, 25}, "");
    ui::PopupMenu* popup = Add<ui::PopupMenu>(&window, {10, 100, 100, 22});
    ui::ListBox* list = Add<ui::ListBox>(&window, {300, 10, 120, 60});
};

TEST_F(TextFitTest, ATooWideTextIsDrawnSmallerOnTheSameBaselineAndStaysAsItIs) {
    for (const Shown& control : Controls()) {
        SCOPED_TRACE(control.name);
        const QRect place = control.widget->geometry();
        control.show("");
        const QImage blank = Grab(control.widget);
        control.show("xx");
        const Ink fitting = InkOf(Grab(control.widget), blank);
        control.show(QString(40, 'x'));
        const Ink wide = InkOf(Grab(control.widget), blank);

        // An "x" has no descender, so the lowest inked row lies on the baseline for both texts.
        EXPECT_EQ(wide.bottom, fitting.bottom) << "the baseline";
        EXPECT_GE(wide.top, fitting.top) << "smaller, not larger";
        EXPECT_EQ(control.widget->geometry(), place);
    }
    // These controls still show the 40 x's of the loop above, so their drawn texts are the
    // shrunken ones.
    for (const std::vector<ui::DrawnText>& texts : {label->DrawnTexts(), button->DrawnTexts(), popup->DrawnTexts()}) {
        ASSERT_FALSE(texts.empty());
        const ui::DrawnText& drawn = texts.front();
        EXPECT_LT(drawn.font.pixelSize(), drawn.layoutFont.pixelSize());
        EXPECT_LE(QFontMetrics(drawn.font).horizontalAdvance(drawn.text), drawn.room.width());
        // One pixel more must no longer fit; together with the check above this pins the size to
        // the largest possible, not just to some smaller one.
        QFont larger = drawn.font;
        larger.setPixelSize(drawn.font.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).horizontalAdvance(drawn.text), drawn.room.width()) << "the largest that fits";
    }
    EXPECT_EQ(label->text(), QString(40, 'x'));
    EXPECT_EQ(popup->RowText(0), QString(40, 'x'));
    EXPECT_EQ(list->CellText(0, 0), QString(40, 'x'));
}

TEST_F(TextFitTest, AControlCharacterIsDrawnAsABlankAndALineBreakAtTheEndNotAtAll) {
    for (const Shown& control : Controls()) {
        SCOPED_TRACE(control.name);
        control.show("Ab Cd Ef Gh");
        const QImage blanks = Grab(control.widget);
        // Tab, line feed and carriage return each stand where the first text has a space, so the
        // two pictures must match pixel for pixel.
        control.show("Ab\tCd\nEf\rGh");
        EXPECT_TRUE(Grab(control.widget) == blanks);

        control.show("IA Only");
        const QImage bare = Grab(control.widget);
        control.show("IA Only\r");
        EXPECT_TRUE(Grab(control.widget) == bare);
    }
    EXPECT_EQ(label->text(), "IA Only\r");
}

TEST_F(TextFitTest, ATextFieldHoldsControlCharactersAsTheyAreOnOneLine) {
    auto* const field = Add<ui::TextField>(&window, {10, 200, 180, 22}, ui::Consolas(14));
    // The text with control characters has 11 characters, so the limit does not cut it.
    field->setMaxLength(16);
    int edits = 0;
    field->KeyUp.Connect([&] { ++edits; });
    const QImage blank = Grab(field);
    field->setText("AbCdEfGh");
    const Ink bare = InkOf(Grab(field), blank);
    field->setText("Ab\tCd\nEf\rGh");
    const Ink withControls = InkOf(Grab(field), blank);
    EXPECT_EQ(withControls.top, bare.top) << "one line";
    EXPECT_EQ(withControls.bottom, bare.bottom) << "one line";
    EXPECT_EQ(field->text(), "Ab\tCd\nEf\rGh");
    // Setting the text from code must not count as typing.
    EXPECT_EQ(edits, 0);
}

}  // namespace
