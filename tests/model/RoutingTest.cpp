/*
 * Pins Routing down with worked examples, written as two lanes of text and compared through
 * Canonical. Reload takes a record into the work copy PresetOrderBf2, removes what is not shown
 * and selects lane 0, column 1; OrderMouseClick moves the selection, which sets the button flags,
 * and Press changes the work copy and the record that Stored returns. The tests follow that path:
 * arrangement and search first, then loading, pictures, selection, moves and flags, and at the end
 * records that the editor itself would not leave behind.
 */
#include "model/Routing.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <tuple>

#include "support/RoutingNotation.h"

namespace {

using notation::Canonical;
using notation::Text;
using Button = Routing::Button;

constexpr Routing::Shown kAllShown{true, true, true, true};

// Starts from everything shown, so that a case names only what it hides.
Routing::Shown Hiding(std::initializer_list<Routing::Item> items) {
    Routing::Shown shown = kAllShown;
    for (const auto item : items) shown[item] = false;
    return shown;
}

Routing Loaded(const std::string& record, Routing::Shown shown = kAllShown) {
    Routing routing;
    routing.Reload(notation::Bytes(record), shown);
    return routing;
}

// Writes the lanes straight into the work copy without a Reload, so nothing has been hidden or
// selected. This suits tests of single steps such as OrderArrange or PushRight.
Routing WorkCopy(const std::string& lanes) {
    Routing routing;
    routing.PresetOrderBf2 = notation::Lanes(lanes);
    return routing;
}

// A load that cannot put its hidden items back has no stored record, which reads as "nothing"
// here.
std::string Stored(const Routing& routing) {
    return routing.Stored() ? Text(*routing.Stored()) : "nothing";
}

// Everything a press may change.
auto State(const Routing& r) {
    return std::tuple(r.PresetOrderBf2, r.LoopRow, r.LoopClm, r.EnBtnOrder, r.ArrayLoop, r.ArrayLine,
                      r.Stored());
}

// One digit per button in the order LEFT, RIGHT, UP, DOWN, SPRIT, CARRY-OVER: "010011" means
// RIGHT, SPRIT and CARRY-OVER.
std::string Enabled(const Routing& routing) {
    std::string flags;
    for (const int flag : routing.EnBtnOrder) flags += flag ? '1' : '0';
    return flags;
}

// The upper lane stands before the slash and the lower lane after it, one word per column from
// column 0. A number is a loop, "+" adds the mark (code + 16), "-" is a dash (30), "." a blank
// (31) and "#n" the bare code n. Blanks at the end of a lane may be left out.
const char* const kFactory = "IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . OR";
// The lower lane begins in column 5, so columns 1 to 4 are the single-lane part and 5 to 7 the
// two-lane stretch. Where one lane is shorter, as in the next two routings, dashes fill it up to
// OL.
const char* const kBranch = "IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR";
const char* const kShortUpper = "IN 1 2 3 4 5 - - - OL / . . . . 6 7 8 9 10 OR";
const char* const kDashedLower = "IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . - - - - - - OR";

// Normalisation

TEST(RoutingArrange, Examples) {
    // In the single-lane part a column with a dash is taken out of both lanes. In the two-lane
    // stretch loops move left and dashes right within each lane, and a column goes only if both
    // lanes have a dash there. So upper "- 3" over lower "- 4" becomes "3 -" over "4 -", and the
    // second column disappears; "- 3" over "4 5" keeps its dash, because loop 5 stands below it.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {kFactory, kFactory},
        {"IN 1 - 2 3 OL / . . . . . OR", "IN 1 2 3 OL / . . . . OR"},
        {"IN - - 1 OL / . . . . OR", "IN 1 OL / . . OR"},
        {"IN 1 - OL / . . . OR", "IN 1 OL / . . OR"},
        {"IN 1 - 2 OL / . . . . .", "IN 1 2 OL / . . . ."},
        {"IN 1+ - 2 OL / . . . . OR", "IN 1+ 2 OL / . . . OR"},
        {"IN 1 2 - 3 OL / . . . 4 5 OR", "IN 1 2 3 - OL / . . . 4 5 OR"},
        {"IN 1 2 - 3 OL / . . . - 4 OR", "IN 1 2 3 OL / . . . 4 OR"},
        {"IN 1 2 - - OL / . . . - - OR", "IN 1 2 OL / . . . OR"},
        {"IN 1 - - OL / . - - 5 OR", "IN 1 OL / . 5 OR"},
        {"IN 1 2 3 4 OL / . . 5 - . OR", "IN 1 2 3 4 OL / . . 5 . - OR"},
        {"IN 1 2 OL / . - - OR", "IN 1 2 OL / . - - OR"},
        {"IN 1 - OL / . . 2 OR", "IN 1 - OL / . . 2 OR"},
        {"IN 1 - OL / . . - OR", "IN 1 OL / . . OR"},
        {"IN - 1 2 - 3 OL / . . . 4 5 - OR", "IN 1 2 3 OL / . . 4 5 OR"},
        {"IN - - OL / . - . OR", "IN - OL / . . OR"},
        // Without OL nothing is a stretch.
        {"IN 1 - 2 / . - . 3", "IN 1 - 2 / . - . 3"},
        {"IN 1 - 2 OL+ / . . . . OR", "IN 1 2 OL+ / . . . OR"},
    };
    for (const auto& c : cases) {
        Routing routing = WorkCopy(c.before);
        routing.OrderArrange();
        EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical(c.after)) << c.before;
    }
}

TEST(RoutingArrange, RemovedColumnsLeaveBlanksInColumn21) {
    Routing routing = WorkCopy("IN - 1 OL / . . . OR");
    // The work copy has columns 0 to 21. Taking out column 1 moves everything right of it one
    // place left, so 7 and 8 arrive in column 20 and column 21 is left blank.
    routing.PresetOrderBf2[0][21] = 7;
    routing.PresetOrderBf2[1][21] = 8;
    routing.OrderArrange();
    Routing expected = WorkCopy("IN 1 OL / . . OR");
    expected.PresetOrderBf2[0][20] = 7;
    expected.PresetOrderBf2[1][20] = 8;
    EXPECT_EQ(Text(routing.PresetOrderBf2), Text(expected.PresetOrderBf2));
}

