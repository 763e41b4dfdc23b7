#pragma once

#include <cstdint>

#include "pages/Page.h"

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
};
