/*
 * Drives Routing with seeded random clicks, button presses and reloads and checks rules instead of
 * fixed results. PressRun keeps the record as a caller would, taking over Stored() whenever there
 * is one, and calls Check after a step. Own routings start from the factory order and must stay in
 * the normal form that NotNormal describes; outside records may hold any bytes and only have to
 * keep their items and stay within the index limits. A failure prints the log of the whole run.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>

#include "model/Routing.h"
#include "support/RoutingNotation.h"

// Long random runs of presses on every cell and button, on the editor's own routings and on
// records from outside, with what must hold after each press.
namespace {

using Bytes = Routing::Bytes;

constexpr int kPressesPerRun = 300;
constexpr unsigned kFirstSeed = 1;
constexpr unsigned kSeeds = 120;

Bytes FactoryRouting() {
    return notation::Bytes("IN 1 2 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . OR");
}

// Why the record is not in the form that the editor leaves it in, or empty.
std::string NotNormal(const Bytes& record) {
    const auto lanes = notation::FromBytes(record);
    const auto& upper = lanes[0];
    const auto& lower = lanes[1];
    if (upper[0] != 0) return "no IN in column 0";
    const int e = static_cast<int>(std::find(upper.begin(), upper.begin() + 16, 11) - upper.begin());
    if (e > 11) return "OL right of column 11";
    if (lower[e] != 12) return "no OR under OL";
    for (int column = e + 1; column < 16; ++column)
        if (upper[column] != 31 || lower[column] != 31) return "not blank right of OL";
    // s becomes the last column before the lower lane begins. With OR alone under OL in column 11
    // it is 10; with a branch from column 5 it is 4. The loop ends at e at the latest, because
    // lower[e] is known to be OR.
    int s = e;
    for (int column = 0; column <= e; ++column) {
        if (lower[column] != 31) {
            s = column - 1;
            break;
        }
    }
    if (s < 0) return "lower lane in column 0";
    int marks = 0;
    std::array<int, 11> loops{};
    for (int column = 1; column < e; ++column) {
        for (const auto& cells : lanes) {
            const int code = cells[column];
            if ((code >= 1 && code <= 10) || (code >= 17 && code <= 26)) {
                // The remainder joins both forms of a loop: 3 and 19 are both counted as loop 3.
                ++loops[code % 16];
                marks += code > 16;
            }
        }
    }
    for (int loop = 1; loop <= 10; ++loop)
        if (loops[loop] != 1)
            return "loop " + std::to_string(loop) + " stands " + std::to_string(loops[loop]) + " times";
    if (marks > 2) return "more than two marks";
    for (int column = 1; column <= s; ++column)
        if (upper[column] >= 30 || lower[column] != 31)
            return "not a single lane in column " + std::to_string(column);
    // In the two-lane stretch each lane has its loops first and its dashes after them, so a loop
    // behind a dash is an error even if the other lane is full there.
    for (const auto& cells : lanes) {
        bool dashes = false;
        for (int column = s + 1; column < e; ++column) {
            if (cells[column] == 31) return "a blank in the two-lane stretch";
            if (cells[column] == 30)
                dashes = true;
            else if (dashes)
                return "a dash before a loop in the two-lane stretch";
        }
    }
    for (int column = s + 1; column < e; ++column)
        if (upper[column] == 30 && lower[column] == 30) return "a column dashed in both lanes";
    return {};
}

class PressRun {
public:
    PressRun(unsigned seed, bool own) : random_(seed), own_(own) {
        log_ << "seed " << seed << (own ? ", own routing" : ", outside record") << ":";
        record_ = own ? FactoryRouting() : OutsideRecord();
        shown_ = RandomShown();
        Reload();
    }

    void Go() {
        // Stopping at the first failure keeps the log short: its last entry is the step that broke
        // a rule.
        for (int i = 0; i < kPressesPerRun && !testing::Test::HasFailure(); ++i) Step();
    }

private:
    void Step() {
        const int choice = Pick(100);
        if (own_ && choice < 2) {
            shown_ = RandomShown();
            log_ << " reload";
            Reload();
            return;
        }
        if (own_ && choice < 3) {
            record_ = FactoryRouting();
            log_ << " DEFAULT";
            Reload();
            return;
        }
        const auto before = routing_;
        const Bytes record = record_;
        if (choice < 50) {
            const int lane = Pick(2);
            const int column = Pick(Routing::kShownColumns);
            log_ << " (" << lane << "," << column << ")";
            if (!routing_.OrderMouseClick(lane, column)) ExpectUnchanged(before, "an ignored press");
        } else {
            const auto button = static_cast<Routing::Button>(Pick(Routing::kButtons));
            // On outside records a quarter of the button presses switch the flag on first, so that
            // Press also has to refuse by itself what it cannot do.
            const bool forced = !own_ && Pick(4) == 0;
            log_ << " "
                 << "LRUDSC"[button] << (forced ? "!" : "");
            if (forced) routing_.EnBtnOrder[button] = 1;
            const bool enabled = routing_.EnBtnOrder[button] != 0;
            // Copied after the flag was forced, so the forced flag does not count as a change made
            // by the refused press.
            const auto pressed = routing_;
            if (routing_.Press(button)) {
                EXPECT_TRUE(enabled) << Log() << ": a disabled button acted";
                if (routing_.Stored()) record_ = *routing_.Stored();
            } else {
                ExpectUnchanged(pressed, "a refused press");
            }
        }
        Check(record);
    }

    void Reload() {
        log_ << " [" << shown_[0] << shown_[1] << shown_[2] << shown_[3] << "]";
        const Bytes record = record_;
        routing_.Reload(record_, shown_);
        if (routing_.Stored()) record_ = *routing_.Stored();
        Check(record);
    }

    void Check(const Bytes& before) {
        // Loads and presses may reorder the record, but the count of each item must stay the same.
        EXPECT_EQ(notation::ItemCounts(record_), notation::ItemCounts(before))
            << Log() << "\nfrom " << notation::Text(before) << "\nto   " << notation::Text(record_);
        // Bytes 0 and 16 are column 0 of the two lanes. An IN that stood there must still be
        // there.
        for (const int column0 : {0, 16})
            EXPECT_TRUE(before[column0] != 0 || record_[column0] == 0) << Log() << ": IN left column 0";
        EXPECT_GE(routing_.LoopClm, own_ ? 1 : 0) << Log();
        EXPECT_LT(routing_.LoopClm, Routing::kShownColumns) << Log();
        for (const auto& cells : routing_.ArrayLoop)
            for (const int index : cells) EXPECT_TRUE(index >= 0 && index < Routing::kCellPictures) << Log();
        for (const auto& gaps : routing_.ArrayLine)
            for (const int index : gaps) EXPECT_TRUE(index >= 0 && index <= 5) << Log();
        if (!own_) return;
        ASSERT_TRUE(routing_.Stored()) << Log();
        EXPECT_EQ(NotNormal(record_), "") << Log() << "\n" << notation::Text(record_);
        // Loading the stored record once more must give the same record, or each opening of a
        // preset would change it.
        Routing again;
        again.Reload(record_, shown_);
        ASSERT_TRUE(again.Stored()) << Log();
        EXPECT_EQ(notation::Text(*again.Stored()), notation::Text(record_))
            << Log() << ": a second load moved bytes";
    }

    void ExpectUnchanged(const Routing& before, const char* what) {
        EXPECT_EQ(routing_.PresetOrderBf2, before.PresetOrderBf2)
            << Log() << ": " << what << " changed the routing";
        EXPECT_EQ(std::pair(routing_.LoopRow, routing_.LoopClm), std::pair(before.LoopRow, before.LoopClm))
            << Log() << ": " << what << " moved the selection";
        EXPECT_EQ(routing_.EnBtnOrder, before.EnBtnOrder) << Log() << ": " << what << " changed the buttons";
    }

    // Five kinds of record: any bytes, all 0 (IN in every cell), all 255, codes from 0 to 32, and
    // a factory routing with one to four spoiled bytes. The bytes go into the log, as a failure
    // could not be followed without them.
    Bytes OutsideRecord() {
        Bytes record{};
        switch (Pick(5)) {
            case 0:
                for (auto& byte : record) byte = static_cast<std::uint8_t>(Pick(256));
                break;
            case 1: break;
            case 2: record.fill(255); break;
            case 3:
                for (auto& byte : record) byte = static_cast<std::uint8_t>(Pick(33));
                break;
            default:
                record = FactoryRouting();
                for (int spoiled = 1 + Pick(4); spoiled > 0; --spoiled)
                    record[Pick(32)] = static_cast<std::uint8_t>(Pick(2) ? Pick(33) : Pick(256));
                break;
        }
        log_ << " " << notation::Text(record);
        return record;
    }

    Routing::Shown RandomShown() {
        Routing::Shown shown;
        for (auto& flag : shown) flag = Pick(2) != 0;
        return shown;
    }

    // The order of the calls is part of a run: one more or one fewer Pick changes every later step
    // of the same seed.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    std::string Log() const { return log_.str(); }

    std::mt19937 random_;
    bool own_;
    std::ostringstream log_;
    Routing routing_;
    Bytes record_{};
    Routing::Shown shown_{};
};

TEST(RoutingProperties, TheEditorsOwnRoutingsStayInNormalForm) {
    for (unsigned seed = kFirstSeed; seed < kFirstSeed + kSeeds && !HasFailure(); ++seed)
        PressRun(seed, true).Go();
}

TEST(RoutingProperties, OutsideRecordsLoseNothing) {
    for (unsigned seed = kFirstSeed; seed < kFirstSeed + kSeeds && !HasFailure(); ++seed)
        PressRun(seed, false).Go();
}

}  // namespace
