#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "model/Areas.h"
#include "model/SettingRows.h"
#include "pages/Page.h"
#include "pages/TitleBinding.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The page of the device, expression-pedal and SysEx tables.
class Ctn_Slt : public Page {
public:
    Ctn_Slt(QWidget* parent, PageServices& main);
    ~Ctn_Slt() override;

    // Ctn_Slt.cpp
    void DisplayInitial();
    // Ctn_SltFields.cpp
    void FillDevDcb(std::int64_t record);
    void FillDevLbx();
    void FillXpdlDcb(std::int64_t record);
    void FillXpdlLbx();
    // Ctn_SltSysEx.cpp
    void FillSysLbx();
    void FillSysTxf(std::int64_t record);

    std::int64_t SltDisplaying = 0;
    std::int64_t RowDev = 0;
    std::int64_t RowXpdl = 0;
    std::int64_t RowSys = 0;
    std::int64_t ClmSys = 1;

    ui::Label *Lbl_SltBg1, *Lbl_SltBg2, *Lbl_SltBg3, *Lbl_SltBg4;
    ui::RoundRectangle *Rr_Slt1, *Rr_Slt2, *Rr_Slt4;
    ui::ListBox *Lbx_SltDev, *Lbx_SltXpdl, *Lbx_SltSys;
    ui::Label *Lbl_SltDev0, *Lbl_SltDev1, *Lbl_SltDev2, *Lbl_SltDev3, *Lbl_SltDev4;
    ui::TextField* Txf_SltDevTtl;
    ui::PopupMenu *Dcb_SltDev1, *Dcb_SltDev2, *Dcb_SltDev3, *Dcb_SltDev4;
    ui::Label *Lbl_SltXpdl0, *Lbl_SltXpdl1, *Lbl_SltXpdl2, *Lbl_SltXpdl3, *Lbl_SltXpdl4, *Lbl_SltXpdl5,
        *Lbl_SltXpdl6;
    ui::TextField* Txf_SltXpdlTtl;
    ui::PopupMenu *Dcb_SltXpdl1, *Dcb_SltXpdl2, *Dcb_SltXpdl3, *Dcb_SltXpdl4, *Dcb_SltXpdl5, *Dcb_SltXpdl6;
    ui::Label* Lbl_SltSys0;
    ui::TextField* Txf_SltSysTtl;

    // Repeated controls by index; Main::FillControlArrays fills them.
    std::vector<ui::PopupMenu*> SelDcb_SltDev, SelDcb_SltXpdl;

private:
    // One of the three tables with its list and its editor.
    struct Table {
        DeviceArea area;
        ui::ListBox* list;
        std::int64_t* row;
    };

    // Ctn_SltLayout.cpp
    void AddDevices();
    void AddPedals();
    void AddSysEx();
    void ConnectHandlers();

    // Ctn_Slt.cpp
    Table TableOf(DeviceArea area);
    void Lbx_Change(DeviceArea area);
    void ConstructContextualMenu(DeviceArea area, ui::ContextMenu& menu) const;
    void ContextualMenuAction(DeviceArea area, const ui::MenuItem& chosen);
    void ActReadTable(DeviceArea area);
    void ActWriteTable(DeviceArea area);
    void FillTable(DeviceArea area);

    // Ctn_SltFields.cpp
    void FillFieldsDcb(std::span<const SettingRow> fields, const std::vector<ui::PopupMenu*>& menus,
                       DeviceArea area, std::int64_t record);
    void FieldChosen(DeviceArea area, int field);
    void DevTitleStored(const QString& title);
    void XpdlTitleStored(const QString& title);

    // Ctn_SltSysEx.cpp
    bool Lbx_SltSys_CellClick(int row, int column);
    void Lbx_SltSys_CellAction(int row, int column);
    void SysTitleStored(const QString& title);

    std::unique_ptr<TitleBinding> devTitle_, xpdlTitle_, sysTitle_;
};
