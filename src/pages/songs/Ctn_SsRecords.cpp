#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "pages/songs/Ctn_Ss.h"
#include "toolkit/Controls.h"

using namespace Module1;

void Ctn_Ss::MakeDefaultSng(std::int64_t song) {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    DefaultRecord(DeviceArea::Songs, song);
    main_.ReadTtl();
    DisplaySng(RowSng);
    ShowSongTitleInSetlist(RowSng);
    main_.Lbl_Status->setText("Default completed.");
    ConnectDeviceOld = 0;
    main_.ResumePoll();
}

void Ctn_Ss::MakeDefaultSet(std::int64_t setlist) {
    main_.Tmr_Connect->SetRunMode(ui::Timer::kOff);
    DefaultRecord(DeviceArea::Setlists, setlist);
    main_.ReadTtl();
    DisplaySet(RowSet);
    main_.ChangeSetTtl(RowSet);
    main_.Lbl_Status->setText("Default completed.");
    ConnectDeviceOld = 0;
    main_.ResumePoll();
}