TEST(RoutingArrange, OneCallLeavesADashThatTheNextRemoves) {
    // The first call turns lower "- ." into ". -" and removes column 2, which is now dashed in
    // both lanes. The dash left in column 1 has a blank below it, so it is a single-lane dash only
    // for the second call.
    Routing routing = WorkCopy("IN - - OL / . - . OR");
    routing.OrderArrange();
    routing.OrderArrange();
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN OL / . OR"));
}

TEST(RoutingArrange, LeavesTheSearchAtOl) {
    Routing routing = WorkCopy("IN 1 - 2 OL / . . . . OR");
    routing.OrderArrange();
    // OL stood in column 4 and moved to 3 with the removed dash; the search result must name the
    // new place.
    EXPECT_EQ(std::pair(routing.SearchRow, routing.SearchClm), std::pair(0, 3));
}

// Column 0 stays, and no dash goes past OL, whatever the record holds.
TEST(RoutingArrange, OutsideShapes) {
    // Even where the lower lane begins in column 0, that column stays. In the second case columns
    // 1 and 2 become "1 -" over ". -"; column 2 goes and both dashes in column 0 remain.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        // The lower lane begins in column 0: the stretches are scanned from column 1.
        {"IN - 1 OL / - 2 . OR", "IN 1 - OL / - 2 . OR"},
        {"- - 1 OL / - - . OR", "- 1 OL / - . OR"},
        // A marked OL stops the single-lane dashes as OL does.
        {"IN 1 - OL+ / . . . .", "IN 1 OL+ / . . ."},
        {"IN - - OL+ 3 / . . . . .", "IN OL+ 3 / . . ."},
        // OL in the lower lane.
        {"IN 1 - 2 / . . - OL", "IN 1 2 / . . OL"},
    };
    for (const auto& c : cases) {
        Routing routing = WorkCopy(c.before);
        routing.OrderArrange();
        EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical(c.after)) << c.before;
    }
}

// Search and column primitives

TEST(RoutingPrimitives, OrderSearch) {
    // A code finds itself or itself plus 16, so 3 finds 3+ and 11 finds OL+. Lane 0 is searched
    // before lane 1, each from the left: with a 2 in both lanes the upper one wins. Without a hit
    // the result is column 0 of lane 0, so only the return value tells this from a real find
    // there.
    const struct {
        const char* lanes;
        int v;
        bool found;
        int row, column;
    } cases[] = {
        {"IN 1 2 OL / . . . . 3+ OR", 3, true, 1, 4},
        {"IN 1 2 OL / . . . .", 12, false, 0, 0},
        {"IN 1 2 OL / . . 2 OR", 2, true, 0, 2},
        {"IN 2 1 2 OL / . . . . OR", 2, true, 0, 1},
        {"IN 1 2 OL / . . . OR", 0, true, 0, 0},
        {"IN 1 2 OL+ / . . . OR", 11, true, 0, 3},
        // A marked code matches itself only.
        {"IN #36 4+ OL / . . . OR", 20, true, 0, 2},
        {"IN #36 OL / . . OR", 20, false, 0, 0},
    };
    for (const auto& c : cases) {
        Routing routing = WorkCopy(c.lanes);
        EXPECT_EQ(routing.OrderSearch(c.v), c.found) << c.lanes << " for " << c.v;
        EXPECT_EQ(std::pair(routing.SearchRow, routing.SearchClm), std::pair(c.row, c.column)) << c.lanes;
    }
}

TEST(RoutingPrimitives, SearchSplit) {
    // The split is the last column before the lower lane begins: 4 for a branch that starts in
    // column 5, 10 if OR in column 11 is the first thing below. An empty lower lane gives the
    // column of OL itself, and a lower lane that begins in column 0 gives -1.
    const struct {
        const char* lanes;
        int split;
    } cases[] = {
        {kFactory, 10},         {"IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . .", 11},
        {kBranch, 4},           {"IN 1 OL / 2 . OR", -1},
        {"IN 1 2 / . . OR", 0},  // no OL: column 0 stands for it
    };
    for (const auto& c : cases) {
        Routing routing = WorkCopy(c.lanes);
        EXPECT_EQ(routing.SearchSplit(), c.split) << c.lanes;
    }
}

TEST(RoutingPrimitives, PushRightThenLeftRestoresUnlessColumn21WasFull) {
    Routing routing = WorkCopy(kBranch);
    // The push opens a blank column 3 in both lanes, and everything from there on goes one place
    // right.
    routing.PushRight(3);
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN 1 2 . 3 4 5 6 7 OL / . . . . . . 8 9 10 OR"));
    routing.PushLeft(3);
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical(kBranch));

    routing = WorkCopy("IN 1 OL / . . OR");
    routing.PresetOrderBf2[0][21] = 5;
    routing.PresetOrderBf2[1][21] = 6;
    EXPECT_TRUE(routing.OrderSearch(5));
    EXPECT_EQ(std::pair(routing.SearchRow, routing.SearchClm), std::pair(0, 21));
    // Column 21 is the last, so its 5 and 6 fall out and no PushLeft can bring them back.
    routing.PushRight(1);
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN . 1 OL / . . . OR"));
    // At the last column there is nothing to draw in from the right; only a blank enters.
    routing.PushLeft(21);
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN . 1 OL / . . . OR"));
}

// Load and write-back

