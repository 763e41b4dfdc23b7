#include "service/WindowSecret.h"

#include "service/RawRecords.h"
#include "toolkit/Pages.h"

using namespace ui;
using namespace service;

namespace {

constexpr int kByteRowHeight = 15;

Label* Caption(QWidget* frame, const QRect& place, const QString& text) {
    return Add<Label>(frame, place, text, SystemFont(13), Qt::AlignRight);
}

PopupMenu* Popup(QWidget* frame, const QRect& place) {
    PopupMenu* const popup = Add<PopupMenu>(frame, place, Consolas(14));
    popup->AddRow("Null");
    return popup;
}

PushButton* Button(QWidget* frame, const QRect& place, const QString& caption) {
    return Add<PushButton>(frame, place, caption);
}

void Refill(PopupMenu* popup, const QStringList& rows) {
    popup->RemoveAllRows();
    popup->AddRows(rows);
}

}  // namespace

WindowSecret::WindowSecret(QWidget* parent, PageServices& main)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      main_(main) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Data Show");
    setFixedSize(1200, 400);
    setAutoFillBackground(true);

    AddRecordChoice();
    AddByteChange();
    AddByteList();
    Event_Open();
}

void WindowSecret::AddRecordChoice() {
    RoundRectangle2 = Add<RoundRectangle>(this, {50, 33, 570, 50}, 0.5);
    Lbl_Sd2 = Caption(RoundRectangle2, {64, 47, 40, 20}, "Area 1");
    Dcb_SdArea = Popup(RoundRectangle2, {117, 47, 150, 22});
    Lbl_Sd3 = Caption(RoundRectangle2, {280, 47, 40, 20}, "Area 2");
    Dcb_SdAddress = Popup(RoundRectangle2, {330, 47, 150, 22});
    Btn_SdShow = Button(RoundRectangle2, {510, 46, 80, 22}, "Show");

    Dcb_SdArea->SelectionChanged.Connect(this, &WindowSecret::Dcb_SdArea_SelectionChanged);
    Dcb_SdAddress->SelectionChanged.Connect(this, &WindowSecret::Dcb_SdAddress_SelectionChanged);
    Btn_SdShow->Action.Connect(this, &WindowSecret::Btn_SdShow_Action);
}

void WindowSecret::AddByteChange() {
    RoundRectangle4 = Add<RoundRectangle>(this, {650, 33, 500, 50}, 0.5);
    Lbl_Sd4 = Caption(RoundRectangle4, {664, 47, 33, 20}, "Add");
    Dcb_SdData1 = Popup(RoundRectangle4, {707, 47, 80, 22});
    Lbl_Sd5 = Caption(RoundRectangle4, {800, 47, 33, 20}, "Data");
    Dcb_SdData2 = Popup(RoundRectangle4, {843, 46, 80, 22});
    Btn_SdEdit = Button(RoundRectangle4, {952, 45, 80, 22}, "Edit");
    Btn_SdApply = Button(RoundRectangle4, {1052, 45, 80, 22}, "Apply");

    Btn_SdEdit->Action.Connect(this, &WindowSecret::Btn_SdEdit_Action);
    Btn_SdApply->Action.Connect(this, &WindowSecret::Btn_SdApply_Action);
}

void WindowSecret::AddByteList() {
    RoundRectangle3 = Add<RoundRectangle>(this, {50, 110, 1100, 260}, 0.5);
    // A 12-pixel fixed-pitch font fits "106 : 120" in a 67-pixel column and 16 rows in the list.
    Lbx_ShowData = Add<ListBox>(RoundRectangle3, {61, 121, 1080, 240}, kBytesPerRow, std::vector<int>{},
                                Consolas(12));
    Lbx_ShowData->setFrameStyle(QFrame::NoFrame);
    Lbx_ShowData->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Lbx_ShowData->SetRowHeight(kByteRowHeight);
    Lbx_ShowData->SetTextAlignment(Qt::AlignHCenter);
    Lbx_ShowData->CellBackgroundPaint.Connect(this, &WindowSecret::Lbx_ShowData_CellBackgroundPaint);
    Lbx_ShowData->CellTextPaint.Connect(this, &WindowSecret::Lbx_ShowData_CellTextPaint);
}

void WindowSecret::Event_Open() {
    SdArea = 0;
    SdAddress = 0;
    Refill(Dcb_SdArea, AreaNames());
    // The area choice fills the other three pop-ups.
    Dcb_SdArea->SetSelectedIndex(0);
}

void WindowSecret::LockForRun(bool locked) {
    Btn_SdEdit->setEnabled(!locked);
    Btn_SdApply->setEnabled(!locked);
}

void WindowSecret::Dcb_SdArea_SelectionChanged() {
    const int row = Dcb_SdArea->SelectedIndex();
    if (row < 0 || row >= std::ssize(kRawAreas)) return;
    SdArea = row;
    Refill(Dcb_SdAddress, RecordNames(row));
    Refill(Dcb_SdData1, NumberNames(kRawAreas[row].recordSize));
    Refill(Dcb_SdData2, NumberNames(256));
    Dcb_SdAddress->SetSelectedIndex(0);
    SdAddress = 0;
    Dcb_SdAddress->setEnabled(!IsSingleBlock(row));
}

void WindowSecret::Dcb_SdAddress_SelectionChanged() {
    SdAddress = Dcb_SdAddress->SelectedIndex();
}

// Empty when the choice lies outside the area, as while a pop-up is refilled.
std::span<std::uint8_t> WindowSecret::ChosenRecord() const {
    return RawRecord(static_cast<int>(SdArea), IsSingleBlock(static_cast<int>(SdArea)) ? 0 : SdAddress);
}

void WindowSecret::ListRecord() {
    Lbx_ShowData->RemoveAllRows();
    const std::span<const std::uint8_t> record = ChosenRecord();
    for (int first = 0; first < std::ssize(record); first += kBytesPerRow) {
        QStringList cells;
        for (int k = first; k < first + kBytesPerRow && k < std::ssize(record); ++k) cells << ByteText(k, record[k]);
        Lbx_ShowData->AddRow(cells);
    }
}

void WindowSecret::Btn_SdShow_Action() {
    ListRecord();
}

// A locked button refuses a click that was on its way when the lock came.
void WindowSecret::Btn_SdEdit_Action() {
    if (!Btn_SdEdit->isEnabled()) return;
    const int offset = Dcb_SdData1->SelectedIndex();
    const int value = Dcb_SdData2->SelectedIndex();
    const std::span<std::uint8_t> record = ChosenRecord();
    if (offset < 0 || value < 0 || offset >= std::ssize(record) || value > 255) return;
    record[offset] = static_cast<std::uint8_t>(value);
    ListRecord();
}

// Always, so that no page keeps showing, or later writes back, the bytes from before an edit.
void WindowSecret::Btn_SdApply_Action() {
    if (!Btn_SdApply->isEnabled()) return;
    main_.DisplayImage();
}

QColor WindowSecret::Lbx_ShowData_CellBackgroundPaint(int row, int) const {
    return Lbx_ShowData->IsSelected(row) ? kBlue : kBlack;
}

QColor WindowSecret::Lbx_ShowData_CellTextPaint(int row, int) const {
    return Lbx_ShowData->IsSelected(row) ? kBlack : kWhite;
}
