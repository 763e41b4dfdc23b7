#include "pages/preset/Ctn_Pst.h"

void Ctn_Pst::ReloadRouting() {
    LoopRow = 0;
    LoopClm = 1;
}
