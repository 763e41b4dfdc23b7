/*
 * Talks to the unit over a Link that is held as long as the conversation lasts. Record reads and
 * writes go through Transfer, which keeps the connection timer off meanwhile; recall, hold,
 * release and reset open the link just for one message and leave the timer alone. A recall, hold
 * or release without an answer sets HidError, and from then on hold and release are no longer
 * sent.
 */
#include "app/Main.h"
#include "device/RecordExchange.h"
#include "toolkit/InputGuard.h"
#include "transfer/Ctn_Trn.h"

using namespace Module1;
using namespace device;

namespace {

constexpr int kPauseMs = 300;

// A unit in update mode gets no link here either, since its state is not kConnected.
std::unique_ptr<Link> OpenIfConnected() {
    return ConnectDevice == kConnected ? Link::Open() : nullptr;
}

}  // namespace

bool Main::ExchangeRunning() const {
    return Link::InUse();
}

bool Main::Transfer(DeviceArea area, std::int64_t index, RecordExchange exchange) {
    bool succeeded = false;
    if (auto link = CanExchange(area, index) ? Link::Open() : nullptr) {
        Tmr_Connect->SetRunMode(ui::Timer::kOff);
        const ui::InputGuard guard;
        // Closing the window cuts the pause short but not the exchange, which would leave the unit held.
        Ctn_Trn1->WaitTime(kPauseMs);
        succeeded = exchange(*link, area, index, ui::KeepAliveInExchange);
        // ResumePoll does nothing while the link is in use, so the link has to go first or the
        // timer would stay off.
        link.reset();
        ResumePoll();
    }
    // The next tick that finds a unit then sees a changed state and puts the connection text back
    // over the exchange's message.
    ConnectDeviceOld = kNoUnit;
    return succeeded;
}

bool Main::DeviceRead(DeviceArea area, std::int64_t index) {
    const bool succeeded = Transfer(area, index, ReadRecord);
    // These reads are only a step of a longer command.
    const bool quiet = area == DeviceArea::PageTitles || (area == DeviceArea::Global && index != 0);
    // A failure is shown for any area; a quiet read that succeeds leaves the status text as it
    // was.
    if (!succeeded || !quiet) Lbl_Status->setText(succeeded ? "Reading completed." : "Reading failed.");
    return succeeded;
}

bool Main::DeviceWrite(DeviceArea area, std::int64_t index) {
    const bool succeeded = Transfer(area, index, WriteRecord);
    Lbl_Status->setText(succeeded ? "Writing completed." : "Writing failed.");
    return succeeded;
}

void Main::RecallPst(std::int64_t preset) {
    // The number may come from a song slot, which can hold anything.
    if (!HasRecord(DeviceArea::Presets, preset)) return;
    const auto link = OpenIfConnected();
    if (link && !link->Ask(RecallPresetRequest(preset))) HidError = 1;
}

void Main::SendAlone(const Message& message) {
    const auto link = HidError == 1 ? nullptr : OpenIfConnected();
    if (!link) return;
    const ui::InputGuard guard;
    ui::ProcessEvents();
    if (!link->Ask(message)) HidError = 1;
}

void Main::SendHld() {
    SendAlone(HoldRequest());
}

void Main::SendRls() {
    SendAlone(ReleaseRequest());
}

void Main::SendRst() {
    const auto link = OpenIfConnected();
    if (!link) return;
    const ui::InputGuard guard;
    ui::ProcessEvents();
    // Reset is sent without waiting for an answer, and an earlier HidError does not hold it back.
    link->Send(ResetRequest());
}
