#include "pages/global/Ctn_Glb.h"

// The page has no controls to fill yet.
void Ctn_Glb::DisplayInitial() {}
