/*
 * Gives the editor images full of noise, through a data file or from the unit, and checks that
 * showing them changes no byte beyond the few that showing may write. BringIn returns the image
 * that the route should leave, Walk then works through the pages like a user, and
 * WritesBeyondShowing holds the editor's image against that same expectation before and after the
 * walk. The counters that rise on the way are tested against lower bounds at the end, so a walk
 * that reached hardly any control cannot pass.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "app/ImageRules.h"
#include "support/DataFileImage.h"
#include "support/EditorTest.h"
#include "support/NoiseImages.h"
#include "toolkit/Shapes.h"

namespace {

enum class Route { Open, Load };

struct AnyImageCase {
    Noise noise;
    Route route;
};

// The suffix keeps the two routes of one noise apart, as the names within a parameterised suite
// must be unique.
std::string NameOf(const testing::TestParamInfo<AnyImageCase>& info) {
    return NameOf(info.param.noise) + (info.param.route == Route::Open ? "Opened" : "Loaded");
}

// A noise image brought in by OPEN or LOAD, then every page shown and walked through.
class AnyImage : public EditorTest, public testing::WithParamInterface<AnyImageCase> {
protected:
    AnyImage() {
        ShowWorkingWindow();
        Poll();
    }

    // The image as OPEN or LOAD should have brought it.
    ByteVector BringIn(const ByteVector& noise, Route route) {
        user::Click(main.Btn_MainTrn);
        prompts.messages.clear();
        if (route == Route::Open) {
            // The answer has to be queued before the click, because the click runs the whole
            // opening, file choice included, before it returns.
            prompts.fileAnswers.push_back(WriteBytes(folder.filePath("noise.pzr"), reference::FileOf(noise)));
            user::Click(transfer.Btn_TransOpen);
            EXPECT_EQ(Status(), "Data file opened successfully.");
            // Opening corrects some bytes, such as unprintable title characters, while a load
            // takes the unit's bytes unchanged. The two routes therefore expect different images
            // from the same noise.
            return AsOpened(noise);
        }
        PutIntoUnit(unit, noise);
        user::Click(transfer.Btn_TransLoad);
        EXPECT_EQ(Status(), "Data Load completed.");
        return noise;
    }

    // Walk uses one index for this list, for SelBtn_Mn and for SelectedPage(), so the order here
    // must stay that of the main buttons.
    std::vector<QWidget*> Pages() const {
        return {main.Ctn_Trn1, main.Ctn_Pst1, main.Ctn_Ss1, main.Ctn_Sw1, main.Ctn_Glb1, main.Ctn_Slt1};
    }

    template <typename Control>
    static std::vector<Control*> Usable(QWidget* page) {
        // The result is a snapshot: a control found here may be hidden or disabled by a later
        // click, so WalkPage asks a list again before using it.
        std::vector<Control*> found;
        // The controls have no meta-object of their own, so Qt cannot tell them apart.
        for (QWidget* const widget : page->findChildren<QWidget*>()) {
            auto* const control = dynamic_cast<Control*>(widget);
            if (control && control->isVisible() && control->isEnabled()) found.push_back(control);
        }
        return found;
    }

    // Opens each pop-up that can be opened, and closes it with Escape.
    void OpenEveryPopup(QWidget* page) {
        for (ui::PopupMenu* const popup : Usable<ui::PopupMenu>(page)) {
            auto* const combo = popup->findChild<QComboBox*>();
            user::Click(popup);
            // A click need not open a list, and only one that did open is counted. Escape closes
            // it without a choice, so opening alone must leave the image as it was.
            if (combo->view()->isVisible()) {
                ++opened;
                QTest::keyClick(combo->view(), Qt::Key_Escape);
            }
        }
    }

    void RightClick(QWidget* control) {
        const std::size_t before = prompts.menus.size();
        if (auto* const list = dynamic_cast<ui::ListBox*>(control)) {
            // With no row selected the first one is taken, so the list must have at least one row.
            user::RightClickRow(list, list->SelectedRow() >= 0 ? list->SelectedRow() : 0);
        } else {
            user::Click(control, Qt::RightButton);
        }
        menusAnswered += prompts.menus.size() - before;
    }

    // A control that offers a menu; right-clicking one that does not would only press it.
    static bool OffersMenu(ui::HasContextMenu* control) {
        // The menu is built into a local object and never shown, so asking leaves prompts.menus
        // and its count alone.
        ui::ContextMenu menu;
        control->ConstructContextualMenu(menu);
        return !menu.items.empty();
    }

    void WalkPage(QWidget* shown) {
        OpenEveryPopup(shown);
        for (ui::ListBox* const list : Usable<ui::ListBox>(shown)) {
            const int rows = list->RowCount();
            if (rows == 0 || !list->isVisible() || !list->isEnabled()) continue;
            // First, middle and last: 9 rows give 0, 4 and 8. A single row is clicked three times
            // and adds 3 to rowsSelected.
            for (const int row : {0, rows / 2, rows - 1}) {
                user::ClickCell(list, row);
                ++rowsSelected;
                // Selecting a row can change which pop-ups are usable and what they offer, so they
                // are gone through again after each selection.
                OpenEveryPopup(shown);
                if (OffersMenu(list)) RightClick(list);
            }
            // The arrows move the selection of the list that has the keyboard.
            user::ClickCell(list, rows / 2);
            // From the middle the selection goes one down, back, and one above: with 9 rows 4, 5,
            // 4, 3.
            user::PressKey(Qt::Key_Down);
            user::PressKey(Qt::Key_Up);
            user::PressKey(Qt::Key_Up);
        }
        for (ui::Surface* const surface : Usable<ui::Surface>(shown)) {
            if (!OffersMenu(surface)) continue;
            RightClick(surface);
            OpenEveryPopup(shown);
        }
    }

    void Walk() {
        for (std::size_t page = 0; page < Pages().size(); ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            user::Click(main.SelBtn_Mn[page]);
            // A failed assertion leaves only Walk; the checks after it in the test still run.
            ASSERT_EQ(main.Pnl_Main->SelectedPage(), static_cast<int>(page));
            WalkPage(Pages()[page]);
        }
        // The switch page once more with the hold actions, and on another switch page.
        Ctn_Sw& sw = *main.Ctn_Sw1;
        user::Click(main.Btn_MainSw);
        user::Choose(sw.Dcb_SwProp1, 1);
        WalkPage(&sw);
        user::Click(sw.Btn_SwPgUp);
        WalkPage(&sw);
    }

    QTemporaryDir folder;
    int opened = 0;
    int rowsSelected = 0;
    std::size_t menusAnswered = 0;
};

TEST_P(AnyImage, EveryPageShowsItWritingOnlyWhatShowingMayWrite) {
    const ByteVector noise = NoiseImage(GetParam().noise);
    const ByteVector expected = BringIn(noise, GetParam().route);
    // Checked before the walk too, so that a fault of the opening or loading is not blamed on the
    // pages.
    EXPECT_EQ(WritesBeyondShowing(expected, ImageSnapshot()), std::vector<std::string>()) << "as brought in";

    Walk();

    EXPECT_EQ(WritesBeyondShowing(expected, ImageSnapshot()), std::vector<std::string>());
    std::printf("%d pop-ups opened, %d rows selected, %zu menus answered\n", opened, rowsSelected, menusAnswered);
    // The bounds are far below a normal count on purpose: they only have to show that the walk
    // happened.
    EXPECT_GT(opened, 50);
    EXPECT_GT(rowsSelected, 30);
    EXPECT_GT(menusAnswered, 10u);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.ExchangeRunning());
}

// Four kinds of noise times two routes make eight cases.
INSTANTIATE_TEST_SUITE_P(NoiseImages, AnyImage,
                         testing::Values(AnyImageCase{Noise::AllFF, Route::Open}, AnyImageCase{Noise::AllFF, Route::Load},
                                         AnyImageCase{Noise::All00, Route::Open}, AnyImageCase{Noise::All00, Route::Load},
                                         AnyImageCase{Noise::Random, Route::Open},
                                         AnyImageCase{Noise::Random, Route::Load},
                                         AnyImageCase{Noise::SmallCodes, Route::Open},
                                         AnyImageCase{Noise::SmallCodes, Route::Load}),
                         NameOf);

}  // namespace
