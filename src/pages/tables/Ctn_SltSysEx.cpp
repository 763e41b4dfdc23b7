#include "model/Module1.h"
#include "model/Records.h"
#include "model/Titles.h"
#include "pages/tables/Ctn_Slt.h"
#include "toolkit/Prompts.h"

using namespace Module1;

namespace {

constexpr int kFirstByteColumn = 2;

bool IsByteCell(int row, int column) {
    return HasRecord(DeviceArea::SysEx, row) && column >= kFirstByteColumn &&
           column < kFirstByteColumn + SysExRecord::kMessageSize;
}

}  // namespace

void Ctn_Slt::FillSysLbx() {
    for (int record = 0; record < Lbx_SltSys->RowCount(); ++record) {
        const auto bytes = RecordBytes(DeviceArea::SysEx, record);
        for (int byte = 0; byte < SysExRecord::kMessageSize; ++byte) {
            Lbx_SltSys->SetCellText(record, kFirstByteColumn + byte, TableFields::SysExByteText(bytes[byte]));
        }
        Lbx_SltSys->SetCellText(record, 1, TtlSys[record]);
    }
    Lbx_SltSys->SetSelectedRow(0);
}

void Ctn_Slt::FillSysTxf(std::int64_t record) {
    if (HasRecord(DeviceArea::SysEx, record)) sysTitle_->SetText(DecodeTitle(TitleOf(DeviceArea::SysEx, record)));
}

// A byte cell opens at once, on its own row, so that the title field shows the record being edited.
bool Ctn_Slt::Lbx_SltSys_CellClick(int row, int column) {
    if (!IsByteCell(row, column)) return false;
    Lbx_SltSys->SetSelectedRow(row);
    RowSys = row;
    ClmSys = column - kFirstByteColumn;
    Lbx_SltSys->EditCell(row, column);
    return true;
}

// The value goes into the byte of the cell whose edit ended.
void Ctn_Slt::Lbx_SltSys_CellAction(int row, int column) {
    if (SltDisplaying != 0 || Lbx_SltSys->SelectedRow() < 0 || !IsByteCell(row, column)) return;
    std::uint8_t& byte = RecordBytes(DeviceArea::SysEx, row)[column - kFirstByteColumn];
    const int value = TableFields::SysExByteOf(Lbx_SltSys->CellText(row, column));
    if (value >= 0) {
        byte = static_cast<std::uint8_t>(value);
        return;
    }
    ui::MessageBox("Invalid number.", ui::MessageIcon::Warning);
    Lbx_SltSys->SetCellText(row, column, TableFields::SysExByteText(128));
    byte = 128;
}

void Ctn_Slt::SysTitleStored(const QString& title) {
    TtlSys[RowSys] = title;
    Lbx_SltSys->SetCellText(RowSys, 1, title);
    main_.ReadTtl();
    main_.ChangeDev();
}
