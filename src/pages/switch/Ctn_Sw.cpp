#include "pages/switch/Ctn_Sw.h"

// The page has no controls to fill yet.
void Ctn_Sw::DisplayInitial() {}
