#include "pages/songs/Ctn_Ss.h"

// The page has no controls to fill yet.
void Ctn_Ss::DisplayInitial() {}
