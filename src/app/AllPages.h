#pragma once

#include "dialogs/Ctn_Open.h"
#include "pages/global/Ctn_Glb.h"
#include "pages/preset/Ctn_Pst.h"
#include "pages/songs/Ctn_Ss.h"
#include "pages/switch/Ctn_Sw.h"
#include "pages/tables/Ctn_Slt.h"
#include "transfer/Ctn_Trn.h"
