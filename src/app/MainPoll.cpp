/*
 * Asks the unit on each tick who it is and passes the answer on to ConnectDevice, the lamp, the
 * status text and the transfer page. ConnectDeviceOld remembers the last state shown, and other
 * code changes it to force the text to be written again. A tick during an exchange does nothing.
 */
#include "app/Main.h"
#include "device/Identify.h"
#include "device/Link.h"
#include "toolkit/Prompts.h"
#include "transfer/Ctn_Trn.h"

using namespace Module1;

namespace {

// Differs from every connection state.
constexpr std::int64_t kStatusOutdated = 3;

QColor LampColor(ConnectState state) {
    if (state == kNoUnit) return ui::kBlack;
    return state == kUpdateMode ? ui::kRed : ui::kBlue;
}

QString StatusText(const device::Identity& unit) {
    if (unit.state == kNoUnit) return "Not Connected";
    return "Connected   SN:" + unit.serial +
           (unit.state == kUpdateMode ? "  Update Mode" : "  FW: " + unit.version);
}

}  // namespace

void Main::Tmr_Connect_Action() {
    if (ExchangeRunning()) return;

    const bool listed = device::UnitIsListed();
    // Held to the end of the tick, so that nothing else starts behind the message box.
    const auto link = device::Link::Open();
    // An unlisted unit, a link that does not open and a missing answer all end in the same default
    // Identity.
    const auto answer = listed && link ? link->Ask(device::IdentifyRequest()) : std::nullopt;
    const device::Identity unit = answer ? device::JudgeIdentifyAnswer(*answer) : device::Identity();

    ConnectDevice = unit.state;
    // A unit in any connected state arms the firmware warning again; otherwise OutOfFw keeps it
    // from returning on every tick.
    if (unit.state != kNoUnit) OutOfFw = 0;
    if (unit.incompatibleFirmware && OutOfFw == 0) {
        OutOfFw = 1;
        ui::MessageBox("Korvane firmware is not compatible with the current editor.",
                       ui::MessageIcon::Warning);
    }

    Rr_Connect->SetFillColor(LampColor(unit.state));
    if (unit.state == kNoUnit || unit.state != ConnectDeviceOld) Lbl_Status->setText(StatusText(unit));
    Ctn_Trn1->FollowConnection(unit.state);
    ConnectDeviceOld = ConnectDevice;
}

void Main::ResumePoll() {
    // The ForceQuit test keeps an exchange that ends during closing from starting the timer again.
    if (!ExchangeRunning() && ForceQuit == 0) Tmr_Connect->SetRunMode(ui::Timer::kRepeating);
}

void Main::ResetConnect() {
    ConnectDeviceOld = kStatusOutdated;
    ResumePoll();
}
