/*
 * Drives the connection poll tick by tick against a simulated unit, and checks what a tick sends,
 * which state it stores, what the window shows and when it warns about the firmware. PollWith
 * prepares the unit and runs one tick, so a string of letters becomes a history of units. That
 * history matters, because the status text, the warning and the update button depend on the state
 * before the tick as well as on the unit found.
 */
#include "support/EditorTest.h"

namespace {

using namespace Module1;
using testing::ElementsAre;

const QString kConnectedText = "Connected   SN:P012345  FW: 1.05";

class PollTest : public EditorTest {
protected:
    // One tick with a unit that is (n)ormal, in (u)pdate mode, (i)ncompatible or (a)bsent.
    void PollWith(char kind) {
        unit.attached = kind != 'a';
        unit.updateMode = kind == 'u';
        unit.firmwareMajor = kind == 'i' ? 2 : 1;
        Poll();
    }
};

TEST_F(PollTest, ATickShowsWhatItFinds) {
    // The log of a tick that gets as far as its request. A failed open leaves just the
    // enumeration, and a wrong product name closes the unit without a request.
    const WireLog asked = {"enumerate", "open", "F1 00 F7", "read 100", "close"};
    const struct {
        const char* name;
        std::function<void(SimulatedUnit&)> prepare;
        WireLog log;
        // Cases that leave out the last members expect no connection and no message. Firmware 1.09
        // still connects; 1.10 and 2.00 do not, and bring one message each.
        int state = 0;
        QString status = "Not Connected";
        std::size_t messages = 0;
    } cases[] = {
        {"no unit", [](auto& u) { u.attached = false; }, {"enumerate"}},
        {"cannot be opened", [](auto& u) { u.openable = false; }, {"enumerate"}},
        {"other product", [](auto& u) { u.productString += " 2"; }, {"enumerate", "open", "close"}},
        {"other letter case", [](auto& u) { u.productString = "KORVANE controller"; }, asked, 2,
         kConnectedText},
        {"no answer", [](auto& u) { u.silentFrom = 0; }, asked},
        {"short answer", [](auto& u) { u.answerTo[0] = FromHex("F0 0E 01 50 01 17 2D 01 05"); }, asked},
        {"update mode", [](auto& u) { u.updateMode = true; }, asked, 1,
         "Connected   SN:P012345  Update Mode"},
        {"1.09", [](auto& u) { u.firmwareMinor = 9; }, asked, 2, "Connected   SN:P012345  FW: 1.09"},
        {"1.10", [](auto& u) { u.firmwareMinor = 10; }, asked, 0, "Not Connected", 1},
        {"2.00", [](auto& u) { u.firmwareMajor = 2, u.firmwareMinor = 0; }, asked, 0, "Not Connected", 1},
    };
    const QColor lamps[] = {QColor(0, 0, 0), QColor(0xFF0000), QColor(0x0080FF)};
    const char* const buttons[] = {"NEW OPEN SAVE", "FIRMWARE", "NEW OPEN LOAD SAVE DUMP"};

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatedUnit found;
        found.updateMode = c.state != 1;  // start from another state
        // Puts the editor into state 1, or into 2 where 1 is expected, so the tick under test has
        // a change to show.
        Poll();
        found.updateMode = false;
        found.ClearLog();
        prompts.messages.clear();
        c.prepare(found);

        Poll();

        EXPECT_EQ(found.log, c.log);
        EXPECT_EQ(ConnectDevice, c.state);
        EXPECT_EQ(ConnectDeviceOld, c.state);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(main.Rr_Connect->FillColor(), lamps[c.state]);
        EXPECT_EQ(UsableButtons(), buttons[c.state]);
        EXPECT_EQ(prompts.messages.size(), c.messages);
    }
}

TEST_F(PollTest, TheFirmwareMessageComesAgainOnlyAfterAUsableUnit) {
    const std::pair<std::string, std::size_t> cases[] = {{"ii", 1}, {"iai", 1}, {"iui", 2}, {"ini", 2}};
    for (const auto& [ticks, messages] : cases) {
        // A usable unit arms the message again, so the cases do not affect each other. In "iai"
        // the absent unit does not arm it and the second i stays quiet; in "iui" the unit in
        // update mode does.
        PollWith('n');
        prompts.messages.clear();
        for (const char kind : ticks) PollWith(kind);
        EXPECT_EQ(prompts.messages.size(), messages) << ticks;
    }
    EXPECT_EQ(prompts.messages.at(0).text, "Korvane firmware is not compatible with the current editor.");
    EXPECT_EQ(prompts.messages.at(0).icon, ui::MessageIcon::Warning);
    EXPECT_EQ(prompts.messages.at(0).buttons, ui::MessageButtons::Ok);
}

TEST_F(PollTest, NoSecondTickRunsBehindTheMessageBox) {
    // Runs a tick inside the one that opened the box. A single exchange in the log means that the
    // inner tick returned before it even enumerated.
    prompts.whileMessageIsOpen = [&] { Poll(); };
    PollWith('i');
    EXPECT_THAT(unit.log, ElementsAre("enumerate", "open", "F1 00 F7", "read 100", "close"));
}

TEST_F(PollTest, AMessageStaysUntilTheStateChangesOrResetConnect) {
    // Writes a foreign text before the tick, so the returned status tells whether the tick
    // replaced it.
    const auto afterTick = [&](char kind) {
        main.Lbl_Status->setText("Copy completed");
        PollWith(kind);
        return Status();
    };
    EXPECT_EQ(afterTick('n'), kConnectedText);
    EXPECT_EQ(afterTick('n'), "Copy completed");

    // Polling is stopped by hand to show that ResetConnect starts it, and also that it makes the
    // next tick write the status of an unchanged unit.
    main.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    main.ResetConnect();
    EXPECT_TRUE(Polling());
    EXPECT_EQ(afterTick('n'), kConnectedText);

    EXPECT_EQ(afterTick('a'), "Not Connected");
    // Without a unit the text is written again although the state is the same as before.
    EXPECT_EQ(afterTick('a'), "Not Connected");
}

TEST_F(PollTest, UpdateStaysUsableOnlyWhileTheUnitStaysInUpdateMode) {
    PollWith('u');
    transfer.EnBtnUpdate = true;
    PollWith('u');
    EXPECT_EQ(UsableButtons(), "FIRMWARE UPDATE");
    // One tick without the unit is enough to drop EnBtnUpdate, and finding the unit again does not
    // restore it.
    PollWith('a');
    PollWith('u');
    EXPECT_EQ(UsableButtons(), "FIRMWARE");
}

}  // namespace
