/*
 * Feeds raw answers to the identify judgement and compares the state, the firmware flag, the
 * serial and the version it derives. The table covers normal answers, update mode, firmware
 * outside the accepted versions and malformed bytes.
 */
#include "device/Identify.h"

#include <gtest/gtest.h>

#include "support/SimulatedUnit.h"

namespace {

TEST(Identify, AnswersAreJudged) {
    const struct {
        const char* name;
        // In the first answer 50 is the letter P, and 01 17 2D are 1, 23 and 45 in two digits
        // each, giving P012345; 01 05 gives 1.05. F7 must stand at byte 12, or at byte 7 in update
        // mode.
        const char* answer;
        // A row that stops early expects these defaults: nothing recognized. The row ending in F6
        // carries version 2.00 yet is not flagged incompatible, so a broken frame outweighs its
        // version.
        int state = 0;
        bool incompatible = false;
        const char* serial = "";
        const char* version = "";
    } cases[] = {
        {"1.05", "F0 0E 01 50 01 17 2D 01 05 AA BB CC F7 00 00", 2, false, "P012345", "1.05"},
        {"1.00", "F0 0E 01 50 01 17 2D 01 00 00 00 00 F7", 2, false, "P012345", "1.00"},
        {"1.09, serial parts 5 and 123", "F0 0E 01 4C 05 7B 00 01 09 00 00 00 F7", 2, false, "L0512300",
         "1.09"},
        {"1.10", "F0 0E 01 50 01 17 2D 01 0A 00 00 00 F7", 0, true},
        {"2.00", "F0 0E 01 50 01 17 2D 02 00 00 00 00 F7", 0, true},
        {"0.09", "F0 0E 01 50 01 17 2D 00 09 00 00 00 F7", 0, true},
        {"update mode", "F0 0E 00 50 01 17 2D F7", 1, false, "P012345"},
        {"update mode, any serial bytes", "F0 0E 00 E9 FF F7 00 F7 00 00 00 00 F7", 1, false, "é25524700"},
        {"update mode without its end", "F0 0E 00 50 01 17 2D 01 05 00 00 00 F7"},
        {"byte 12 is not the end", "F0 0E 01 50 01 17 2D 02 00 00 00 00 F6"},
        {"unknown mode", "F0 0E 02 50 01 17 2D F7 05 00 00 00 F7"},
        {"wrong lead", "F1 0E 01 50 01 17 2D 01 05 00 00 00 F7"},
        {"wrong kind", "F0 06 01 50 01 17 2D 01 05 00 00 00 F7"},
        {"short normal answer", "F0 0E 01 50 01 17 2D 01 05 00 00 00"},
        {"short update answer", "F0 0E 00 50 01 17 2D"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const device::Identity identity = device::JudgeIdentifyAnswer(FromHex(c.answer));
        EXPECT_EQ(identity.state, c.state);
        EXPECT_EQ(identity.incompatibleFirmware, c.incompatible);
        EXPECT_EQ(identity.serial, c.serial);
        EXPECT_EQ(identity.version, c.version);
    }
}

}  // namespace
