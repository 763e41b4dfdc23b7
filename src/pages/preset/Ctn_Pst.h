#pragma once

#include <cstdint>
#include <vector>

#include "pages/Page.h"
#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Shapes.h"

// The preset page.
class Ctn_Pst : public Page {
public:
    using Page::Page;

    void DisplayInitial(std::int64_t row);

    std::int64_t PstDisplaying = 0;
    std::int64_t RowPst = 0;
    std::int64_t RowMidi = 0;
    std::int64_t NrPgOnPst = 0;
    std::int64_t LoopRow = 0;
    std::int64_t LoopClm = 0;

    ui::Timer* const Tmr_CopyPst = AddCopyTimer();

    // Repeated controls and the routing pictures by index; Main::FillControlArrays fills them.
    std::vector<ui::PopupMenu*> SelDcb_PstAll, SelDcb_PstMidi;
    std::vector<ui::Label*> SelLbl_PstMidi, SelLbl_PstSw;
    std::vector<ui::Oval*> SelOvl_PstSw;
    std::vector<ui::PushButton*> SelBtn_PstOrder;
    std::vector<ui::Canvas*> SelCv_LpHi, SelCv_LpLo, SelCv_SgHi, SelCv_SgLo;
    std::vector<const QPixmap*> SelPic_LpN, SelPic_LpC, SelPic_LpSN, SelPic_LpSC, SelPic_SgN;
};
