/*
 * Checks the help line under the mouse, and then works through the page with scrambled image data.
 * The second test loads such an image for several slot counts, clicks through songs and setlists,
 * and requires that clicking changes no byte and recalls nothing above 799. Only after that does
 * it edit, drag and run the menu commands, since those steps do change the image.
 */
#include "dialogs/WindowCopy.h"
#include "pages/songs/SongsPageFixture.h"

namespace {

using namespace Module1;
using enum DeviceArea;
using testing::IsEmpty;

TEST_F(SongsPage, TheHelpLineExplainsTheListsAndTitleFields) {
    const struct {
        QWidget* control;
        QString sentence;
    } cases[] = {
        {page.Lbx_SsSng, "Click to select a song. Right-click for copy. Drag and Drop to change the order."},
        {page.Lbx_SsPstInSng, "Click to select a preset in song. Drag and Drop to change the order."},
        {page.Lbx_SsAvPst, "Double-click to select a preset."},
        {page.Txf_SsSngTtl, "Enter the title of the selected song. Up to 16 characters."},
        {page.Lbx_SsSet, "Click to select a setlist. Right-click for copy. Drag and Drop to change the order."},
        {page.Lbx_SsSngInSet, "Click to select a song in setlist. Drag and Drop to change the order."},
        {page.Lbx_SsAvSng, "Double-click to select a song."},
        {page.Txf_SsSetTtl, "Enter the title of the selected setlist. Up to 16 characters."},
        {page.Dcb_SngBpm, ""},
        {page.Llb_SsSm2, ""},
    };
    for (const auto& c : cases) {
        user::MoveOver(c.control);
        EXPECT_EQ(main.Lbl_Help->text(), c.sentence);
        // The background label has no sentence, so moving there must clear the line before the
        // next control is tried.
        user::MoveOver(page.Llb_SsBg1);
        EXPECT_EQ(main.Lbl_Help->text(), "");
    }
    // Also while the field keeps the keyboard.
    user::Click(page.Txf_SsSetTtl);
    user::MoveOver(page.Llb_SsBg2);
    EXPECT_EQ(main.Lbl_Help->text(), "");
    EXPECT_TRUE(page.Txf_SsSetTtl->hasFocus());
}

// Bytes from a file or the unit: every slot count, slot number, tempo and title byte.
TEST_F(SongsPage, AHostileImageCanBeWorkedThroughWithoutARecallAbove799) {
    // An empty slot list, the largest count shown, and two counts above it that are cut to ten
    // rows.
    for (const std::uint8_t count : {0, 10, 11, 255}) {
        SCOPED_TRACE(int(count));
        ScrambleImage();
        // These writes must follow ScrambleImage, which would otherwise overwrite them.
        DataGlb[GlobalBlock::kSlotsPerSong] = count;
        DataGlb[GlobalBlock::kMaxBankSong] = 119;
        // Record 1 gets the two extreme title bytes, 0 for the song and 255 for the setlist,
        // because it is the record edited below.
        for (std::uint8_t& byte : TitleOf(Songs, 1)) byte = 0;
        for (std::uint8_t& byte : TitleOf(Setlists, 1)) byte = 255;
        main.DisplayLoad();
        const ByteVector image = ImageSnapshot();
        unit.ClearLog();

        // Steps of 37 and 9 sample both lists, ending at song 777 and setlist 63.
        for (int song = 0; song < 800; song += 37) {
            user::ClickCell(page.Lbx_SsSng, song);
            for (int slot = 0; slot < page.Lbx_SsPstInSng->RowCount(); ++slot) user::ClickCell(page.Lbx_SsPstInSng, slot);
        }
        for (int setlist = 0; setlist < 64; setlist += 9) {
            user::ClickCell(page.Lbx_SsSet, setlist);
            user::ClickCell(page.Lbx_SsSngInSet, 119);
        }
        EXPECT_THAT(Differences(image), IsEmpty());
        for (const std::string& line : unit.log) {
            if (line.starts_with("F4")) {
                // The log holds two hex digits and a space per byte, so offsets 9 and 12 are the
                // fourth and fifth bytes, high byte first: 03 and 1F make 799.
                EXPECT_LT(std::stoi(line.substr(9, 2) + line.substr(12, 2), nullptr, 16), 800) << line;
            }
        }

        // Edits, drags and the record commands all still work.
        user::ClickCell(page.Lbx_SsSng, 1);
        user::DoubleClickRow(page.Lbx_SsAvPst, 799);
        user::Choose(page.Dcb_SngBpm, 172);
        user::DragRow(page.Lbx_SsSng, 1, 0);
        // With a count of 0 there is no row to drag.
        if (page.Lbx_SsPstInSng->RowCount() > 1) user::DragRow(page.Lbx_SsPstInSng, 1, 0);
        user::ClickCell(page.Lbx_SsSet, 1);
        user::DoubleClickRow(page.Lbx_SsAvSng, 0);
        user::DragRow(page.Lbx_SsSet, 1, 63);
        user::DragRow(page.Lbx_SsSngInSet, 119, 0);
        for (ui::ListBox* const list : {page.Lbx_SsSng, page.Lbx_SsSet}) {
            for (const char* command : {"Write to Korvane", "Read from Korvane", "Set to Default"}) {
                // The answer is queued first, because the right-click opens the menu that takes
                // it.
                prompts.menuAnswers.push_back(command);
                user::RightClickRow(list, 0);
            }
        }
        // The title belongs to row 63, where the drag left the setlist, although the menu was
        // opened on row 0.
        EXPECT_EQ(page.Txf_SsSetTtl->text(), "Setlist.64");
        Poll();
    }
}

}  // namespace
