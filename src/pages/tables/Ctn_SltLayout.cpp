#include "pages/tables/Ctn_Slt.h"

using namespace ui;

namespace {

constexpr int kListLeft = 30;
constexpr QSize kListSize{1100, 73};

Label* Heading(QWidget* page, const QPoint& corner, const QString& text) {
    return Add<Label>(page, {corner, QSize(180, 20)}, text, SystemFont(15, kBold));
}

RoundRectangle* Frame(QWidget* page, int top) {
    return Add<RoundRectangle>(page, {10, top, 1140, 165});
}

ListBox* TableList(QWidget* frame, int top, std::vector<int> widths, int columns) {
    auto* const list = Add<ListBox>(frame, {{kListLeft, top}, kListSize}, columns, std::move(widths));
    list->SetRequiresSelection(true);
    list->CellBackgroundPaint.Connect([list](int row, int) { return list->IsSelected(row) ? kBlue : QColor(); });
    return list;
}

Label* TitleCaption(QWidget* frame, const QPoint& corner, const QString& text) {
    return Add<Label>(frame, {corner, QSize(80, 20)}, text, SystemFont(14));
}

Label* MenuCaption(QWidget* frame, const QPoint& corner, int width, const QString& text) {
    return Add<Label>(frame, {corner, QSize(width, 20)}, text, SystemFont(13));
}

TextField* TitleEntry(QWidget* frame, const QPoint& corner) {
    auto* const field = Add<TextField>(frame, {corner, QSize(170, 22)}, Consolas(14));
    field->setMaxLength(16);
    field->setAlignment(Qt::AlignHCenter);
    field->SetColors(kBlack, kWhite);
    return field;
}

PopupMenu* Menu(QWidget* frame, const QPoint& corner, int width) {
    return Add<PopupMenu>(frame, {corner, QSize(width, 22)});
}

}  // namespace

Ctn_Slt::Ctn_Slt(QWidget* parent, PageServices& main) : Page(parent, main) {
    AddDevices();
    AddPedals();
    AddSysEx();
    ConnectHandlers();
}

Ctn_Slt::~Ctn_Slt() = default;

void Ctn_Slt::AddDevices() {
    Lbl_SltBg1 = Heading(this, {40, 10}, "DEVICE");
    Rr_Slt1 = Frame(this, 35);
    Lbx_SltDev = TableList(Rr_Slt1, 55, {132, 240, 182, 182, 182, 182}, 6);
    Lbl_SltDev0 = TitleCaption(Rr_Slt1, {167, 135}, "Device Title");
    Txf_SltDevTtl = TitleEntry(Rr_Slt1, {164, 156});
    Lbl_SltDev1 = MenuCaption(Rr_Slt1, {407, 135}, 120, "Port");
    Dcb_SltDev1 = Menu(Rr_Slt1, {404, 156}, 110);
    Lbl_SltDev2 = MenuCaption(Rr_Slt1, {589, 135}, 120, "Channel");
    Dcb_SltDev2 = Menu(Rr_Slt1, {586, 156}, 110);
    Lbl_SltDev3 = MenuCaption(Rr_Slt1, {771, 135}, 120, "PC# Offset");
    Dcb_SltDev3 = Menu(Rr_Slt1, {768, 156}, 110);
    Lbl_SltDev4 = MenuCaption(Rr_Slt1, {953, 135}, 120, "Max. Scroll PC#");
    Dcb_SltDev4 = Menu(Rr_Slt1, {950, 156}, 110);
}

