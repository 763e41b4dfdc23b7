#pragma once

#include <cstdint>

#include "pages/Page.h"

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
};