TEST(RoutingLoad, HidesAndPutsBack) {
    // The work copy shows the record without the hidden items, while the stored record has them
    // again. They do not return to their old places: loop 6 goes behind loop 5, 8 behind 7, 10
    // behind 9 and OR under OL, all without a mark. With loop 6 hidden and loop 5 in the lower
    // lane, lower "5 - - -" is therefore stored as "5 6 - -". If the other lane has a loop in the
    // column of the hidden one, a dash takes its place.
    const struct {
        const char* name;
        const char* record;
        Routing::Shown shown;
        const char* workCopy;
        const char* stored;
    } cases[] = {
        {"all shown", kFactory, kAllShown, kFactory, kFactory},
        {"OR hidden", kFactory, Hiding({Routing::kOr}), "IN 1 2 3 4 5 6 7 8 9 10 OL", kFactory},
        {"loop 6 hidden", kFactory, Hiding({Routing::kLoop6}),
         "IN 1 2 3 4 5 7 8 9 10 OL / . . . . . . . . . . OR", kFactory},
        {"four hidden", kFactory, Hiding({Routing::kOr, Routing::kLoop6, Routing::kLoop8, Routing::kLoop10}),
         "IN 1 2 3 4 5 7 9 OL", kFactory},
        {"loop 6 goes back after loop 5", "IN 1 2 6 3 4 5 7 8 9 10 OL / . . . . . . . . . . . OR",
         Hiding({Routing::kLoop6}), "IN 1 2 3 4 5 7 8 9 10 OL / . . . . . . . . . . OR", kFactory},
        {"loop 6 loses its mark", "IN 1 2 3 4 5 6+ 7 8 9 10 OL / . . . . . . . . . . . OR",
         Hiding({Routing::kLoop6}), "IN 1 2 3 4 5 7 8 9 10 OL / . . . . . . . . . . OR", kFactory},
        {"loop 6 follows loop 5 into the lower lane", "IN 1 2 3 4 6 7 8 9 10 OL / . . . . . 5 - - - - OR",
         Hiding({Routing::kLoop6}), "IN 1 2 3 4 7 8 9 10 OL / . . . . . 5 - - - OR",
         "IN 1 2 3 4 7 8 9 10 OL / . . . . . 5 6 - - OR"},
        {"loop 8 goes back after loop 7", "IN 1 2 3 4 5 6 8 7 9 10 OL / . . . . . . . . . . . OR",
         Hiding({Routing::kLoop8}), "IN 1 2 3 4 5 6 7 9 10 OL / . . . . . . . . . . OR", kFactory},
        {"loop 10 follows loop 9 in the lower lane", "IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR",
         Hiding({Routing::kLoop10}), "IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 - OR",
         "IN 1 2 3 4 5 6 7 OL / . . . . . 8 9 10 OR"},
        {"OR goes back as it was hidden", "IN 1 2 OL / . . . OR+", Hiding({Routing::kOr}), "IN 1 2 OL",
         "IN 1 2 OL / . . . OR"},
        {"shown as stored, stored normalised", "IN 1 - 2 OL / . . . . OR", kAllShown,
         "IN 1 - 2 OL / . . . . OR", "IN 1 2 OL / . . . OR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Routing routing = Loaded(c.record, c.shown);
        EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical(c.workCopy));
        EXPECT_EQ(Stored(routing), Canonical(c.stored));
        EXPECT_EQ(std::pair(routing.LoopRow, routing.LoopClm), std::pair(0, 1));
    }
}

// Visible, OR in column 11 is where the lower lane begins, so the split is 10. Hidden, the lower
// lane is empty and the column of OL counts.
TEST(RoutingLoad, TheSplitColumnFollowsOr) {
    Routing routing = Loaded(kFactory);
    EXPECT_EQ(routing.SearchSplit(), 10);
    routing = Loaded(kFactory, Hiding({Routing::kOr}));
    EXPECT_EQ(routing.SearchSplit(), 11);
}

// Display

struct Pictures {
    std::string cells[2];
    std::string gaps[2];
};

// Each cell as its index and a letter for its family (n, c, sn, sc); each gap as its index.
Pictures Shown(const Routing& routing) {
    // The order must follow the numbers that PictureFamily returns: plain, selected, marked,
    // marked and selected.
    static const char* const families[] = {"n", "c", "sn", "sc"};
    Pictures pictures;
    for (int lane = 0; lane < 2; ++lane) {
        for (int column = 0; column < Routing::kShownColumns; ++column)
            pictures.cells[lane] += std::string(column ? " " : "") +
                                    families[routing.PictureFamily(lane, column)] +
                                    std::to_string(routing.ArrayLoop[lane][column]);
        for (int gap = 0; gap < Routing::kGaps; ++gap)
            pictures.gaps[lane] += std::to_string(routing.ArrayLine[lane][gap]);
    }
    return pictures;
}

