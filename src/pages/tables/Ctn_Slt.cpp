#include "pages/tables/Ctn_Slt.h"

// The page has no controls to fill yet.
void Ctn_Slt::DisplayInitial() {}
