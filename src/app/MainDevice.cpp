#include <algorithm>

#include "app/Main.h"
#include "device/Link.h"
#include "model/Records.h"
#include "transfer/Ctn_Trn.h"

using namespace Module1;
using namespace device;

namespace {

constexpr int kPauseMs = 300;

// Only in the areas of presets, songs, setlists and switches does the index pick a record.
bool IsIndexed(DeviceArea area) {
    return LayoutOf(area).records > 1 && !LayoutOf(area).IsTable();
}

struct TransferUnit {
    std::int64_t wireNumber;
    std::span<std::uint8_t> bytes;
};

// The transfer units that one read or write moves.
std::vector<TransferUnit> UnitsOf(DeviceArea area, std::int64_t index) {
    if (!LayoutOf(area).IsTable()) return {{index, UnitBytes(area, IsIndexed(area) ? index : 0)}};
    std::vector<TransferUnit> blocks;
    for (int block = 0; block < LayoutOf(area).Units(); ++block)
        blocks.push_back({block, UnitBytes(area, block)});
    return blocks;
}

bool ReadRecord(Link& link, DeviceArea area, std::int64_t index) {
    const std::vector<TransferUnit> units = UnitsOf(area, index);
    std::vector<std::vector<std::uint8_t>> staged;
    const auto read = [&](const TransferUnit& unit) {
        auto bytes = link.ReadUnit(area, unit.wireNumber, ui::ProcessEvents);
        if (bytes) staged.push_back(std::move(*bytes));
        return bytes.has_value();
    };
    const bool complete = link.Ask(HoldRequest()) && std::ranges::all_of(units, read);
    const bool released = link.Ask(ReleaseRequest()).has_value();
    if (!complete || !released) return false;

    // The page merges what it wants of these two into the image.
    const bool buffered = area == DeviceArea::PageTitles || area == DeviceArea::Global;
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::ranges::copy(staged[i], buffered ? BufferData.data() : units[i].bytes.data());
    }
    if (area == DeviceArea::Service) {
        DataSec[ServiceBlock::kEditorMajor] = static_cast<std::uint8_t>(Version[0]);
        DataSec[ServiceBlock::kEditorMinor] = static_cast<std::uint8_t>(Version[1]);
    }
    return true;
}

bool WriteRecord(Link& link, DeviceArea area, std::int64_t index) {
    const auto write = [&](const TransferUnit& unit) {
        ui::ProcessEvents();
        return link.WriteUnit(area, unit.wireNumber, unit.bytes);
    };
    const bool complete = link.Ask(HoldRequest()) && std::ranges::all_of(UnitsOf(area, index), write);
    // The write of the page titles, which follows a switch, releases and resets the unit.
    if (complete && area == DeviceArea::Switches) return true;

    const bool released = link.Ask(ReleaseRequest()).has_value();
    link.Send(ResetRequest());
    return complete && released;
}

std::unique_ptr<Link> OpenIfConnected() {
    return ConnectDevice == kConnected ? Link::Open() : nullptr;
}

}  // namespace

bool Main::ExchangeRunning() const {
    return Link::InUse();
}

bool Main::Transfer(DeviceArea area, std::int64_t index, const RecordExchange& exchange) {
    bool succeeded = false;
    if (auto link = IsIndexed(area) && !HasRecord(area, index) ? nullptr : Link::Open()) {
        Tmr_Connect->SetRunMode(ui::Timer::kOff);
        // Closing the window cuts the pause short but not the exchange, which would leave the unit held.
        Ctn_Trn1->WaitTime(kPauseMs);
        succeeded = exchange(*link);
        link.reset();
        ResumePoll();
    }
    ConnectDeviceOld = kNoUnit;
    return succeeded;
}

bool Main::DeviceRead(DeviceArea area, std::int64_t index) {
    const bool succeeded = Transfer(area, index, [=](Link& link) { return ReadRecord(link, area, index); });
    // These reads are only a step of a longer command.
    const bool quiet = area == DeviceArea::PageTitles || (area == DeviceArea::Global && index != 0);
    if (!succeeded || !quiet) Lbl_Status->setText(succeeded ? "Reading completed." : "Reading failed.");
    return succeeded;
}

bool Main::DeviceWrite(DeviceArea area, std::int64_t index) {
    const bool succeeded = Transfer(area, index, [=](Link& link) { return WriteRecord(link, area, index); });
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
    ui::ProcessEvents();
    link->Send(ResetRequest());
}
