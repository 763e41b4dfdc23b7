/*
 * Finds the 16-byte title fields inside the image and converts them to and from QString. The
 * tables in Module1 hold decoded copies that RebuildTitleTables refills from the image.
 * EncodeTitle changes only the bytes, so a table entry keeps its old text until its caller updates
 * it or the tables are rebuilt.
 */
#include "model/Titles.h"

#include <QList>
#include <stdexcept>

#include "model/Module1.h"
#include "model/Records.h"

namespace {

void DecodeTitles(DeviceArea area, std::span<QString> table, std::int64_t first = 0) {
    for (QString& title : table) title = DecodeTitle(TitleOf(area, first++));
}

}  // namespace

TitleField TitleOf(DeviceArea area, std::int64_t index) {
    if (area == DeviceArea::Global || area == DeviceArea::Service) {
        throw std::out_of_range("this area has no titles");
    }
    // A record ends with its title, so the record's length does not matter here.
    if (area != DeviceArea::PageTitles) return RecordBytes(area, index).last<kTitleSize>();

    // Page titles lie back to back in one record: page 2 takes bytes 32 to 47. The index is
    // checked here because RecordBytes is only asked for record 0.
    if (index < 0 || index >= std::ssize(Module1::TtlPg)) throw std::out_of_range("no such page title");
    return RecordBytes(area, 0).subspan(index * kTitleSize).first<kTitleSize>();
}

void EncodeTitle(const QString& text, TitleField field) {
    const QList<uint> codes = text.toUcs4();
    for (int i = 0; i < kTitleSize; ++i) {
        // Past the end of the text, value() gives a blank, which pads the field.
        const uint code = codes.value(i, ' ');
        field[i] = code >= ' ' && code <= 'z' ? static_cast<std::uint8_t>(code) : '*';
    }
}

QString DecodeTitle(std::span<const std::uint8_t, kTitleSize> field) {
    return QLatin1String(reinterpret_cast<const char*>(field.data()), kTitleSize).trimmed();
}

QString Numbered(const QString& prefix, std::int64_t number, int digits) {
    return prefix + QString::number(number).rightJustified(digits, '0');
}

QString VersionText(int major, int minor) {
    return Numbered(QString::number(major) + '.', minor, 2);
}

void RebuildTitleTables() {
    using namespace Module1;
    DecodeTitles(DeviceArea::Presets, TtlPst);
    DecodeTitles(DeviceArea::Songs, TtlSng);
    DecodeTitles(DeviceArea::Setlists, TtlSet);
    for (int page = 0; page < std::ssize(TtlSw); ++page) {
        // Switch records are numbered on through the pages, so page 1 begins at record
        // kSlotsPerPage.
        DecodeTitles(DeviceArea::Switches, TtlSw[page], page * SwitchRecord::kSlotsPerPage);
    }
    DecodeTitles(DeviceArea::PageTitles, TtlPg);
    DecodeTitles(DeviceArea::Devices, TtlDev);
    DecodeTitles(DeviceArea::Pedals, TtlXpdl);
    DecodeTitles(DeviceArea::SysEx, TtlSys);
    for (int device = 0; device < std::ssize(DevOffSet); ++device) {
        DevOffSet[device] = RecordBytes(DeviceArea::Devices, device)[MidiDeviceRecord::kPcOffset];
    }
}
