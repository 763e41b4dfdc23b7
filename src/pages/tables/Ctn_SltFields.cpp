#include "model/Module1.h"
#include "model/Records.h"
#include "model/Titles.h"
#include "pages/CaptionedPopup.h"
#include "pages/tables/Ctn_Slt.h"

using namespace Module1;

namespace {

std::span<const SettingRow> FieldsOf(DeviceArea area) {
    return area == DeviceArea::Devices ? TableFields::Devices() : TableFields::Pedals();
}

QString StoredTitle(DeviceArea area, std::int64_t record) {
    return DecodeTitle(TitleOf(area, record));
}

}  // namespace

void Ctn_Slt::FillDevLbx() {
    for (int device = 0; device < Lbx_SltDev->RowCount(); ++device) {
        const auto record = RecordBytes(DeviceArea::Devices, device);
        Lbx_SltDev->SetCellText(device, 1, TtlDev[device]);
        for (const SettingRow& field : TableFields::Devices()) {
            Lbx_SltDev->SetCellText(device, field.column, CellText(field, record));
        }
        DevOffSet[device] = record[MidiDeviceRecord::kPcOffset];
    }
    Lbx_SltDev->SetSelectedRow(0);
}

void Ctn_Slt::FillXpdlLbx() {
    for (int pedal = 0; pedal < Lbx_SltXpdl->RowCount(); ++pedal) {
        const auto record = RecordBytes(DeviceArea::Pedals, pedal);
        Lbx_SltXpdl->SetCellText(pedal, 1, TtlXpdl[pedal]);
        for (const SettingRow& field : TableFields::Pedals()) {
            Lbx_SltXpdl->SetCellText(pedal, field.column, CellText(field, record));
        }
    }
    Lbx_SltXpdl->SetSelectedRow(0);
}

void Ctn_Slt::FillDevDcb(std::int64_t record) {
    if (!HasRecord(DeviceArea::Devices, record)) return;
    devTitle_->SetText(StoredTitle(DeviceArea::Devices, record));
    FillFieldsDcb(TableFields::Devices(), SelDcb_SltDev, DeviceArea::Devices, record);
}

void Ctn_Slt::FillXpdlDcb(std::int64_t record) {
    if (!HasRecord(DeviceArea::Pedals, record)) return;
    xpdlTitle_->SetText(StoredTitle(DeviceArea::Pedals, record));
    FillFieldsDcb(TableFields::Pedals(), SelDcb_SltXpdl, DeviceArea::Pedals, record);
}

// All menus are refilled before any is selected: selecting "PC# Offset" renumbers its neighbour.
void Ctn_Slt::FillFieldsDcb(std::span<const SettingRow> fields, const std::vector<ui::PopupMenu*>& menus,
                            DeviceArea area, std::int64_t record) {
    const auto bytes = RecordBytes(area, record);
    for (ui::PopupMenu* const menu : menus) menu->RemoveAllRows();
    for (std::size_t field = 0; field < fields.size(); ++field) menus[field]->AddRows(fields[field].choices(bytes));
    for (std::size_t field = 0; field < fields.size(); ++field) {
        menus[field]->SetSelectedIndex(RowOfByte(fields[field], bytes));
    }
}

void Ctn_Slt::FieldChosen(DeviceArea area, int field) {
    const bool devices = area == DeviceArea::Devices;
    ui::PopupMenu* const menu = (devices ? SelDcb_SltDev : SelDcb_SltXpdl)[field];
    const std::int64_t record = devices ? RowDev : RowXpdl;
    const std::optional<int> chosen = ChosenRow(menu);
    if (!chosen || SltDisplaying != 0 || !HasRecord(area, record)) return;

    const SettingRow& setting = FieldsOf(area)[field];
    const auto bytes = RecordBytes(area, record);
    (devices ? Lbx_SltDev : Lbx_SltXpdl)->SetCellText(record, setting.column, menu->SelectedText());
    bytes[setting.byte] = static_cast<std::uint8_t>(*chosen + setting.offset);

    if (!devices || setting.byte != MidiDeviceRecord::kPcOffset) return;
    // The scroll limit is shown in the counting that the offset chooses; its byte stays.
    DevOffSet[record] = *chosen;
    const SettingRow& scroll = TableFields::Devices()[MidiDeviceRecord::kMaxScrollPc];
    Dcb_SltDev4->RemoveAllRows();
    Dcb_SltDev4->AddRows(scroll.choices(bytes));
    Dcb_SltDev4->SetSelectedIndex(RowOfByte(scroll, bytes));
    main_.ChangeDev();
}

void Ctn_Slt::DevTitleStored(const QString& title) {
    TtlDev[RowDev] = title;
    Lbx_SltDev->SetCellText(RowDev, 1, title);
    for (int pedal = 0; pedal < Lbx_SltXpdl->RowCount(); ++pedal) {
        if (RecordBytes(DeviceArea::Pedals, pedal)[XpdlRecord::kDevice] == RowDev) {
            Lbx_SltXpdl->SetCellText(pedal, 2, title);
        }
    }
    // In place, so that the shown pedal keeps its device selected.
    Dcb_SltXpdl1->SetRowText(static_cast<int>(RowDev), title);
    main_.ReadTtl();
    main_.ChangeDev();
}

void Ctn_Slt::XpdlTitleStored(const QString& title) {
    TtlXpdl[RowXpdl] = title;
    Lbx_SltXpdl->SetCellText(RowXpdl, 1, title);
    main_.ReadTtl();
    main_.ChangeXpdl();
}
