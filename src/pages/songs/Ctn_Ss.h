#pragma once

#include <cstdint>

#include "pages/Page.h"

// The songs and setlists page.
class Ctn_Ss : public Page {
public:
    using Page::Page;

    void DisplayInitial();

    std::int64_t SsDisplaying = 0;
    std::int64_t RowSng = 0;
    std::int64_t RowSet = 0;
    std::int64_t RowPstInSng = 0;
    std::int64_t RowSngInSet = 0;
    std::int64_t RowAvPst = 0;
    std::int64_t RowAvSng = 0;

    ui::Timer* const Tmr_CopySng = AddCopyTimer();
    ui::Timer* const Tmr_CopySet = AddCopyTimer();
};
