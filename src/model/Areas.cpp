/*
 * Turns an area and a number into a view of the matching bytes in the Module1 arrays. Records and
 * packets are both cut out of the span that UnitBytes returns, and numbers are tested before they
 * are used as an index. Writing through a returned span changes the image itself.
 */
#include "model/Areas.h"

#include <stdexcept>

#include "model/Module1.h"

namespace {

void RequireBelow(std::int64_t number, int count) {
    if (number < 0 || number >= count) throw std::out_of_range("no such place in the device image");
}

}  // namespace

std::span<std::uint8_t> UnitBytes(DeviceArea area, std::int64_t unit) {
    using namespace Module1;
    RequireBelow(unit, LayoutOf(area).Units());
    switch (area) {
        case DeviceArea::Presets: return DataPst[unit];
        case DeviceArea::Songs: return DataSng[unit];
        case DeviceArea::Setlists: return DataSet[unit];
        case DeviceArea::Switches: return DataSw[unit];
        case DeviceArea::PageTitles: return DataPgTtl;
        case DeviceArea::Devices: return DataDev[unit];
        case DeviceArea::Pedals: return DataXpdl[unit];
        case DeviceArea::SysEx: return DataSys[unit];
        case DeviceArea::Global: return DataGlb;
        case DeviceArea::Service: return DataSec;
    }
    // Not reached for an area beyond the ten: LayoutOf has thrown by then.
    return {};
}

std::span<std::uint8_t> RecordBytes(DeviceArea area, std::int64_t record) {
    const AreaLayout& layout = LayoutOf(area);
    RequireBelow(record, layout.records);
    // In a table area, record 19 is in unit 19 / 8 = 2, at byte 19 % 8 * 32 = 96.
    return UnitBytes(area, record / layout.recordsPerUnit)
        .subspan(record % layout.recordsPerUnit * layout.recordSize, layout.recordSize);
}

RecordPacket PacketBytes(DeviceArea area, std::int64_t unit, int packet) {
    RequireBelow(packet, LayoutOf(area).PacketsPerUnit());
    return UnitBytes(area, unit).subspan(packet * kPacketSize).first<kPacketSize>();
}