void Ctn_Slt::AddPedals() {
    Lbl_SltBg2 = Heading(this, {40, 240}, "XPDL");
    Rr_Slt2 = Frame(this, 265);
    Lbx_SltXpdl = TableList(Rr_Slt2, 285, {132, 240, 220, 100, 100, 100, 100, 108}, 8);
    Lbl_SltXpdl0 = TitleCaption(Rr_Slt2, {167, 365}, "XPDL Title");
    Txf_SltXpdlTtl = TitleEntry(Rr_Slt2, {164, 386});
    Lbl_SltXpdl1 = MenuCaption(Rr_Slt2, {407, 365}, 120, "Device");
    Dcb_SltXpdl1 = Menu(Rr_Slt2, {404, 386}, 170);
    Lbl_SltXpdl2 = MenuCaption(Rr_Slt2, {627, 365}, 90, "CC#");
    Dcb_SltXpdl2 = Menu(Rr_Slt2, {624, 386}, 90);
    Lbl_SltXpdl3 = MenuCaption(Rr_Slt2, {727, 365}, 90, "Max.Value");
    Dcb_SltXpdl3 = Menu(Rr_Slt2, {724, 386}, 90);
    Lbl_SltXpdl4 = MenuCaption(Rr_Slt2, {827, 365}, 90, "Min.Value");
    Dcb_SltXpdl4 = Menu(Rr_Slt2, {824, 386}, 90);
    Lbl_SltXpdl5 = MenuCaption(Rr_Slt2, {927, 365}, 90, "Beg.Value");
    Dcb_SltXpdl5 = Menu(Rr_Slt2, {924, 386}, 90);
    Lbl_SltXpdl6 = MenuCaption(Rr_Slt2, {1027, 365}, 90, "Rate");
    Dcb_SltXpdl6 = Menu(Rr_Slt2, {1024, 386}, 100);
}

void Ctn_Slt::AddSysEx() {
    Lbl_SltBg3 = Heading(this, {40, 470}, "MIDI SYSEX");
    Lbl_SltBg4 = Add<Label>(this, {725, 472, 405, 20}, "Enter digits in hexadecimal from 00 to 7F, excluding F0 and F7",
                            SystemFont(14, kItalic), Qt::AlignRight);
    Rr_Slt4 = Frame(this, 495);
    Lbx_SltSys = TableList(Rr_Slt4, 515, {132, 240}, 2 + 16);
    for (int column = 2; column < 2 + 16; ++column) Lbx_SltSys->SetColumnEditable(column);
    Lbl_SltSys0 = TitleCaption(Rr_Slt4, {167, 595}, "SysEx Title");
    Txf_SltSysTtl = TitleEntry(Rr_Slt4, {164, 616});
}

void Ctn_Slt::ConnectHandlers() {
    for (DeviceArea area : {DeviceArea::Devices, DeviceArea::Pedals, DeviceArea::SysEx}) {
        ListBox* const list = TableOf(area).list;
        list->Change.Connect([this, area] { Lbx_Change(area); });
        list->ConstructContextualMenu.Connect([this, area](ContextMenu& menu) { ConstructContextualMenu(area, menu); });
        list->ContextualMenuAction.Connect(
            [this, area](const MenuItem& chosen) { ContextualMenuAction(area, chosen); });
    }
    Lbx_SltSys->CellClick.Connect(this, &Ctn_Slt::Lbx_SltSys_CellClick);
    Lbx_SltSys->CellAction.Connect(this, &Ctn_Slt::Lbx_SltSys_CellAction);

    const std::vector<PopupMenu*> deviceMenus{Dcb_SltDev1, Dcb_SltDev2, Dcb_SltDev3, Dcb_SltDev4};
    for (int field = 0; field < std::ssize(deviceMenus); ++field) {
        deviceMenus[field]->SelectionChanged.Connect([this, field] { FieldChosen(DeviceArea::Devices, field); });
    }
    const std::vector<PopupMenu*> pedalMenus{Dcb_SltXpdl1, Dcb_SltXpdl2, Dcb_SltXpdl3,
                                             Dcb_SltXpdl4, Dcb_SltXpdl5, Dcb_SltXpdl6};
    for (int field = 0; field < std::ssize(pedalMenus); ++field) {
        pedalMenus[field]->SelectionChanged.Connect([this, field] { FieldChosen(DeviceArea::Pedals, field); });
    }

    devTitle_ = std::make_unique<TitleBinding>(
        Txf_SltDevTtl, [this] { return TitleOf(DeviceArea::Devices, RowDev); },
        [this](const QString& title) { DevTitleStored(title); });
    xpdlTitle_ = std::make_unique<TitleBinding>(
        Txf_SltXpdlTtl, [this] { return TitleOf(DeviceArea::Pedals, RowXpdl); },
        [this](const QString& title) { XpdlTitleStored(title); });
    sysTitle_ = std::make_unique<TitleBinding>(
        Txf_SltSysTtl, [this] { return TitleOf(DeviceArea::SysEx, RowSys); },
        [this](const QString& title) { SysTitleStored(title); });
}
