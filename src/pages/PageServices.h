#pragma once

#include <cstdint>

#include "model/Areas.h"

namespace ui {
class Label;
class ProgressBar;
class RoundRectangle;
class Timer;
}  // namespace ui

// The main window as its pages see it, so that no page depends on the window or on another page.
class PageServices {
public:
    // These move one record, or all of a table, and say in the status line how it went. True when
    // the unit answered every message. The window repaints and timers fire meanwhile, but no user
    // input is handled, so no page needs a guard of its own; a timer's handler must take `index`
    // beforehand.
    // A failed read changes nothing; the page titles and the global block land in BufferData.
    virtual bool DeviceRead(DeviceArea area, std::int64_t index) = 0;
    // A switch that was written leaves the unit held: write the page titles next.
    virtual bool DeviceWrite(DeviceArea area, std::int64_t index) = 0;
    virtual void RecallPst(std::int64_t preset) = 0;

    // While it is true no other exchange can start, and no device command is to be offered.
    virtual bool ExchangeRunning() const = 0;
    // Starts the poll again, unless an exchange is running or the window is closing.
    virtual void ResumePoll() = 0;
    // Also has the next tick rewrite the status line.
    virtual void ResetConnect() = 0;

    virtual void EnBtnRr(std::int64_t enable) = 0;

    virtual void ReadTtl() = 0;
    virtual void DisplayNew() = 0;
    virtual void DisplayLoad() = 0;
    // Rebuilds the titles and the five editor pages from the image, leaving their selections be.
    virtual void DisplayImage() = 0;

    // A page calls these after changing something that another page shows.
    virtual void ChangePstTtl(std::int64_t preset) = 0;
    virtual void ChangeSetTtl(std::int64_t setlist) = 0;
    virtual void ChangeSwTtl(std::int64_t switchRecord) = 0;
    virtual void ChangeSngPis(std::int64_t slotRow) = 0;
    virtual void ChangePstOdr() = 0;
    virtual void ChangeDev() = 0;
    virtual void ChangeXpdl() = 0;

    std::int64_t HidError = 0;

    ui::Label* Lbl_Status = nullptr;
    ui::Label* Lbl_percent = nullptr;
    ui::Label* Lbl_Help = nullptr;
    ui::RoundRectangle* Rr_Connect = nullptr;
    ui::ProgressBar* ProgressBar1 = nullptr;
    ui::Timer* Tmr_Connect = nullptr;

protected:
    ~PageServices() = default;
};
