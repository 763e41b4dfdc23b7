/*
 * Ties the editor's pages to each other and to the connected unit. Pages reach the window through
 * PageServices: its overrides exchange records, resume the connection timer, and redraw what a
 * change on one page has made stale on another. Start-up fills the control arrays and the image,
 * plays the opening animation and then shows the preset page. The methods are grouped by the
 * source file that defines them.
 */
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "pages/PageServices.h"
#include "toolkit/Controls.h"
#include "toolkit/Pages.h"
#include "toolkit/Shapes.h"
#include "toolkit/Timer.h"

// Forward declarations keep the page headers out of this one. Code that touches a page's members
// has to include that page's header or app/AllPages.h.
class Ctn_Glb;
class Ctn_Open;
class Ctn_Pst;
class Ctn_Slt;
class Ctn_Ss;
class Ctn_Sw;
class Ctn_Trn;

namespace device {
class Link;
struct Message;
}  // namespace device

// The main window. Creating it runs start-up; there is one at a time.
class Main final : public QWidget, public PageServices {
public:
    // SelBtn_Mn is filled in this order, so a page's number is also its button's index. The
    // opening page has no button and must stay last.
    enum PageNumber {
        kTransferPage,
        kPresetPage,
        kSongsPage,
        kSwitchPage,
        kGlobalPage,
        kTablesPage,
        kOpeningPage
    };

    Main();
    ~Main() override;

    // MainWindow.cpp
    void ActMainBtn(int page);
    void EnBtnRr(std::int64_t enable) override;

    // MainStartUp.cpp
    void Tmr_Open_Action();
    void DisplayInitial();

    // MainPoll.cpp
    void Tmr_Connect_Action();
    // Does nothing while an exchange runs or once the window is closing, so it can be called
    // without checking either.
    void ResumePoll() override;
    void ResetConnect() override;

    // MainDevice.cpp
    bool ExchangeRunning() const override;
    // False means that the exchange failed or could not start at all, for instance because the
    // link did not open.
    bool DeviceRead(DeviceArea area, std::int64_t index) override;
    bool DeviceWrite(DeviceArea area, std::int64_t index) override;
    void RecallPst(std::int64_t preset) override;
    void SendHld();
    void SendRls();
    void SendRst();

    // MainRefresh.cpp
    void DataDefault();
    void ReadTtl() override;
    void DisplayNew() override;
    void DisplayLoad() override;
    void DisplayImage() override;
    void ChangePstTtl(std::int64_t preset) override;
    void ChangeSetTtl(std::int64_t setlist) override;
    void ChangeSwTtl(std::int64_t switchRecord) override;
    void ChangeSngPis(std::int64_t slotRow) override;
    void ChangePstOdr() override;
    void ChangeDev() override;
    void ChangeXpdl() override;

    // StartCnt counts the ticks of the opening animation, and StartColor is the wheel's position,
    // kept below its number of dots.
    std::int64_t StartCnt = 0;
    std::int64_t StartColor = 0;

    ui::PagePanel* Pnl_Main;
    Ctn_Trn* Ctn_Trn1;
    Ctn_Pst* Ctn_Pst1;
    Ctn_Ss* Ctn_Ss1;
    Ctn_Sw* Ctn_Sw1;
    Ctn_Glb* Ctn_Glb1;
    Ctn_Slt* Ctn_Slt1;
    Ctn_Open* Ctn_Open1;

    // The page buttons by page number.
    std::vector<ui::RoundRectangle*> SelBtn_Mn;

    ui::RoundRectangle *Btn_MainPst, *Btn_MainSs, *Btn_MainSw, *Btn_MainGlb, *Btn_MainTrn, *Btn_MainSlt;
    ui::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    ui::RoundRectangle* Rr_Progress;
    ui::Canvas *Unit_Logo, *Cvs_sec;
    ui::Timer* Tmr_Open;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    using RecordExchange = bool (*)(device::Link&, DeviceArea, std::int64_t, const std::function<void()>&);

    void AddPages();
    void AddStatusRow();
    void AddPageButtons();
    void Btn_MainTrn_MouseDown() { ActMainBtn(kTransferPage); }
    void Btn_MainPst_MouseDown() { ActMainBtn(kPresetPage); }
    void Btn_MainSs_MouseDown() { ActMainBtn(kSongsPage); }
    void Btn_MainSw_MouseDown() { ActMainBtn(kSwitchPage); }
    void Btn_MainGlb_MouseDown() { ActMainBtn(kGlobalPage); }
    void Btn_MainSlt_MouseDown() { ActMainBtn(kTablesPage); }
    void Cvs_sec_DoubleClick();

    void Event_Open();
    void Event_Close();
    void FillControlArrays();
    void ShowWorkingControls(bool visible);
    void ResetRunState();

    // The common path of DeviceRead and DeviceWrite, which differ in the exchange function they
    // pass and in the status text they show.
    bool Transfer(DeviceArea area, std::int64_t index, RecordExchange exchange);
    void SendAlone(const device::Message& message);

    void ResetSelections();
    void DisplayEditorPages();
};
