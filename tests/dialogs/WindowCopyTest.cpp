/*
 * Runs the copy dialog as a user would and checks what it leaves in CopyDone, CopyAdd and
 * CopyArea, variables it shares with its caller. Copy() loads the kind and stale results, queues
 * the test's actions for the next dialog and then blocks in exec(). A test therefore looks at the
 * open dialog inside its callback and at the recorded result once Copy() has returned.
 */
#include "dialogs/WindowCopy.h"

#include <gmock/gmock.h>

#include <map>

#include "support/GuiDriver.h"

namespace {

using namespace Module1;

// Shows the dialog as a page would, over what an earlier copy left behind.
void Copy(CopyKind kind, const std::function<void(WindowCopy&)>& act) {
    CopyWhat = kind;
    CopyDone = kCopyConfirmed;
    // 55 is a marker: a cancelled or closed dialog must leave it, while a confirmed one overwrites
    // it with the chosen row.
    CopyAdd = 55;
    user::OnNextDialog([&](QWidget* dialog) { act(*static_cast<WindowCopy*>(dialog)); });
    WindowCopy(nullptr).exec();
}

TEST(WindowCopy, OffersTheTargetsOfEachKindAndStartsOnTheFirst) {
    // Presets have 802 rows: 800 of their own, the global one and the row for all. Switches run
    // nine to a page, so row 71 = 7 * 9 + 8 is PG.8 - SW.9.
    const struct {
        CopyKind kind;
        const char* title;
        int rows;
        std::map<int, QString> texts;
    } cases[] = {
        {kCopyPreset,
         "Copy to Preset",
         802,
         {{0, "  Preset.001"}, {799, "  Preset.800"}, {800, "  Preset.GLB"}, {801, "  All Preset"}}},
        {kCopySong, "Copy to Song", 800, {{0, "  Song.001"}, {799, "  Song.800"}}},
        {kCopySetlist, "Copy to Setlist", 64, {{0, "  Setlist.01"}, {63, "  Setlist.64"}}},
        {kCopySwitch,
         "Copy to Switch",
         72,
         {{0, "  PG.1 - SW.1"}, {9, "  PG.2 - SW.1"}, {71, "  PG.8 - SW.9"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Copy(c.kind, [&](WindowCopy& dialog) {
            // Copy() had put kCopyConfirmed here, so 0 shows that the dialog cleared it on
            // opening.
            EXPECT_EQ(CopyDone, 0);
            EXPECT_EQ(dialog.windowTitle(), c.title);
            EXPECT_EQ(dialog.Lbx_Copy->RowCount(), c.rows);
            for (const auto& [row, text] : c.texts) EXPECT_EQ(dialog.Lbx_Copy->CellText(row, 0), text);
            EXPECT_EQ(dialog.Rb_Ttl->isVisible(), c.kind == kCopyPreset);
            user::Click(dialog.Btn_Copy);
        });
        EXPECT_EQ(CopyDone, 2);
        // No row was clicked, so 0 in place of 55 shows that the first row was already chosen.
        EXPECT_EQ(CopyAdd, 0);
    }
}

TEST(WindowCopy, OnlyCopyRecordsTheTarget) {
    const struct {
        const char* name;
        std::function<void(WindowCopy&)> close;
        int done, row;
    } cases[] = {
        {"COPY", [](auto& dialog) { user::Click(dialog.Btn_Copy); }, 2, 801},
        {"Return", [](auto&) { user::PressKey(Qt::Key_Return); }, 2, 801},
        {"CANCEL", [](auto& dialog) { user::Click(dialog.Btn_Cancel); }, 1, 55},
        {"close button", [](auto& dialog) { dialog.close(); }, 1, 55},
        {"Escape", [](auto&) { user::PressKey(Qt::Key_Escape); }, 1, 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Copy(kCopyPreset, [&](WindowCopy& dialog) {
            user::ClickCell(dialog.Lbx_Copy, 801);
            // A second click with Ctrl must not unselect the row: its cell stays 0x008000 and COPY
            // still records 801.
            user::ClickCell(dialog.Lbx_Copy, 801, 0, Qt::ControlModifier);
            EXPECT_EQ(ColorAt(dialog.Lbx_Copy->viewport(), dialog.Lbx_Copy->CellRect(801, 0).topRight()),
                      QColor(0x008000));
            c.close(dialog);
        });
        EXPECT_EQ(CopyDone, c.done);
        EXPECT_EQ(CopyAdd, c.row);
    }
}

TEST(WindowCopy, APresetsPartIsChosenByItsButtonOrItsLabel) {
    // The dialog has to start on part 0 whatever an earlier copy left here.
    CopyArea = kCopyMidi;
    Copy(kCopyPreset, [](WindowCopy& dialog) {
        const std::array buttons = {dialog.Rb_All, dialog.Rb_Aud, dialog.Rb_Midi, dialog.Rb_Ttl};
        const std::array labels = {dialog.Label1, dialog.Label2, dialog.Label3, dialog.Label4};
        const auto expectChosen = [&](int part) {
            EXPECT_EQ(CopyArea, part);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(buttons[i]->isChecked(), i == part) << i << " with " << part;
        };
        expectChosen(0);
        for (const int part : {1, 2, 3, 0}) user::Click(buttons[part]), expectChosen(part);
        // The buttons ended on part 0, so each of these clicks changes the choice, and the last
        // one leaves the 3 expected after COPY.
        for (const int part : {1, 0, 2, 3}) user::Click(labels[part]), expectChosen(part);
        user::Click(dialog.Btn_Copy);
    });
    EXPECT_EQ(CopyArea, 3);
}

}  // namespace
