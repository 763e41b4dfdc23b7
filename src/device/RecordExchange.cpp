#include "device/RecordExchange.h"

#include <algorithm>

#include "model/Module1.h"
#include "model/Records.h"

using namespace Module1;

namespace device {
namespace {

// Only in the areas of presets, songs, setlists and switches does the index pick a record.
bool IsIndexed(DeviceArea area) {
    return LayoutOf(area).records > 1 && !LayoutOf(area).IsTable();
}

struct TransferUnit {
    std::int64_t wireNumber;
    std::span<std::uint8_t> bytes;
};

// The transfer units that one read or write moves, where they land or come from. The page titles
// and the global block travel through the buffer, where the pages merge them with the image.
std::vector<TransferUnit> UnitsOf(DeviceArea area, std::int64_t index) {
    if (area == DeviceArea::PageTitles || area == DeviceArea::Global)
        return {{index, std::span(BufferData).first(LayoutOf(area).UnitSize())}};
    if (!LayoutOf(area).IsTable()) return {{index, UnitBytes(area, IsIndexed(area) ? index : 0)}};
    std::vector<TransferUnit> blocks;
    for (int block = 0; block < LayoutOf(area).Units(); ++block)
        blocks.push_back({block, UnitBytes(area, block)});
    return blocks;
}

}  // namespace

bool CanExchange(DeviceArea area, std::int64_t index) {
    return !IsIndexed(area) || HasRecord(area, index);
}

bool ReadRecord(Link& link, DeviceArea area, std::int64_t index, const std::function<void()>& keepAlive) {
    const std::vector<TransferUnit> units = UnitsOf(area, index);
    std::vector<std::vector<std::uint8_t>> staged;
    const auto read = [&](const TransferUnit& unit) {
        auto bytes = link.ReadUnit(area, unit.wireNumber, keepAlive);
        if (bytes) staged.push_back(std::move(*bytes));
        return bytes.has_value();
    };
    const bool complete = link.Ask(HoldRequest()) && std::ranges::all_of(units, read);
    const bool released = link.Ask(ReleaseRequest()).has_value();
    if (!complete || !released) return false;

    for (std::size_t i = 0; i < units.size(); ++i) std::ranges::copy(staged[i], units[i].bytes.data());
    if (area == DeviceArea::Service) {
        DataSec[ServiceBlock::kEditorMajor] = static_cast<std::uint8_t>(Version[0]);
        DataSec[ServiceBlock::kEditorMinor] = static_cast<std::uint8_t>(Version[1]);
    }
    return true;
}

bool WriteRecord(Link& link, DeviceArea area, std::int64_t index, const std::function<void()>& keepAlive) {
    // Timers run between the packets and may change the record: it goes as it was at the start.
    std::vector<std::pair<std::int64_t, std::vector<std::uint8_t>>> units;
    for (const TransferUnit& unit : UnitsOf(area, index))
        units.emplace_back(unit.wireNumber, std::vector(unit.bytes.begin(), unit.bytes.end()));

    WriteWait wait(keepAlive);
    const auto write = [&](const auto& unit) {
        keepAlive();
        return link.WriteUnit(area, unit.first, unit.second, wait);
    };
    const bool complete = link.Ask(HoldRequest(), wait) && std::ranges::all_of(units, write);
    // The write of the page titles, which follows a switch, releases and resets the unit.
    if (complete && area == DeviceArea::Switches) return true;

    const bool released = link.Ask(ReleaseRequest(), wait);
    link.Send(ResetRequest());
    return complete && released;
}

}  // namespace device