TEST(RoutingDisplay, PicturesFromTheCodes) {
    // Gap n lies between columns n and n + 1. In the gap after the split the upper lane has 1 and
    // the lower 2; other gaps within the routing have 0 and empty ones 5. For the branch from
    // column 5 that is gap 4, for the factory routing gap 10, just before OR. With OR hidden and
    // no branch there is no such gap. Cells right of OL get picture 14 whatever they hold, though
    // a marked code keeps its marked family.
    const struct {
        const char* name;
        const char* record;
        Routing::Shown shown;
        int lane, column;  // pressed, or -1
        Pictures pictures;
    } cases[] = {
        {"factory",
         kFactory,
         kAllShown,
         -1,
         -1,
         {{"n0 c1 n2 n3 n4 n5 n6 n7 n8 n9 n10 n11", "n14 n14 n14 n14 n14 n14 n14 n14 n14 n14 n14 n12"},
          {"00000000001", "55555555552"}}},
        {"OR hidden",
         kFactory,
         Hiding({Routing::kOr}),
         -1,
         -1,
         {{"n0 c1 n2 n3 n4 n5 n6 n7 n8 n9 n10 n11", "n14 n14 n14 n14 n14 n14 n14 n14 n14 n14 n14 n14"},
          {"00000000000", "55555555555"}}},
        {"a branch",
         kBranch,
         kAllShown,
         1,
         6,
         {{"n0 n1 n2 n3 n4 n5 n6 n7 n11 n14 n14 n14", "n14 n14 n14 n14 n14 n8 c9 n10 n12 n14 n14 n14"},
          {"00001000555", "55552000555"}}},
        {"marked loop 3",
         "IN 1 2 3+ 4 OL / . . . . . OR",
         kAllShown,
         -1,
         -1,
         {{"n0 c1 n2 sn3 n4 n11 n14 n14 n14 n14 n14 n14", "n14 n14 n14 n14 n14 n12 n14 n14 n14 n14 n14 n14"},
          {"00001555555", "55552555555"}}},
        {"marked loop 3 selected",
         "IN 1 2 3+ 4 OL / . . . . . OR",
         kAllShown,
         0,
         3,
         {{"n0 n1 n2 sc3 n4 n11 n14 n14 n14 n14 n14 n14", "n14 n14 n14 n14 n14 n12 n14 n14 n14 n14 n14 n14"},
          {"00001555555", "55552555555"}}},
        {"OL in column 9",
         "IN 1 2 3 4 5 6 7 8 OL 9 10 / . . . . . . . . . OR . .",
         kAllShown,
         -1,
         -1,
         {{"n0 c1 n2 n3 n4 n5 n6 n7 n8 n11 n14 n14", "n14 n14 n14 n14 n14 n14 n14 n14 n14 n12 n14 n14"},
          {"00000000155", "55555555255"}}},
        {"a branch that ends before OL, OR hidden",
         "IN 1 2 3 OL / . . 4 5 OR",
         Hiding({Routing::kOr}),
         -1,
         -1,
         {{"n0 c1 n2 n3 n11 n14 n14 n14 n14 n14 n14 n14", "n14 n14 n4 n5 n14 n14 n14 n14 n14 n14 n14 n14"},
          {"0100555555", "5200555555"}}},
        {"codes the editor never writes",
         "IN #13 #14 #15 #16 3+ #28 #29 #32 #255 OL / . . . . . . . . . . OR",
         kAllShown,
         -1,
         -1,
         {{"n0 c13 n14 n14 sn14 sn3 n14 n14 n14 n14 n11 n14",
           "n14 n14 n14 n14 n14 n14 n14 n14 n14 n14 n12 n14"},
          {"00000000015", "55555555525"}}},
        {"cells right of OL show Bnk",
         "IN 1 OL 2 3+ - / . . OR 4 5 6",
         kAllShown,
         -1,
         -1,
         {{"n0 c1 n11 n14 sn14 n14 n14 n14 n14 n14 n14 n14",
           "n14 n14 n12 n14 n14 n14 n14 n14 n14 n14 n14 n14"},
          {"01555555555", "52555555555"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Routing routing = Loaded(c.record, c.shown);
        // Without a press the selection of the reload remains, which is why most cases have "c1".
        if (c.lane >= 0) {
            EXPECT_TRUE(routing.OrderMouseClick(c.lane, c.column));
        }
        const Pictures pictures = Shown(routing);
        for (int lane = 0; lane < 2; ++lane) {
            EXPECT_EQ(pictures.cells[lane], c.pictures.cells[lane]) << "lane " << lane;
            // A shorter expected row is filled up with 5 to eleven gaps. It must not be longer,
            // because the subtraction is unsigned and would wrap.
            EXPECT_EQ(pictures.gaps[lane], std::string(c.pictures.gaps[lane])
                                               .append(11 - std::string(c.pictures.gaps[lane]).size(), '5'))
                << "lane " << lane;
        }
    }
}

// Selection

TEST(RoutingSelection, APressSelectsOnlyALoop) {
    // Only codes 1 to 10 and 17 to 26 can be selected. Codes such as #16 or OL+ carry the mark but
    // are not loops, so a press on them must change nothing.
    const struct {
        const char* cell;  // what (0, 2) holds
        bool selects;
    } cases[] = {
        {"3", true},    {"3+", true},   {"10+", true},  {"IN", false},   {"OL", false},  {"OL+", false},
        {"OR", false},  {"-", false},   {".", false},   {"#13", false},  {"#15", false}, {"#16", false},
        {"#28", false}, {"#29", false}, {"#32", false}, {"#255", false},
    };
    for (const auto& c : cases) {
        Routing routing = Loaded(std::string("IN 1 ") + c.cell + " 4 OL / . . . . OR");
        const auto before = State(routing);
        EXPECT_EQ(routing.OrderMouseClick(0, 2), c.selects) << c.cell;
        if (c.selects) {
            EXPECT_EQ(std::pair(routing.LoopRow, routing.LoopClm), std::pair(0, 2)) << c.cell;
        } else {
            EXPECT_TRUE(State(routing) == before) << c.cell;
        }
    }
}

TEST(RoutingSelection, IgnoredPresses) {
    const struct {
        const char* record;
        int lane, column;
    } cases[] = {
        {kFactory, 0, 0},                  // IN
        {kFactory, 1, 11},                 // OR
        {kFactory, 0, 11},                 // OL
        {kFactory, 1, 4},                  // a blank
        {kShortUpper, 0, 7},               // a dash of the shorter lane
        {"IN 1 OL 2 3 / . . OR 4", 0, 3},  // right of OL
        {"IN 1 OL 2 3 / . . OR 4", 1, 3},
        {kFactory, 2, 1},  // not a cell
        {kFactory, 0, 12},
        {kFactory, -1, 0},
    };
    for (const auto& c : cases) {
        Routing routing = Loaded(c.record);
        // A valid press first gives every case the same selection, which the ignored press must
        // then leave alone.
        ASSERT_TRUE(routing.OrderMouseClick(0, 1));
        const auto before = State(routing);
        EXPECT_FALSE(routing.OrderMouseClick(c.lane, c.column))
            << c.record << " at " << c.lane << ", " << c.column;
        EXPECT_TRUE(State(routing) == before) << c.record << " at " << c.lane << ", " << c.column;
    }
}

TEST(RoutingSelection, TheHighlightMovesWithThePress) {
    Routing routing = Loaded("IN 1 2+ 3 OL / . . . 4 OR");
    ASSERT_TRUE(routing.OrderMouseClick(0, 2));
    EXPECT_EQ(routing.PictureFamily(0, 2), Routing::kCarryOverSelected);
    ASSERT_TRUE(routing.OrderMouseClick(0, 3));
    // The mark belongs to the loop and stays; only the highlight moves on.
    EXPECT_EQ(routing.PictureFamily(0, 2), Routing::kCarryOverPlain);
    EXPECT_EQ(routing.PictureFamily(0, 3), Routing::kSelected);
    ASSERT_TRUE(routing.OrderMouseClick(1, 3));
    EXPECT_EQ(routing.PictureFamily(0, 3), Routing::kPlain);
    EXPECT_EQ(routing.PictureFamily(1, 3), Routing::kSelected);
    EXPECT_EQ(Enabled(routing), "001001");
    // Pressing the selected cell again selects it again.
    ASSERT_TRUE(routing.OrderMouseClick(1, 3));
    EXPECT_EQ(Enabled(routing), "001001");
}

// Moves

struct MoveCase {
    const char* start;
    int lane, column;  // pressed to select
    Button button;
    const char* after;  // nullptr: refused
    int selectedLane, selectedColumn;
};

// Every case runs twice. The first run presses with the flags as the selection set them, the
// second with all flags forced on, so a refusal must also come from Press itself and not only from
// a disabled button. Because nothing is hidden, work copy and stored record must both equal the
// expected lanes.
void CheckMoves(std::span<const MoveCase> cases) {
    static const char* const names[] = {"LEFT", "RIGHT", "UP", "DOWN", "SPRIT", "CARRY-OVER"};
    for (const auto& c : cases) {
        for (const bool forced : {false, true}) {
            SCOPED_TRACE(testing::Message() << names[c.button] << " on (" << c.lane << ", " << c.column
                                            << ") of " << c.start << (forced ? ", flag forced on" : ""));
            Routing routing = Loaded(c.start);
            ASSERT_TRUE(routing.OrderMouseClick(c.lane, c.column));
            EXPECT_EQ(routing.EnBtnOrder[c.button], c.after != nullptr);
            if (forced) routing.EnBtnOrder.fill(1);
            const auto before = State(routing);
            EXPECT_EQ(routing.Press(c.button), c.after != nullptr);
            if (!c.after) {
                EXPECT_TRUE(State(routing) == before);
                continue;
            }
            EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical(c.after));
            EXPECT_EQ(Stored(routing), Canonical(c.after));
            EXPECT_EQ(std::pair(routing.LoopRow, routing.LoopClm),
                      std::pair(c.selectedLane, c.selectedColumn));
        }
    }
}

TEST(RoutingMoves, LeftAndRight) {
    // Inside a lane the loop changes places with its neighbour and takes its mark along. At the
    // split the upper loop stays and the lower lane moves instead: LEFT on loop 5 of kBranch
    // starts the lower lane in column 6, so loop 5 joins the single lane and the upper lane gets a
    // dash at its end. RIGHT on loop 4 does the reverse. A dash or the end of a lane on that side
    // means refusal, as does LEFT on the first lower loop.
    const MoveCase cases[] = {
        {kFactory, 0, 5, Routing::kLeft, "IN 1 2 3 5 4 6 7 8 9 10 OL / . . . . . . . . . . . OR", 0, 4},
        {kFactory, 0, 9, Routing::kRight, "IN 1 2 3 4 5 6 7 8 10 9 OL / . . . . . . . . . . . OR", 0, 10},
        {kFactory, 0, 1, Routing::kLeft, nullptr, 0, 1},
        {kFactory, 0, 10, Routing::kRight, nullptr, 0, 10},
        {kBranch, 0, 5, Routing::kLeft, "IN 1 2 3 4 5 6 7 - OL / . . . . . . 8 9 10 OR", 0, 5},
        {kBranch, 0, 4, Routing::kRight, "IN 1 2 3 4 5 6 7 OL / . . . . 8 9 10 - OR", 0, 4},
        {kBranch, 0, 6, Routing::kLeft, "IN 1 2 3 4 6 5 7 OL / . . . . . 8 9 10 OR", 0, 5},
        {kBranch, 1, 6, Routing::kLeft, "IN 1 2 3 4 5 6 7 OL / . . . . . 9 8 10 OR", 1, 5},
        {kBranch, 1, 5, Routing::kLeft, nullptr, 1, 5},
        {kBranch, 1, 7, Routing::kRight, nullptr, 1, 7},
        {kBranch, 0, 7, Routing::kRight, nullptr, 0, 7},
        // Edge cases
        {kFactory, 0, 10, Routing::kLeft, "IN 1 2 3 4 5 6 7 8 10 9 OL / . . . . . . . . . . . OR", 0, 9},
        {kShortUpper, 0, 5, Routing::kRight, nullptr, 0, 5},  // a dash on the right
        {kShortUpper, 1, 8, Routing::kRight, nullptr, 1, 8},  // the last lower loop
        {"IN 1 2 - OL / . . 3 4 OR", 1, 3, Routing::kRight, nullptr, 1, 3},
        {"IN 1 2 - OL / . . 3 4 OR", 1, 2, Routing::kRight, "IN 1 2 - OL / . . 4 3 OR", 1, 3},
        {"IN 1 - 2 OL / . . 3 4 OR", 0, 3, Routing::kLeft, nullptr, 0, 3},  // a dash on the left
        // The only column of the two-lane stretch had a lower dash: it goes, and the branch with it.
        {"IN 1 2 OL / . . - OR", 0, 2, Routing::kLeft, "IN 1 2 OL / . . . OR", 0, 2},
        {"IN 1 2 3 OL / . . . 4 OR", 0, 2, Routing::kRight, "IN 1 2 3 OL / . . 4 - OR", 0, 2},
        {"IN 1 2+ 3 4 OL / . . . . . OR", 0, 2, Routing::kRight, "IN 1 3 2+ 4 OL / . . . . . OR", 0, 3},
        {"IN 1 2+ 3 4 OL / . . . . . OR", 0, 3, Routing::kLeft, "IN 1 3 2+ 4 OL / . . . . . OR", 0, 2},
    };
    CheckMoves(cases);
}

TEST(RoutingMoves, UpAndDown) {
    // The loop enters the other lane at its own column and pushes the rest there to the right,
    // while its old lane closes up. UP on 9 in column 6 of kBranch gives upper 5 9 6 7 over lower
    // 8 10 and two dashes, so OL moves from column 8 to 9. The selection follows the loop, not the
    // column: loop 10 of kShortUpper leaves column 8 and ends in column 6, after the dashes before
    // it are closed up. DOWN needs a lower lane below the loop.
    const MoveCase cases[] = {
        {kBranch, 1, 6, Routing::kUp, "IN 1 2 3 4 5 9 6 7 OL / . . . . . 8 10 - - OR", 0, 6},
        {kBranch, 1, 5, Routing::kUp, "IN 1 2 3 4 8 5 6 7 OL / . . . . . 9 10 - - OR", 0, 5},
        {kBranch, 0, 6, Routing::kDown, "IN 1 2 3 4 5 7 - - OL / . . . . . 8 6 9 10 OR", 1, 6},
        {kBranch, 0, 5, Routing::kDown, "IN 1 2 3 4 6 7 - - OL / . . . . . 5 8 9 10 OR", 1, 5},
        {kBranch, 0, 4, Routing::kDown, nullptr, 0, 4},
        {kShortUpper, 1, 8, Routing::kUp, "IN 1 2 3 4 5 10 - OL / . . . . 6 7 8 9 OR", 0, 6},
        {"IN 1 2 3 4 5 6 7 8 9 - OL / . . . . . . . . . . 10 OR", 1, 10, Routing::kUp,
         "IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . - OR", 0, 10},
        {"IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . - OR", 0, 10, Routing::kDown,
         "IN 1 2 3 4 5 6 7 8 9 - OL / . . . . . . . . . . 10 OR", 1, 10},
        // Edge cases
        {kFactory, 0, 4, Routing::kUp, nullptr, 0, 4},
        {kFactory, 0, 4, Routing::kDown, nullptr, 0, 4},
        {kBranch, 0, 5, Routing::kUp, nullptr, 0, 5},
        {kBranch, 1, 5, Routing::kDown, nullptr, 1, 5},
        {kShortUpper, 0, 5, Routing::kDown, "IN 1 2 3 4 - - - - - OL / . . . . 6 5 7 8 9 10 OR", 1, 5},
        {"IN 1 2 3 OL / . . . 4+ OR", 1, 3, Routing::kUp, "IN 1 2 4+ 3 OL / . . . - - OR", 0, 3},
    };
    CheckMoves(cases);
}

TEST(RoutingMoves, Sprit) {
    // On a single-lane loop the lower lane is made to begin in that column, with dashes if it has
    // no loops: column 5 of kFactory gives kDashedLower. On the first upper loop of the stretch
    // the lower lane is folded up instead, its loops going behind the upper ones: 5 6 7 over 8 9
    // 10 becomes one lane again. Loops further right and lower loops are refused.
    const MoveCase cases[] = {
        {kFactory, 0, 5, Routing::kSplit, kDashedLower, 0, 5},
        {kDashedLower, 0, 5, Routing::kSplit, kFactory, 0, 5},
        {kDashedLower, 0, 3, Routing::kSplit, "IN 1 2 3 4 5 6 7 8 9 10 OL / . . . - - - - - - - - OR", 0, 3},
        {kBranch, 0, 3, Routing::kSplit, "IN 1 2 3 4 5 6 7 OL / . . . 8 9 10 - - OR", 0, 3},
        {kBranch, 0, 5, Routing::kSplit, kFactory, 0, 5},
        {kShortUpper, 0, 4, Routing::kSplit, kFactory, 0, 4},
        {kBranch, 0, 6, Routing::kSplit, nullptr, 0, 6},
        // Edge cases
        {kFactory, 0, 1, Routing::kSplit, "IN 1 2 3 4 5 6 7 8 9 10 OL / . - - - - - - - - - - OR", 0, 1},
        {"IN 1 2 3 4 5 6 7 8 9 10 OL / . - - - - - - - - - - OR", 0, 1, Routing::kSplit, kFactory, 0, 1},
        {kBranch, 1, 5, Routing::kSplit, nullptr, 1, 5},
    };
    CheckMoves(cases);
}

TEST(RoutingMoves, SpritWithOrHidden) {
    Routing routing = Loaded(kFactory, Hiding({Routing::kOr}));
    ASSERT_TRUE(routing.OrderMouseClick(0, 5));
    ASSERT_TRUE(routing.Press(Routing::kSplit));
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . - - - - - -"));
    // The work copy ends without OR, but the stored record has it again under OL, the same as if
    // it had been visible.
    EXPECT_EQ(Stored(routing), Canonical(kDashedLower));
}

TEST(RoutingMoves, CarryOver) {
    Routing routing = Loaded(kFactory);
    ASSERT_TRUE(routing.OrderMouseClick(0, 4));
    ASSERT_TRUE(routing.Press(Routing::kCarry));
    EXPECT_EQ(Stored(routing), Canonical("IN 1 2 3 4+ 5 6 7 8 9 10 OL / . . . . . . . . . . . OR"));
    ASSERT_TRUE(routing.Press(Routing::kCarry));
    EXPECT_EQ(Stored(routing), Canonical(kFactory));

    // Two marks at most: a third loop cannot get one until one of the two loses it.
    ASSERT_TRUE(routing.OrderMouseClick(0, 3));
    ASSERT_TRUE(routing.Press(Routing::kCarry));
    ASSERT_TRUE(routing.OrderMouseClick(0, 7));
    ASSERT_TRUE(routing.Press(Routing::kCarry));
    ASSERT_TRUE(routing.OrderMouseClick(0, 9));
    // Loops 3 and 7 hold the two marks now, so the button is off for loop 9.
    EXPECT_EQ(routing.EnBtnOrder[Routing::kCarry], 0);
    EXPECT_FALSE(routing.Press(Routing::kCarry));
    ASSERT_TRUE(routing.OrderMouseClick(0, 3));
    ASSERT_TRUE(routing.Press(Routing::kCarry));
    ASSERT_TRUE(routing.OrderMouseClick(0, 9));
    ASSERT_TRUE(routing.Press(Routing::kCarry));
    EXPECT_EQ(Stored(routing), Canonical("IN 1 2 3 4 5 6 7+ 8 9+ 10 OL / . . . . . . . . . . . OR"));
}

TEST(RoutingMoves, CarryOverByCode) {
    // The reload selects lane 0, column 1 whatever it holds.
    const struct {
        // A plain loop gains 16 and a marked code loses it: 4 becomes 20, #16 becomes 0, which is
        // IN, and OL+ goes from 27 to 11. Codes 13 to 15, 28, 29 and 40 are accepted but keep
        // their value. A dash is not given a mark either; it simply disappears when the lanes are
        // arranged. IN, OL and OR without a mark are refused.
        const char* cell;
        const char* stored;  // nullptr: refused
    } cases[] = {
        {"4", "IN 4+ 1 OL / . . . OR"},
        {"4+", "IN 4 1 OL / . . . OR"},
        {"-", "IN 1 OL / . . OR"},
        {"#13", "IN #13 1 OL / . . . OR"},
        {"#14", "IN #14 1 OL / . . . OR"},
        {"#15", "IN #15 1 OL / . . . OR"},
        {"#16", "IN IN 1 OL / . . . OR"},
        {"OL+", "IN OL 1 OL / . . . OR"},
        {"#28", "IN #28 1 OL / . . . OR"},
        {"#29", "IN #29 1 OL / . . . OR"},
        {"#40", "IN #40 1 OL / . . . OR"},
        {"IN", nullptr},
        {"OL", nullptr},
        {"OR", nullptr},
    };
    for (const auto& c : cases) {
        Routing routing = Loaded(std::string("IN ") + c.cell + " 1 OL / . . . OR");
        EXPECT_EQ(routing.EnBtnOrder[Routing::kCarry], c.stored != nullptr) << c.cell;
        routing.EnBtnOrder.fill(1);
        EXPECT_EQ(routing.Press(Routing::kCarry), c.stored != nullptr) << c.cell;
        if (c.stored) {
            EXPECT_EQ(Stored(routing), Canonical(c.stored)) << c.cell;
        }
    }
}

// Enabling

TEST(RoutingEnabling, Examples) {
    const struct {
        // Each flag tells whether Press would act on the selection. In kBranch, loop 5 may go down
        // and also fold the branch, while loop 6 may only go down, since SPRIT ends at the first
        // column of the stretch. CARRY-OVER depends on the marks in both lanes: with two elsewhere
        // an unmarked loop cannot get one. With three, as a record from outside may have, the
        // first two can be taken off but the third cannot.
        const char* lanes;
        int lane, column;
        const char* enabled;  // LEFT RIGHT UP DOWN SPRIT CARRY-OVER
    } cases[] = {
        {kFactory, 0, 1, "010011"},
        {kFactory, 0, 10, "100011"},
        {kBranch, 0, 4, "110011"},
        {kBranch, 0, 5, "110111"},
        {kBranch, 0, 6, "110101"},
        {kBranch, 1, 5, "011001"},
        {kBranch, 1, 7, "101001"},
        // Marks
        {"IN 1 2 3+ 4 5 6 7+ 8 OL / . . . . . . . . . OR", 0, 3, "110011"},
        {"IN 1 2 3+ 4 5 6 7+ 8 OL / . . . . . . . . . OR", 0, 7, "110011"},
        {"IN 1 2 3+ 4 5 6 7+ 8 OL / . . . . . . . . . OR", 0, 4, "110010"},
        {"IN 1 2+ 3 4+ 5 6 7 8 9+ OL / . . . . . . . . . . OR", 0, 2, "110011"},
        {"IN 1 2+ 3 4+ 5 6 7 8 9+ OL / . . . . . . . . . . OR", 0, 4, "110011"},
        {"IN 1 2+ 3 4+ 5 6 7 8 9+ OL / . . . . . . . . . . OR", 0, 9, "100010"},
        // A marked OR counts as a mark.
        {"IN 1 2+ #28 3 OL / . . . . . OR", 0, 1, "010010"},
        {"IN 1 2+ 3 OL / . . 4+ . OR", 0, 1, "010010"},
        // Without OL nothing right of column 0 is a cell to press, and RIGHT, UP and DOWN are off.
        {"IN 1 2 3 / . . . .", -1, -1, "000011"},
        {"1 2 3 / . . . .", 0, 0, "000001"},
    };
    for (const auto& c : cases) {
        Routing routing = Loaded(c.lanes);
        // Lane -1 keeps the selection that the reload made.
        if (c.lane >= 0) {
            ASSERT_TRUE(routing.OrderMouseClick(c.lane, c.column)) << c.lanes;
        }
        EXPECT_EQ(Enabled(routing), c.enabled) << c.lanes << " at " << c.lane << ", " << c.column;
    }
}

TEST(RoutingEnabling, TheReloadSelectsADash) {
    Routing routing = Loaded("IN - - OL / . 1 2 OR");
    EXPECT_EQ(std::pair(routing.LoopRow, routing.LoopClm), std::pair(0, 1));
    // A press could never select this dash, yet DOWN, SPRIT and CARRY-OVER are on for it, so they
    // have to cope with a cell that holds no loop.
    EXPECT_EQ(Enabled(routing), "000111");
    EXPECT_EQ(routing.PictureFamily(0, 1), Routing::kSelected);
    EXPECT_EQ(routing.ArrayLoop[0][1], Routing::kPicDash);

    // DOWN puts the dash below and takes the column out again.
    ASSERT_TRUE(routing.Press(Routing::kDown));
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN - - OL / . 1 2 OR"));
    EXPECT_EQ(Stored(routing), Canonical("IN - - OL / . 1 2 OR"));
    EXPECT_EQ(std::pair(routing.LoopRow, routing.LoopClm), std::pair(0, 1));
}

// Records from outside the editor

TEST(RoutingOutsideRecords, NothingIsWrittenOverOrLost) {
    // An item is hidden only if the load knows where to put it back. OR must stand under OL in the
    // upper lane and loop 6 needs a loop 5; otherwise the item stays visible and its bytes stay in
    // place. In the case without room the upper lane fills all 16 columns, so putting loop 6
    // behind loop 5 would push the last code out. Nothing is stored then and all buttons are off.
    const struct {
        const char* name;
        const char* record;
        Routing::Shown shown;
        const char* workCopy;
        const char* stored;  // nullptr: the record keeps its bytes
        const char* enabled;
    } cases[] = {
        // 1: only what the load took out goes back.
        {"no OR", "IN 1 2 3 OL / . . . . .", Hiding({Routing::kOr}), "IN 1 2 3 OL", "IN 1 2 3 OL", "010011"},
        {"no OL", "IN 1 2 3 / . . . OR", Hiding({Routing::kOr}), "IN 1 2 3 / . . . OR", "IN 1 2 3 / . . . OR",
         "000011"},
        {"OR away from OL", "IN 1 2 OL / . OR . .", Hiding({Routing::kOr}), "IN 1 2 OL / . OR . .",
         "IN 1 2 OL / . OR . .", "010111"},
        {"OL only in the lower lane", "IN 1 2 3 / . . . OL OR", Hiding({Routing::kOr}),
         "IN 1 2 3 / . . . OL OR", "IN 1 2 3 / . . . OL OR", "010011"},
        {"no loop 5", "IN 1 2 3 4 6 7 OL / . . . . . . . OR", Hiding({Routing::kLoop6}),
         "IN 1 2 3 4 6 7 OL / . . . . . . . OR", "IN 1 2 3 4 6 7 OL / . . . . . . . OR", "010011"},
        {"no loop 6", "IN 1 2 3 4 5 7 OL / . . . . . . . OR", Hiding({Routing::kLoop6}),
         "IN 1 2 3 4 5 7 OL / . . . . . . . OR", "IN 1 2 3 4 5 7 OL / . . . . . . . OR", "010011"},
        {"no loops at all", "IN OL / . OR",
         Hiding({Routing::kOr, Routing::kLoop6, Routing::kLoop8, Routing::kLoop10}), "IN OL", "IN OL / . OR",
         "000000"},
        // 2: column 0 is never touched.
        {"lane 1 begins in column 0", "IN - 1 OL / - 2 . OR", Hiding({Routing::kLoop10}),
         "IN - 1 OL / - 2 . OR", "IN 1 - OL / - 2 . OR", "010101"},
        {"OL with the mark after a dash", "IN 1 - OL+ / . . . .", Hiding({Routing::kLoop10}), "IN 1 - OL+",
         "IN 1 OL+", "000011"},
        // 4: the write-back would need column 16.
        {"no room for loop 6", "IN 5 1 OL #13 #13 #13 #13 #13 #13 #13 #13 #13 #13 #13 #13 / . . 6 OR",
         Hiding({Routing::kLoop6}), "IN 5 1 OL #13 #13 #13 #13 #13 #13 #13 #13 #13 #13 #13 #13 / . . - OR",
         nullptr, "000000"},
        // Codes 0 to 32 in a row; 15 and 16 are items.
        {"codes", "IN #15 #16 1 OL / . . . . OR", kAllShown, "IN #15 #16 1 OL / . . . . OR",
         "IN #15 #16 1 OL / . . . . OR", "010011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Routing routing = Loaded(c.record, c.shown);
        EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical(c.workCopy));
        EXPECT_EQ(Stored(routing), c.stored ? Canonical(c.stored) : "nothing");
        EXPECT_EQ(Enabled(routing), c.enabled);
    }
}

// A press that the rules allow but that has no room is refused, and its button is off.
TEST(RoutingOutsideRecords, NoPressGoesPastTheLastColumn) {
    // Three limits apply: the selection must stay in shown columns 0 to 11, OL in columns 0 to 15
    // of the record, and a fold within columns 0 to 21 of the work copy. In the first case loop 10
    // has a neighbour to change places with, but it would then be selected in column 12.
    const struct {
        const char* name;
        const char* record;
        int lane, column;
        Button button;
    } cases[] = {
        {"RIGHT from column 11", "IN 1 2 3 4 5 6 7 8 9 #13 10 #14 OL / . . . . . . . . . . . . . OR", 0, 11,
         Routing::kRight},
        {"a fold that needs column 22",
         "IN 1 - - - - - - - - - - - - - OL / . 2 3 4 5 6 7 8 9 10 - - - - - OR", 0, 1, Routing::kSplit},
        {"LEFT pushes OL to column 16", "IN 1 2 3 4 5 6 7 8 9 10 #13 #14 #15 #29 OL / . . . #28", 0, 3,
         Routing::kLeft},
        {"DOWN pushes OL to column 16", "IN 1 2 3 4 5 6 7 8 9 10 #13 #14 #15 #29 OL / . . . #28 #28", 0, 3,
         Routing::kDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Routing routing = Loaded(c.record);
        ASSERT_TRUE(routing.Stored());
        ASSERT_TRUE(routing.OrderMouseClick(c.lane, c.column));
        EXPECT_EQ(routing.EnBtnOrder[c.button], 0);
        // With the flags on, only the check inside Press is left to stop the move.
        routing.EnBtnOrder.fill(1);
        const auto before = State(routing);
        EXPECT_FALSE(routing.Press(c.button));
        EXPECT_TRUE(State(routing) == before);
    }
}

TEST(RoutingOutsideRecords, AfterUpOrDownTheSelectionStaysWithinTheShownColumns) {
    // The search for a marked loop does not take a blank of code v + 16 for it.
    Routing routing = Loaded("IN #36 1 2 OL / . . 4+ 5 OR");
    ASSERT_TRUE(routing.OrderMouseClick(1, 2));
    ASSERT_TRUE(routing.Press(Routing::kUp));
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN #36 4+ 1 2 OL / . . 5 - - OR"));
    EXPECT_EQ(std::pair(routing.LoopRow, routing.LoopClm), std::pair(0, 2));

    // Another loop 2 right of the shown columns is found first: the selection stays.
    routing = Loaded("IN 1 2 3 OL . . . . . . . . 2 / . . 4 5 OR");
    ASSERT_TRUE(routing.OrderMouseClick(0, 2));
    ASSERT_TRUE(routing.Press(Routing::kDown));
    EXPECT_EQ(Text(routing.PresetOrderBf2), Canonical("IN 1 3 - - OL . . . . . . . . 2 / . . 2 4 5 OR"));
    // Loop 2 went to (1, 2), but the search takes lane 0 first and meets the other 2, which the
    // new column pushed to column 14. That is beyond the shown columns, so the selection keeps its
    // place, where loop 3 stands now.
    EXPECT_EQ(std::pair(routing.LoopRow, routing.LoopClm), std::pair(0, 2));
}

}  // namespace
