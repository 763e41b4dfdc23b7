#pragma once

#include <QWidget>
#include <cstdint>
#include <span>

#include "pages/PageServices.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The raw-data window: any byte of any record of the image, shown and changed one at a time.
// It works on the image alone. Closing it deletes it, once its handlers have returned.
class WindowSecret final : public QWidget {
public:
    WindowSecret(QWidget* parent, PageServices& main);

    // LOAD, DUMP and UPDATE lock Edit and Apply while they run: a run reads or replaces the image.
    void LockForRun(bool locked);

    std::int64_t SdArea = 0;
    std::int64_t SdAddress = 0;

    ui::RoundRectangle *RoundRectangle2, *RoundRectangle3, *RoundRectangle4;
    ui::Label *Lbl_Sd2, *Lbl_Sd3, *Lbl_Sd4, *Lbl_Sd5;
    ui::PopupMenu *Dcb_SdArea, *Dcb_SdAddress, *Dcb_SdData1, *Dcb_SdData2;
    ui::PushButton *Btn_SdShow, *Btn_SdEdit, *Btn_SdApply;
    ui::ListBox* Lbx_ShowData;

private:
    void AddRecordChoice();
    void AddByteChange();
    void AddByteList();

    void Event_Open();
    void Dcb_SdArea_SelectionChanged();
    void Dcb_SdAddress_SelectionChanged();
    void Btn_SdShow_Action();
    void Btn_SdEdit_Action();
    void Btn_SdApply_Action();
    QColor Lbx_ShowData_CellBackgroundPaint(int row, int column) const;
    QColor Lbx_ShowData_CellTextPaint(int row, int column) const;

    std::span<std::uint8_t> ChosenRecord() const;
    void ListRecord();

    PageServices& main_;
};
