#include "pages/preset/Ctn_Pst.h"

// The page has no controls to fill yet.
void Ctn_Pst::DisplayInitial(std::int64_t) {}
