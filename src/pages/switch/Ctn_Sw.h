#pragma once

#include <cstdint>
#include <vector>

#include "pages/Page.h"
#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The switch page.
class Ctn_Sw : public Page {
public:
    using Page::Page;

    void DisplayInitial();

    std::int64_t SwDisplaying = 0;
    std::int64_t NrPgOnSw = 0;
    std::int64_t TypeSw = 0;
    std::int64_t RowMidi = 0;
    std::int64_t RowAud = 0;

    ui::Timer* const Tmr_CopySw = AddCopyTimer();

    // Repeated controls by index; Main::FillControlArrays fills them.
    std::vector<ui::Oval*> SelOvl_SwSw;
    std::vector<ui::TextField*> SelTxf_SwSw;
    std::vector<ui::Label*> SelLbl_SwProp, SelLbl_SwAud, SelLbl_SwMidi;
    std::vector<ui::PopupMenu*> SelDcb_SwProp, SelDcb_SwAud, SelDcb_SwMidi;
};
