/*
 * Checks what the songs page shows for the image held in memory: its six lists, the two title
 * fields and the tempo menu. Apart from the start-up check, the tests write song, setlist, global
 * or title data directly, run a display or change routine, and then read cells and selections
 * back. The redraw has to come after the writes. Image snapshots and the unit log are used to show
 * that displaying neither alters the data nor sends anything.
 */
#include <QScrollBar>

#include "pages/songs/SongsPageFixture.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::ElementsAre;
using testing::Each;
using testing::IsEmpty;

// The preset number is zero-based, so 12 is shown as P.013. Only the image in memory is written,
// so a caller that wants the slot on screen must run a display routine afterwards.
void SetSlot(std::int64_t song, int slot, int preset, std::uint8_t tempo) {
    const auto bytes = SongRecord::SongSlot(DataSng[song], slot);
    SetSlotNumber(bytes, preset);
    bytes[SongRecord::kSlotTempo] = tempo;
}

TEST_F(SongsPage, StartUpShowsTheFactoryImage) {
    EXPECT_EQ(page.Lbx_SsSng->RowCount(), 800);
    EXPECT_EQ(page.Lbx_SsAvSng->RowCount(), 800);
    EXPECT_EQ(page.Lbx_SsAvPst->RowCount(), 800);
    EXPECT_EQ(page.Lbx_SsSet->RowCount(), 64);
    EXPECT_EQ(Column(page.Lbx_SsSng, 0), Column(page.Lbx_SsAvSng, 0));
    EXPECT_EQ(Column(page.Lbx_SsSng, 1), Column(page.Lbx_SsAvSng, 1));
    // First and last rows pin both ends of the numbering: row 0 is labelled 001 and row 799 is
    // labelled 800.
    for (const auto& [list, row, label, text] : std::vector<std::tuple<ui::ListBox*, int, QString, QString>>{
             {page.Lbx_SsSng, 0, " S.001", "Song.001"},
             {page.Lbx_SsSng, 799, " S.800", "Song.800"},
             {page.Lbx_SsAvPst, 0, " P.001", "Preset.001"},
             {page.Lbx_SsAvPst, 799, " P.800", "Preset.800"},
             {page.Lbx_SsSet, 0, " S.01", "Setlist.01"},
             {page.Lbx_SsSet, 63, " S.64", "Setlist.64"},
             {page.Lbx_SsSngInSet, 0, " S.001", " = (S.001)  Song.001"},
             {page.Lbx_SsSngInSet, 119, " S.120", " = (S.120)  Song.120"},
         }) {
        EXPECT_EQ(list->CellText(row, 0), label);
        EXPECT_EQ(list->CellText(row, 1), text);
    }
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 0), ElementsAre(" P.1", " P.2", " P.3", " P.4"));
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.001)  Preset.001", " = (P.002)  Preset.002", " = (P.003)  Preset.003",
                            " = (P.004)  Preset.004"));
    EXPECT_EQ(page.Lbx_SsSngInSet->RowCount(), 120);
    EXPECT_EQ(page.Dcb_SngBpm->RowCount(), 173);
    EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "Global");
    EXPECT_EQ(page.Txf_SsSngTtl->text(), "Song.001");
    EXPECT_EQ(page.Txf_SsSetTtl->text(), "Setlist.01");
    EXPECT_THAT(SelectedRows(), Each(0));
    EXPECT_THAT(CurrentRows(), Each(0));
}

TEST_F(SongsPage, ShowingAnImageStartsOnTheFirstRecordsAndChangesNothing) {
    // Seven differs from the factory count of four, so the row count below proves that this byte
    // is read again.
    DataGlb[GlobalBlock::kSlotsPerSong] = 7;
    SetSlot(0, 0, 5, 120);
    SetSlotNumber(SetlistRecord::SetlistSlot(DataSet[0], 0), 7);
    // Taken after the edits above, so a difference found later can only come from displaying.
    const ByteVector image = ImageSnapshot();

    // The order matters: DisplayInitial runs last, so RowAvPst and RowAvSng must still hold 9 and
    // 8 after the loop.
    for (const auto& show : {std::function([&] { main.DisplayLoad(); }), std::function([&] { page.DisplayInitial(); })}) {
        page.RowSng = 3, page.RowPstInSng = 2, page.RowSet = 4, page.RowSngInSet = 5;
        page.RowAvPst = 9, page.RowAvSng = 8;
        user::ClickCell(page.Lbx_SsSng, 3);
        // Drops whatever the click sent, so that the log covers show() alone.
        unit.ClearLog();
        show();
        EXPECT_THAT(CurrentRows(), Each(0));
        // In the order of Lists(): the available presets stand on 5 and the available songs on 7,
        // the records held by the first slots.
        EXPECT_THAT(SelectedRows(), ElementsAre(0, 0, 5, 0, 0, 7));
        EXPECT_EQ(page.Lbx_SsPstInSng->RowCount(), 7);
        EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), "120");
        EXPECT_THAT(Differences(image), IsEmpty());
        EXPECT_THAT(unit.log, IsEmpty());
    }
    // The raw-data window's Apply keeps the rows last double-clicked; a loaded image does not.
    EXPECT_EQ(page.RowAvPst, 9);
    EXPECT_EQ(page.RowAvSng, 8);
    main.DisplayLoad();
    EXPECT_EQ(page.RowAvPst, 0);

    main.DisplayNew();
    EXPECT_EQ(page.Lbx_SsPstInSng->RowCount(), 4);
    EXPECT_THAT(SelectedRows(), Each(0));
}

