#pragma once

#include <cstdint>

#include "pages/Page.h"

// The page of the device, expression-pedal and SysEx tables.
class Ctn_Slt : public Page {
public:
    using Page::Page;

    void DisplayInitial();

    std::int64_t SltDisplaying = 0;
    std::int64_t RowDev = 0;
    std::int64_t RowXpdl = 0;
    std::int64_t RowSys = 0;
};
