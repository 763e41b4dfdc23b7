#include "pages/tables/Ctn_Slt.h"

#include "model/Titles.h"
#include "pages/RecordMenu.h"

namespace {

void AddCaptionedRows(ui::ListBox* list, const QString& caption, int rows) {
    list->RemoveAllRows();
    for (int row = 0; row < rows; ++row) list->AddRow({Numbered(caption, row + 1, 2)});
}

}  // namespace

Ctn_Slt::Table Ctn_Slt::TableOf(DeviceArea area) {
    switch (area) {
    case DeviceArea::Devices:
        return {area, Lbx_SltDev, &RowDev};
    case DeviceArea::Pedals:
        return {area, Lbx_SltXpdl, &RowXpdl};
    default:
        return {DeviceArea::SysEx, Lbx_SltSys, &RowSys};
    }
}

// Runs with the guard down: the lists' first rows and the editors' menus act on their own
// selections, which only store back what they show.
void Ctn_Slt::DisplayInitial() {
    for (ui::PopupMenu* const menu : SelDcb_SltDev) menu->RemoveAllRows();
    for (ui::PopupMenu* const menu : SelDcb_SltXpdl) menu->RemoveAllRows();
    AddCaptionedRows(Lbx_SltDev, "  Dev.", LayoutOf(DeviceArea::Devices).records);
    AddCaptionedRows(Lbx_SltXpdl, "  XPDL.", LayoutOf(DeviceArea::Pedals).records);
    AddCaptionedRows(Lbx_SltSys, "  Syx.", LayoutOf(DeviceArea::SysEx).records);
    for (DeviceArea area : {DeviceArea::Devices, DeviceArea::Pedals, DeviceArea::SysEx}) FillTable(area);
    SltDisplaying = 0;
}

// The list from the image, then the editor on record 0.
void Ctn_Slt::FillTable(DeviceArea area) {
    switch (area) {
    case DeviceArea::Devices:
        FillDevLbx();
        FillDevDcb(0);
        break;
    case DeviceArea::Pedals:
        FillXpdlLbx();
        FillXpdlDcb(0);
        break;
    default:
        FillSysLbx();
        FillSysTxf(0);
        break;
    }
}

void Ctn_Slt::Lbx_Change(DeviceArea area) {
    const Table table = TableOf(area);
    const int row = table.list->SelectedRow();
    if (row < 0 || row >= table.list->RowCount() || SltDisplaying != 0) return;
    *table.row = row;
    if (area == DeviceArea::SysEx) {
        FillSysTxf(row);
        return;
    }
    SltDisplaying = 1;
    if (area == DeviceArea::Devices) FillDevDcb(row);
    if (area == DeviceArea::Pedals) FillXpdlDcb(row);
    SltDisplaying = 0;
}

namespace {

GroupItems MenuOf(DeviceArea area) {
    const QString name = area == DeviceArea::Devices ? "DEVICE" : area == DeviceArea::Pedals ? "XPDL" : "MIDI SYSEX";
    return {"Read " + name + " from Korvane", "Write " + name + " to Korvane"};
}

}  // namespace

void Ctn_Slt::ConstructContextualMenu(DeviceArea area, ui::ContextMenu& menu) const {
    AddGroupItems(menu, main_, MenuOf(area));
}

void Ctn_Slt::ContextualMenuAction(DeviceArea area, const ui::MenuItem& chosen) {
    switch (GroupCommandOf(chosen, MenuOf(area))) {
    case GroupCommand::Read:
        ActReadTable(area);
        break;
    case GroupCommand::Write:
        ActWriteTable(area);
        break;
    case GroupCommand::None:
        break;
    }
}

// A failed read changes nothing; a good one shows record 0 here and the new titles elsewhere.
void Ctn_Slt::ActReadTable(DeviceArea area) {
    if (!main_.DeviceRead(area, 0)) return;
    main_.ReadTtl();
    SltDisplaying = 1;
    *TableOf(area).row = 0;
    FillTable(area);
    if (area == DeviceArea::Pedals) {
        main_.ChangeXpdl();
    } else {
        main_.ChangeDev();
    }
    SltDisplaying = 0;
}

void Ctn_Slt::ActWriteTable(DeviceArea area) {
    SltDisplaying = 1;
    main_.DeviceWrite(area, 0);
    SltDisplaying = 0;
}
