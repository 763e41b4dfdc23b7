#pragma once

#include <cstdint>

#include "pages/Page.h"

// The global settings page.
class Ctn_Glb : public Page {
public:
    using Page::Page;

    void DisplayInitial();

    std::int64_t GlbDisplaying = 0;
    std::int64_t RowMidi = 0;
    std::int64_t RowAud = 0;
    std::int64_t RowOth = 0;
};
