#include "service/RawRecords.h"

#include "model/Titles.h"

namespace service {
namespace {

QStringList Numbers(const QString& prefix, int count, int digits) {
    QStringList names;
    for (int number = 1; number <= count; ++number) names << Numbered(prefix, number, digits);
    return names;
}

bool Offers(int areaRow, std::int64_t record) {
    return areaRow >= 0 && areaRow < std::ssize(kRawAreas) && record >= 0 && record < kRawAreas[areaRow].records;
}

}  // namespace

QStringList AreaNames() {
    QStringList names;
    for (const RawArea& area : kRawAreas) names << area.name;
    return names;
}

QStringList RecordNames(int areaRow) {
    if (!Offers(areaRow, 0)) return {};
    const RawArea& area = kRawAreas[areaRow];
    switch (area.area) {
        case DeviceArea::Presets: return Numbers("Preset.", area.records - 1, 3) << "Preset.GLB";
        case DeviceArea::Songs: return Numbers("Song.", area.records, 3);
        case DeviceArea::Setlists: return Numbers("Setlist.", area.records, 2);
        case DeviceArea::Switches: {
            QStringList names;
            for (int page = 1; page <= area.records / 10; ++page)
                names << Numbers(QString("Pg.%1  Sw.").arg(page), 10, 2);
            return names;
        }
        case DeviceArea::PageTitles: return Numbers("Pg.", area.records, 1);
        case DeviceArea::Devices: return Numbers("Dev.", area.records, 2);
        case DeviceArea::Pedals: return Numbers("Xpdl.", area.records, 2);
        case DeviceArea::SysEx: return Numbers("SysEx.", area.records, 2);
        case DeviceArea::Global:
        case DeviceArea::Service: return {"Null"};
    }
    return {};
}

QStringList NumberNames(int count) {
    QStringList names;
    for (int number = 0; number < count; ++number) names << Numbered({}, number, 3);
    return names;
}

std::span<std::uint8_t> RawRecord(int areaRow, std::int64_t record) {
    if (!Offers(areaRow, record)) return {};
    const DeviceArea area = kRawAreas[areaRow].area;
    // The page titles are one block, not records.
    if (area == DeviceArea::PageTitles) return TitleOf(area, record);
    return RecordBytes(area, record);
}

QString ByteText(int offset, int value) {
    return Numbered({}, offset, 3) + " : " + Numbered({}, value, 3);
}

}  // namespace service
