#include "toolkit/Controls.h"

#include <QApplication>
#include <QClipboard>

#include "support/ControlTest.h"
#include "toolkit/Shapes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ControlsTest = ControlTest;

TEST_F(ControlsTest, ALabelShowsMarkupAsItsCharacters) {
    const auto* const label = Add<ui::Label>(&window, {0, 0, 200, 20}, "<b>x</b>");
    EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance("<b>x</b>"));
}

TEST_F(ControlsTest, ATextFieldReportsEveryEditByTheUserAndNoneByCode) {
    auto* const field = Add<ui::TextField>(&window, {0, 0, 200, 22});
    field->setMaxLength(16);
    QString stored = "untouched";
    field->KeyUp.Connect([&] { stored = field->text(); });
    Record(field->MouseDown, "down");

    field->setText("by code");
    EXPECT_EQ(stored, "untouched");

    user::Click(field);
    EXPECT_THAT(Fired(), ElementsAre("down"));
    user::PressKey(Qt::Key_End);
    EXPECT_EQ(stored, "by code");

    user::Type(" and by hand");
    EXPECT_EQ(stored, "by code and by h");

    field->selectAll();
    QApplication::clipboard()->setText("pasted");
    field->paste();
    EXPECT_EQ(stored, "pasted");
}

TEST_F(ControlsTest, AMaskedFieldHidesItsText) {
    auto* const field = Add<ui::MaskedTextField>(&window, {0, 0, 200, 22});
    user::Click(field);
    user::Type("1234");
    EXPECT_EQ(field->text(), "1234");
    EXPECT_FALSE(field->displayText().contains('1'));
}

TEST_F(ControlsTest, ACheckBoxFiresAlsoForCode) {
    auto* const box = Add<ui::CheckBox>(&window, {0, 0, 20, 15});
    Record(box->Action, "action");
    user::Click(box);
    EXPECT_TRUE(box->isChecked());
    box->setChecked(false);
    EXPECT_THAT(Fired(), ElementsAre("action", "action"));
}

TEST_F(ControlsTest, AShapeGetsThePressBeforeItsMenuAndBothPressesOfADoubleClick) {
    auto* const oval = Add<ui::Oval>(&window, {100, 100, 44, 44});
    Record(oval->MouseDown, "down");
    Record(oval->DoubleClick, "double-click");
    Events beforeMenu;
    oval->ConstructContextualMenu.Connect([&](ui::ContextMenu&) { beforeMenu = Fired(); });

    user::Click(oval, Qt::RightButton);
    EXPECT_THAT(beforeMenu, ElementsAre("down"));
    user::DoubleClick(oval);
    EXPECT_THAT(Fired(), ElementsAre("down", "down", "double-click"));
}

TEST_F(ControlsTest, ThePointerEntersAndExits) {
    auto* const oval = Add<ui::Oval>(&window, {100, 100, 44, 44});
    auto* const list = Add<ui::ListBox>(&window, {400, 10, 100, 100});
    Record(oval->MouseEnter, "enter oval");
    Record(oval->MouseExit, "exit oval");
    Record(list->MouseEnter, "enter list");
    Record(list->MouseExit, "exit list");
    for (QWidget* const widget : std::initializer_list<QWidget*>{&window, oval, list, &window}) {
        user::MoveOver(widget);
    }
    EXPECT_THAT(Fired(), ElementsAre("enter oval", "exit oval", "enter list", "exit list"));
}

TEST_F(ControlsTest, ControlsInFramesArePlacedInPageCoordinatesAndFollowTheirFrame) {
    auto* const panel = Add<ui::PagePanel>(&window, {0, 60, 600, 300});
    auto* const page = panel->AddPage<ui::ContainerPage>({20, 60, 560, 300});
    page->show();
    auto* const outer = Add<ui::RoundRectangle>(page, {10, 35, 300, 200});
    auto* const inner = Add<ui::RoundRectangle>(outer, {30, 81, 200, 50});
    auto* const button = Add<ui::PushButton>(inner, {40, 95, 80, 25}, "GO");
    Record(button->Action, "action");
    EXPECT_EQ(button->mapTo(&window, QPoint()), QPoint(60, 155));

    outer->SetFillColor(ui::kBlue);
    EXPECT_EQ(ColorAt(page, {200, 200}), ui::kBlue);
    EXPECT_EQ(ColorAt(page, {200, 35}), ui::kWhite);

    outer->setEnabled(false);
    user::Click(button);
    EXPECT_THAT(Fired(), IsEmpty());
    outer->setEnabled(true);
    user::Click(button);
    EXPECT_THAT(Fired(), ElementsAre("action"));
}

TEST_F(ControlsTest, TypingNeverReachesAPageThatWasLeft) {
    auto* const panel = Add<ui::PagePanel>(&window, {0, 0, 600, 300});
    auto* const first = panel->AddPage<ui::ContainerPage>({0, 0, 600, 300});
    const auto* const second = panel->AddPage<ui::ContainerPage>({0, 0, 600, 300});
    first->show();
    auto* const field = Add<ui::TextField>(first, {0, 0, 200, 22});
    user::Click(field);

    panel->SelectPage(1);
    user::PressKey(Qt::Key_X);

    EXPECT_TRUE(second->isVisible() && !first->isVisible());
    EXPECT_EQ(field->text(), "");
}

}  // namespace
