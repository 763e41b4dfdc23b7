#pragma once

#include <cstdint>
#include <vector>

#include "pages/Page.h"
#include "toolkit/PopupMenu.h"

// The page of the device, expression-pedal and SysEx tables.
class Ctn_Slt : public Page {
public:
    using Page::Page;

    void DisplayInitial();

    std::int64_t SltDisplaying = 0;
    std::int64_t RowDev = 0;
    std::int64_t RowXpdl = 0;
    std::int64_t RowSys = 0;

    // Repeated controls by index; Main::FillControlArrays fills them.
    std::vector<ui::PopupMenu*> SelDcb_SltDev, SelDcb_SltXpdl;
};
