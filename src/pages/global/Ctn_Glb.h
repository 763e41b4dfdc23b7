#pragma once

#include <cstdint>
#include <vector>

#include "pages/Page.h"
#include "toolkit/Controls.h"
#include "toolkit/PopupMenu.h"

// The global settings page.
class Ctn_Glb : public Page {
public:
    using Page::Page;

    void DisplayInitial();

    std::int64_t GlbDisplaying = 0;
    std::int64_t RowMidi = 0;
    std::int64_t RowAud = 0;
    std::int64_t RowOth = 0;

    // Repeated controls by index; Main::FillControlArrays fills them.
    std::vector<ui::Label*> SelLbl_GlbAll, SelLbl_GlbMidi;
    std::vector<ui::PopupMenu*> SelDcb_GlbAll, SelDcb_GlbMidi;
};
