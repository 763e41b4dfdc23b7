/*
 * Presses the routing buttons of the preset page and checks both the picture and the stored bytes.
 * PutRouting and Show write the records directly, so a load has to follow, through ChoosePreset or
 * main.ChangePstOdr. Shown() then turns the canvases back into names, and Differences() compares
 * the whole image with an expected one, so a stray write elsewhere is caught too. Items that the
 * four global bytes hide are missing from the picture but stay in the record.
 */
#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/Records.h"
#include "support/EditorTest.h"
#include "support/Image.h"
#include "support/RoutingNotation.h"

namespace {

using namespace Module1;
using testing::IsEmpty;

constexpr int kRecordSize = 192;
constexpr std::size_t kGlobalBlockFromEnd = 128;  // the global block, then the service block
// Lanes are written upper / lower, one token per column: a dot is a blank, - a dash, and + after a
// loop its carry-over.
const char* const kFactory = "IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . OR";

// What the frame shows: each cell by its picture's name, each connector by its number, and the
// captions of the buttons that can be pressed.
struct Frame {
    // Twelve names per lane. The prefix n is a plain cell, c the selected one, and a leading s
    // marks carry-over, as in scL05.
    std::string upper, lower;
    // Eleven digits per lane, one for the connector after each column but the last.
    std::string upperGaps, lowerGaps;
    std::string enabled;

    bool operator==(const Frame&) const = default;
};

void PrintTo(const Frame& frame, std::ostream* out) {
    *out << "\n  " << frame.upper << "\n  " << frame.lower << "\n  " << frame.upperGaps << " / "
         << frame.lowerGaps << "\n  " << frame.enabled;
}

// The preset page of the real window after start-up, with the unit connected.
class RoutingFrame : public EditorTest {
protected:
    RoutingFrame() {
        ShowWorkingWindow();
        Poll();
        // Emptying the log after the poll lets a test claim that nothing it did sent a message to
        // the unit.
        unit.ClearLog();
        const char* const items[] = {"IN",  "L01", "L02", "L03", "L04", "L05",  "L06", "L07",
                                     "L08", "L09", "L10", "OL",  "OR",  "Dash", "Bnk"};
        const std::pair<const std::vector<const QPixmap*>*, const char*> families[] = {
            {&page.SelPic_LpN, "n"},
            {&page.SelPic_LpC, "c"},
            {&page.SelPic_LpSN, "sn"},
            {&page.SelPic_LpSC, "sc"}};
        for (const auto& [pictures, prefix] : families) {
            for (int i = 0; i < 15; ++i) names[(*pictures)[i]] = prefix + std::string(items[i]);
        }
        for (int i = 0; i < 6; ++i) names[page.SelPic_SgN[i]] = std::to_string(i + 1);
    }

    // Sets global bytes 18 to 21.
    static void Show(int outR, int loop6, int loop8, int loop10) {
        // Writes the bytes only; the shown preset follows at its next load. The 7 that
        // SomeItemsShown passes for loop 8 counts as shown, just as 1 does.
        DataGlb[GlobalBlock::kOutRightShown] = static_cast<std::uint8_t>(outR);
        DataGlb[GlobalBlock::kLoop6Shown] = static_cast<std::uint8_t>(loop6);
        DataGlb[GlobalBlock::kLoop8Shown] = static_cast<std::uint8_t>(loop8);
        DataGlb[GlobalBlock::kLoop10Shown] = static_cast<std::uint8_t>(loop10);
    }

    static void PutRouting(int preset, const std::string& lanes) {
        std::ranges::copy(notation::Bytes(lanes), DataPst[preset].begin() + PresetRecord::kLane0);
    }

    static std::string Routing(int preset) {
        Routing::Bytes bytes{};
        std::copy_n(DataPst[preset].begin() + PresetRecord::kLane0, bytes.size(), bytes.begin());
        return notation::Text(bytes);
    }

    // The image as it was taken, with the lanes of one preset as given.
    static ByteVector WithRouting(ByteVector image, int preset, const std::string& lanes) {
        std::ranges::copy(notation::Bytes(lanes),
                          image.begin() + preset * kRecordSize + PresetRecord::kLane0);
        return image;
    }