TEST_F(SongsPage, TheTempoOfTheFirstSlotIsShownWhenItHasARow) {
    // The row is the code minus 39, so 40 gives row 1 and 120 gives row 81. Codes outside 39 to
    // 211 have no row: nothing is selected, the text is empty, and the stored byte must survive.
    const struct {
        std::uint8_t code;
        int row;
        QString text;
    } cases[] = {{39, 0, "Global"}, {40, 1, "040"}, {120, 81, "120"}, {209, 170, "209"},
                 {210, 171, "Same"}, {211, 172, "None"}, {38, -1, ""},    {212, -1, ""}, {0, -1, ""}};
    for (const auto& c : cases) {
        SetSlot(0, 0, 0, c.code);
        page.DisplayInitial();
        EXPECT_EQ(page.Dcb_SngBpm->SelectedIndex(), c.row) << int(c.code);
        EXPECT_EQ(page.Dcb_SngBpm->SelectedText(), c.text);
        EXPECT_EQ(DataSng[0][2], c.code);
    }
}

TEST_F(SongsPage, TheSlotCountFollowsByte34UpToTen) {
    // The list stops at ten rows while the stored byte keeps its value, so 255 shows ten rows and
    // stays 255. With no rows the three selections become -1, yet RowPstInSng still reads 0.
    const struct {
        std::uint8_t stored;
        int rows;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 4}, {7, 7}, {10, 10}, {11, 10}, {255, 10}};
    for (const auto& c : cases) {
        DataGlb[GlobalBlock::kSlotsPerSong] = c.stored;
        main.ChangeSngPis(0);
        EXPECT_EQ(page.Lbx_SsPstInSng->RowCount(), c.rows) << int(c.stored);
        EXPECT_EQ(page.Lbx_SsPstInSng->SelectedRow(), c.rows > 0 ? 0 : -1);
        EXPECT_EQ(page.Dcb_SngBpm->SelectedIndex(), c.rows > 0 ? 0 : -1);
        EXPECT_EQ(page.Lbx_SsAvPst->SelectedRow(), c.rows > 0 ? 0 : -1);
        EXPECT_EQ(page.RowPstInSng, 0);
        EXPECT_EQ(DataGlb[GlobalBlock::kSlotsPerSong], c.stored);
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(SongsPage, SevenSlotsFitTheSlotListUnscrolled) {
    for (const std::uint8_t count : {2, 7}) {
        DataGlb[GlobalBlock::kSlotsPerSong] = count;
        main.ChangeSngPis(0);
        ASSERT_EQ(page.Lbx_SsPstInSng->RowCount(), count);
        // The lower edge of the last row must lie within the viewport; the hidden scroll bar alone
        // would not show a row cut off at the bottom.
        const QRect last = page.Lbx_SsPstInSng->CellRect(count - 1, 1);
        EXPECT_LE(last.bottom(), page.Lbx_SsPstInSng->viewport()->height()) << int(count);
        EXPECT_FALSE(page.Lbx_SsPstInSng->verticalScrollBar()->isVisible());
    }
}

TEST_F(SongsPage, APresetTitleReachesItsAvailableRowAndEverySlotThatHoldsIt) {
    SetSlot(0, 0, 12, 39);
    SetSlot(0, 2, 12, 39);
    SetSlot(0, 5, 12, 39);  // beyond the four slots shown
    page.DisplayInitial();
    TtlPst[12] = "Crunch";
    // Index 800 is one past the last list row, 799, so this title must not appear in either list.
    TtlPst[800] = "Global title";
    main.ChangePstTtl(12);
    main.ChangePstTtl(800);
    EXPECT_EQ(page.Lbx_SsAvPst->CellText(12, 1), "Crunch");
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.013)  Crunch", " = (P.002)  Preset.002", " = (P.013)  Crunch",
                            " = (P.004)  Preset.004"));
    // The third value is the available preset of the selected slot; a title change must not move
    // it.
    EXPECT_THAT(SelectedRows(), ElementsAre(0, 0, 12, 0, 0, 0));
}

TEST_F(SongsPage, APresetTitleTypedOnThePresetPageReachesThisPage) {
    // Slots 1 and 2 now hold the same preset, so one typed title has to reach both rows.
    SetSlot(0, 1, 0, 39);
    page.DisplayInitial();
    user::Click(main.Btn_MainPst);
    user::Click(main.Ctn_Pst1->Txf_PstPstTtl);
    user::PressKey(Qt::Key_End);
    // Typed at the end of the existing title; both braces come out as asterisks.
    user::Type(" {x}");
    user::Click(main.Btn_MainSs);
    EXPECT_EQ(page.Lbx_SsAvPst->CellText(0, 1), "Preset.001 *x*");
    EXPECT_THAT(Column(page.Lbx_SsPstInSng, 1),
                ElementsAre(" = (P.001)  Preset.001 *x*", " = (P.001)  Preset.001 *x*", " = (P.003)  Preset.003",
                            " = (P.004)  Preset.004"));
}

}  // namespace