    // Where the image differs from `expected`, as the first few places.
    static std::vector<std::string> Differences(const ByteVector& expected) {
        // Lists up to eight differing bytes, so that a failure stays readable. Image byte 200 is
        // named preset 1 byte 8, as 200 = 192 + 8; bytes after the 801 presets go by their plain
        // index. The expected image must be at least as long as the real one.
        const ByteVector image = ImageSnapshot();
        std::vector<std::string> places;
        for (std::size_t at = 0; at < image.size() && places.size() < 8; ++at) {
            if (image[at] == expected[at]) continue;
            places.push_back(at < 801 * kRecordSize ? "preset " + std::to_string(at / kRecordSize) +
                                                          " byte " + std::to_string(at % kRecordSize)
                                                    : "image byte " + std::to_string(at));
        }
        return places;
    }

    // The click loads the preset, which can itself rewrite the lanes, so a snapshot that is to
    // isolate later edits is taken after this call.
    void ChoosePreset(int preset) {
        user::ClickCell(page.Lbx_PstPst, preset);
        unit.ClearLog();
    }

    void ClickCell(int lane, int column) {
        user::Click(lane == 0 ? page.Cv_Lp0[column] : page.Cv_Lp1[column]);
    }

    Frame Shown() const {
        Frame frame;
        for (int column = 0; column < 12; ++column) {
            frame.upper += (column ? " " : "") + Name(page.SelCv_LpHi[column]);
            frame.lower += (column ? " " : "") + Name(page.SelCv_LpLo[column]);
        }
        for (int gap = 0; gap < 11; ++gap) {
            frame.upperGaps += Name(page.SelCv_SgHi[gap]);
            frame.lowerGaps += Name(page.SelCv_SgLo[gap]);
        }
        for (const ui::PushButton* const button : page.SelBtn_PstOrder)
            if (button->isEnabled()) frame.enabled += button->text().toStdString() + " ";
        frame.enabled += page.Btn_PstRtDefault->isEnabled() ? "DEFAULT" : "";
        return frame;
    }

    // Finds the picture by its address, not by its pixels. A backdrop that is in none of the lists
    // gives ?, which no expected frame contains.
    std::string Name(const ui::Canvas* canvas) const {
        const auto found = names.find(canvas->Backdrop());
        return found == names.end() ? "?" : found->second;
    }

    Ctn_Pst& page = *main.Ctn_Pst1;
    std::map<const QPixmap*, std::string> names;
};

// Nine items are shown, so eight connectors are drawn as 1 and the gaps after them as 6. Loop 1 is
// selected, and with IN beside it LEFT is off.
const Frame kNewEdit{"nIN cL01 nL02 nL03 nL04 nL05 nL07 nL09 nOL nBnk nBnk nBnk",
                     "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk", "11111111666",
                     "66666666666", "RIGHT SPRIT CARRY-OVER DEFAULT"};
// A 2 above a 3 marks the gap where the lower lane branches off; here it is gap 10, just before OR
// in column 11.
const Frame kAllShown{"nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10 nOL",
                      "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nOR", "11111111112",
                      "66666666663", "RIGHT SPRIT CARRY-OVER DEFAULT"};

// The factory image hides OR and loops 6, 8 and 10; the record keeps them where they belong.
TEST_F(RoutingFrame, ANewEdit) {
    const ByteVector factory = ImageSnapshot();
    EXPECT_EQ(Shown(), kNewEdit);
    EXPECT_EQ(Routing(0), notation::Canonical(kFactory));

    // The steps build on each other. A hidden loop travels with the shown loop before it: moving
    // loop 5 left takes loop 6 along, giving 3 5 6 4, and loop 9 takes loop 10 down. The click on
    // a dash leaves loop 5 selected, so UP stays off.
    const struct {
        int lane, column;  // clicked first, or -1
        ui::PushButton* button;
        Frame frame;
        const char* record;
    } steps[] = {
        {0,
         5,
         page.Btn_PstRtLeft,
         {"nIN nL01 nL02 nL03 cL05 nL04 nL07 nL09 nOL nBnk nBnk nBnk",
          "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk", "11111111666", "66666666666",
          "LEFT RIGHT SPRIT CARRY-OVER DEFAULT"},
         "IN 1 2 3 5 6 4 7 8 9 10 OL / . . . . . . . . . . . OR"},
        {-1,
         -1,
         page.Btn_PstRtSplit,
         {"nIN nL01 nL02 nL03 cL05 nL04 nL07 nL09 nOL nBnk nBnk nBnk",
          "nBnk nBnk nBnk nBnk nDash nDash nDash nDash nBnk nBnk nBnk nBnk", "11121111666", "66631111666",
          "LEFT RIGHT DOWN SPRIT CARRY-OVER DEFAULT"},
         "IN 1 2 3 5 6 4 7 8 9 10 OL / . . . . - - - - - - - OR"},
        {-1,
         -1,
         page.Btn_PstRtCarry,
         {"nIN nL01 nL02 nL03 scL05 nL04 nL07 nL09 nOL nBnk nBnk nBnk",
          "nBnk nBnk nBnk nBnk nDash nDash nDash nDash nBnk nBnk nBnk nBnk", "11121111666", "66631111666",
          "LEFT RIGHT DOWN SPRIT CARRY-OVER DEFAULT"},
         "IN 1 2 3 5+ 6 4 7 8 9 10 OL / . . . . - - - - - - - OR"},
        {1,
         6,
         page.Btn_PstRtUp,  // the dash is not selected: UP stays off
         {"nIN nL01 nL02 nL03 scL05 nL04 nL07 nL09 nOL nBnk nBnk nBnk",
          "nBnk nBnk nBnk nBnk nDash nDash nDash nDash nBnk nBnk nBnk nBnk", "11121111666", "66631111666",
          "LEFT RIGHT DOWN SPRIT CARRY-OVER DEFAULT"},
         "IN 1 2 3 5+ 6 4 7 8 9 10 OL / . . . . - - - - - - - OR"},
        {0,
         7,
         page.Btn_PstRtDown,
         {"nIN nL01 nL02 nL03 snL05 nL04 nL07 nOL nBnk nBnk nBnk nBnk",
          "nBnk nBnk nBnk nBnk cL09 nDash nDash nBnk nBnk nBnk nBnk nBnk", "11121116666", "66631116666",
          "UP CARRY-OVER DEFAULT"},
         "IN 1 2 3 5+ 6 4 7 8 OL / . . . . 9 10 - - - OR"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.record);
        if (step.lane >= 0) ClickCell(step.lane, step.column);
        user::Click(step.button);
        EXPECT_EQ(Shown(), step.frame);
        EXPECT_THAT(Differences(WithRouting(factory, 0, step.record)), IsEmpty());
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(RoutingFrame, AllItemsShown) {
    Show(1, 1, 1, 1);
    main.ChangePstOdr();
    const ByteVector image = ImageSnapshot();
    EXPECT_EQ(Shown(), kAllShown);

    // Each step starts from the last. UP does not simply undo DOWN: loop 9 goes down from behind
    // loop 8 into column 8 of the lower lane, and comes back into column 8 of the upper lane, in
    // front of loop 8. The second SPRIT removes the dashes, and RIGHT then restores the factory
    // order.
    const struct {
        int lane, column;  // clicked first, or -1
        ui::PushButton* button;
        const char* routing;
        const char* enabled;
    } steps[] = {
        {0, 10, page.Btn_PstRtLeft, "IN 1 2 3 4 5 6 7 8 10 9 OL / . . . . . . . . . . . OR",
         "LEFT RIGHT SPRIT CARRY-OVER DEFAULT"},
        {-1, -1, page.Btn_PstRtRight, kFactory, "LEFT SPRIT CARRY-OVER DEFAULT"},
        {0, 8, page.Btn_PstRtSplit, "IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . - - - OR",
         "LEFT RIGHT DOWN SPRIT CARRY-OVER DEFAULT"},
        {0, 9, page.Btn_PstRtDown, "IN 1 2 3 4 5 6 7 8 10 OL / . . . . . . . . 9 - OR",
         "UP CARRY-OVER DEFAULT"},
        {-1, -1, page.Btn_PstRtUp, "IN 1 2 3 4 5 6 7 9 8 10 OL / . . . . . . . . - - - OR",
         "LEFT RIGHT DOWN SPRIT CARRY-OVER DEFAULT"},
        {-1, -1, page.Btn_PstRtSplit, "IN 1 2 3 4 5 6 7 9 8 10 OL / . . . . . . . . . . . OR",
         "LEFT RIGHT SPRIT CARRY-OVER DEFAULT"},
        {-1, -1, page.Btn_PstRtRight, kFactory, "LEFT RIGHT SPRIT CARRY-OVER DEFAULT"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.routing);
        if (step.lane >= 0) ClickCell(step.lane, step.column);
        user::Click(step.button);
        EXPECT_EQ(Routing(0), notation::Canonical(step.routing));
        EXPECT_EQ(Shown().enabled, step.enabled);
        EXPECT_THAT(Differences(WithRouting(image, 0, step.routing)), IsEmpty());
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(RoutingFrame, SomeItemsShown) {
    // Hiding loop 6 above and loop 10 below shortens both lanes by one column, so OL and OR still
    // line up: in column 8 of the record and column 7 of the picture.
    Show(1, 0, 7, 0);
    PutRouting(4, "IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR");
    ChoosePreset(4);
    const ByteVector image = ImageSnapshot();
    EXPECT_EQ(Routing(4), notation::Canonical("IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR"));
    EXPECT_EQ(Shown(), (Frame{"nIN cL01 nL02 nL03 nL04 nL05 nL07 nOL nBnk nBnk nBnk nBnk",
                              "nBnk nBnk nBnk nBnk nBnk nL08 nL09 nOR nBnk nBnk nBnk nBnk", "11112116666",
                              "66663116666", "RIGHT SPRIT CARRY-OVER DEFAULT"}));

    ClickCell(1, 6);
    EXPECT_EQ(Shown().lower, "nBnk nBnk nBnk nBnk nBnk nL08 cL09 nOR nBnk nBnk nBnk nBnk");
    EXPECT_EQ(Shown().upper, "nIN nL01 nL02 nL03 nL04 nL05 nL07 nOL nBnk nBnk nBnk nBnk");
    user::Click(page.Btn_PstRtUp);
    EXPECT_EQ(Shown(), (Frame{"nIN nL01 nL02 nL03 nL04 nL05 cL09 nL07 nOL nBnk nBnk nBnk",
                              "nBnk nBnk nBnk nBnk nBnk nL08 nDash nDash nOR nBnk nBnk nBnk", "11112111666",
                              "66663111666", "LEFT RIGHT DOWN CARRY-OVER DEFAULT"}));
    // Loop 10 goes back after loop 9, into the upper lane, and the lower lane runs through.
    EXPECT_THAT(Differences(WithRouting(image, 4, "IN 1 2 3 4 5 6 9 10 7 OL / . . . . . 8 - - - - OR")),
                IsEmpty());
    EXPECT_THAT(unit.log, IsEmpty());
}

// DEFAULT resets the 64 bytes from 40 to 103: the lanes at 56 to 87 get the factory order, and the
// 16 bytes on either side get 31. Those sides are filled with other values first to show that they
// are reset too; the rest of the preset must stay.
TEST_F(RoutingFrame, DefaultResetsTheRoutingBytesOnly) {
    std::fill_n(DataPst[7].begin() + 40, 16, 0x41);
    PutRouting(7, "IN 1 2+ 3 4 5 - - - OL / . . . . 6 7+ 8 9 10 OR");
    std::fill_n(DataPst[7].begin() + 88, 16, 0x42);
    ChoosePreset(7);
    ClickCell(0, 2);
    ByteVector expected = ImageSnapshot();
    std::fill_n(expected.begin() + 7 * kRecordSize + 40, 64, 31);
    expected = WithRouting(expected, 7, kFactory);

    user::Click(page.Btn_PstRtDefault);
    EXPECT_THAT(Differences(expected), IsEmpty());
    // The selection is back on loop 1, though loop 2 had been clicked.
    EXPECT_EQ(Shown(), kNewEdit);
    EXPECT_THAT(unit.log, IsEmpty());
}

// The spoiled lanes have a dash above a blank in column 2, which normal form removes. Both presets
// get them, but only preset 3 is opened, so preset 9 must keep its bytes.
TEST_F(RoutingFrame, APresetIsStoredInNormalFormWhenItIsShown) {
    const char* const spoiled = "IN 1 - 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . . OR";
    PutRouting(3, spoiled);
    PutRouting(9, spoiled);
    const ByteVector image = ImageSnapshot();
    ChoosePreset(3);
    EXPECT_EQ(Shown(), kNewEdit);
    EXPECT_THAT(Differences(WithRouting(image, 3, kFactory)), IsEmpty());
}

// The global page's four rows redraw the shown preset at once and store it; the others wait.
TEST_F(RoutingFrame, TheGlobalSettingsReloadTheShownPreset) {
    Ctn_Glb& global = *main.Ctn_Glb1;
    const char* const spoiled = "IN 1 - 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . . OR";
    PutRouting(9, spoiled);
    ChoosePreset(2);
    // The settings add up from step to step, as each row switches on one more item: row 3 loop 6,
    // row 2 OR, row 4 loop 8 and row 5 loop 10.
    const struct {
        int row;
        Frame frame;
    } steps[] = {
        {3,
         {"nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL09 nOL nBnk nBnk",
          "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk", "11111111166", "66666666666",
          "RIGHT SPRIT CARRY-OVER DEFAULT"}},
        {2,
         {"nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL09 nOL nBnk nBnk",
          "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nOR nBnk nBnk", "11111111266", "66666666366",
          "RIGHT SPRIT CARRY-OVER DEFAULT"}},
        {4,
         {"nIN cL01 nL02 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nOL nBnk",
          "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nOR nBnk", "11111111126", "66666666636",
          "RIGHT SPRIT CARRY-OVER DEFAULT"}},
        // With nothing left out, the load shows the lanes as they came; only the record is tidied.
        {5,
         {"nIN cL01 nDash nL02 nL03 nL04 nL05 nL06 nL07 nL08 nL09 nL10",
          "nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk", "11111111111", "66666666666",
          "SPRIT CARRY-OVER DEFAULT"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.row);
        user::Click(main.Btn_MainPst);
        // Moves the selection away from loop 1, so that cL01 in the expected frame proves the
        // reload.
        ClickCell(0, 4);
        // Needed in each round, since the reload of the round before has stored the lanes in
        // normal form.
        PutRouting(2, spoiled);
        const ByteVector image = ImageSnapshot();
        user::Click(main.Btn_MainGlb);
        user::ClickCell(global.Lbx_GlbAud, step.row);
        user::Choose(global.Dcb_GlbAud, 1);
        EXPECT_EQ(Shown(), step.frame);
        ByteVector expected = WithRouting(image, 2, kFactory);
        // Rows 2 to 5 match global bytes 18 to 21, so row 4 is byte 18 + 4 - 2 = 20, counted from
        // the start of the global block.
        expected[expected.size() - kGlobalBlockFromEnd + GlobalBlock::kOutRightShown + step.row - 2] = 1;
        EXPECT_THAT(Differences(expected), IsEmpty());
        EXPECT_EQ(Routing(9), notation::Canonical(spoiled));
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

// Loop 5 is selected with a dash on its right, and loops 6 to 10 already fill the lower lane,
// which leaves RIGHT, UP and SPRIT off.
TEST_F(RoutingFrame, RefusedAndIgnoredPressesChangeNothing) {
    Show(1, 1, 1, 1);
    PutRouting(0, "IN 1 2 3 4 5 - - - OL / . . . . 6 7 8 9 10 OR");
    main.ChangePstOdr();
    ClickCell(0, 5);
    const ByteVector image = ImageSnapshot();
    const Frame frame = Shown();
    // Ends the test if the set-up is wrong, as the presses below are refusals only in this state.
    ASSERT_EQ(frame.enabled, "LEFT DOWN CARRY-OVER DEFAULT");
    const auto expectNothing = [&](const char* what) {
        EXPECT_EQ(Shown(), frame) << what;
        EXPECT_THAT(Differences(image), IsEmpty()) << what;
    };

    const struct {
        int lane, column;
        const char* what;
    } cells[] = {{0, 0, "IN"},      {0, 9, "OL"},           {1, 9, "OR"},          {0, 7, "a dash"},
                 {1, 2, "a blank"}, {0, 10, "right of OL"}, {1, 11, "right of OL"}};
    for (const auto& cell : cells) {
        ClickCell(cell.lane, cell.column);
        expectNothing(cell.what);
    }
    // A click on a connector does nothing either.
    user::Click(page.Cv_Sg0[3]);
    expectNothing("a connector");

    // A disabled button takes no click, and its handler refuses.
    user::Click(page.Btn_PstRtRight);
    expectNothing("RIGHT clicked");
    page.Btn_PstRtUp_Action();
    expectNothing("UP with its flag off");
    // Each handler keeps its own rules.
    page.RoutingOrder.EnBtnOrder.fill(1);
    page.Btn_PstRtRight_Action();
    page.Btn_PstRtUp_Action();
    page.Btn_PstRtSplit_Action();
    EXPECT_THAT(Differences(image), IsEmpty());
    EXPECT_EQ(Shown(), frame);
    EXPECT_THAT(unit.log, IsEmpty());
}

// Whatever the lanes hold, no press may lose or double an item, write outside the lanes or send
// anything. The fixed seed makes the noise the same in each run.
TEST_F(RoutingFrame, HostileBytesOpenShowAndTakePresses) {
    std::minstd_rand noise(7);
    Routing::Bytes scrambled{}, codes{};
    for (auto& byte : scrambled) byte = static_cast<std::uint8_t>(noise() >> 8);
    // Codes 0 to 15 fill the upper lane and 17 to 32 the lower; 16 is left out.
    for (int i = 0; i < 32; ++i) codes[i] = static_cast<std::uint8_t>(i <= 15 ? i : i + 1);
    Routing::Bytes zeros{}, ones{};
    ones.fill(255);
    const struct {
        const char* name;
        Routing::Bytes lanes;
        const char* upper;  // what shows after opening, or nullptr
        const char* enabled;
    } cases[] = {
        {"noise", scrambled, nullptr, nullptr},
        {"all 0", zeros, "nIN cBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk", "DEFAULT"},
        {"all 255", ones, "nBnk cBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk nBnk",
         "SPRIT CARRY-OVER DEFAULT"},
        {"codes 0 to 32", codes, nullptr, nullptr},
    };
    int preset = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A view of the live record, so each later read sees the lanes as the presses left them.
        // The cases use presets 7 to 10, one each.
        const auto record = std::span(DataPst[++preset]);
        std::ranges::copy(c.lanes, record.begin() + PresetRecord::kLane0);
        // Counted before the load, so that tidying has to keep the items as well.
        const auto items = notation::ItemCounts(c.lanes);
        ChoosePreset(preset);
        if (c.upper) {
            EXPECT_EQ(Shown().upper, c.upper);
            EXPECT_EQ(Shown().enabled, c.enabled);
        }
        const ByteVector image = ImageSnapshot();
        for (int lane = 0; lane < 2; ++lane) {
            for (int column = 0; column < 12; ++column) {
                ClickCell(lane, column);
                // First the real buttons, where a disabled one takes no click; then each handler
                // is called directly with the flags raised, which leaves only its own checks.
                for (ui::PushButton* const button : page.SelBtn_PstOrder) user::Click(button);
                page.RoutingOrder.EnBtnOrder.fill(1);
                page.Btn_PstRtLeft_Action();
                page.Btn_PstRtRight_Action();
                page.Btn_PstRtUp_Action();
                page.Btn_PstRtDown_Action();
                page.Btn_PstRtSplit_Action();
                page.Btn_PstRtCarry_Action();
                EXPECT_EQ(notation::ItemCounts(record.subspan(PresetRecord::kLane0, 32)), items);
            }
        }
        // The lanes are copied from the live record, so only changes outside them count as
        // differences.
        ByteVector expected = image;
        std::copy_n(record.begin() + PresetRecord::kLane0, 32,
                    expected.begin() + preset * kRecordSize + PresetRecord::kLane0);
        EXPECT_THAT(Differences(expected), IsEmpty());
        // Lanes of all 0 or all 255 must come through the load and the presses unchanged.
        if (c.upper) {
            EXPECT_EQ(Routing(preset), notation::Text(c.lanes));
        }
    }
    EXPECT_THAT(unit.log, IsEmpty());
}

}  // namespace
