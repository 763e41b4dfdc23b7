/*
 * Checks the editor's main window from construction to closing: the state it starts in, the
 * opening wheel, page switching, and what a new or loaded image does to selections and titles. The
 * two StartUp tests build Main themselves, because what happens before its constructor matters to
 * them; the others share the MainWindow fixture, whose helpers boil many widgets down to a small
 * vector that one matcher can judge. The image, ConnectDevice and ForceQuit are globals, so tests
 * set or spoil them first and compare snapshots afterwards.
 */
#include <QTest>

#include "dialogs/WindowCopy.h"
#include "model/FactoryImage.h"
#include "support/EditorTest.h"
#include "toolkit/Pictures.h"

namespace {

using namespace Module1;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Overwrites the global image before copying it, so a caller gets a reference to compare with and
// also starts from factory data.
ByteVector FactorySnapshot() {
    WriteFactoryImage();
    return ImageSnapshot();
}

TEST(StartUp, LeavesTheFactoryImageAndNoConnectionWhateverIsAttached) {
    const ByteVector factory = FactorySnapshot();
    // Everything that the constructor has to set is spoiled first. Otherwise a zero or a factory
    // byte left from earlier would pass without Main having done anything.
    ScrambleImage();
    ConnectDevice = ConnectDeviceOld = kConnected;
    ForceQuit = OutOfFw = 1;
    SimulatedUnit unit;

    const Main main;

    EXPECT_TRUE(ImageSnapshot() == factory);
    EXPECT_EQ(TtlPst[800], "Global.Pst");
    EXPECT_THAT(Version, ElementsAre(1, 5));
    EXPECT_THAT((std::array{ConnectDevice, ConnectDeviceOld, ForceQuit, OutOfFw}), Each(0));
    // With a unit attached, an empty log shows that construction alone does not contact it.
    EXPECT_THAT(unit.log, IsEmpty());
    EXPECT_EQ(main.Tmr_Connect->Period(), 2000);
}

TEST(StartUp, LeftToItselfTheEditorFindsTheUnitAndShowsThePresetPage) {
    SimulatedUnit unit;
    Main main;
    user::Show(main);
    // Handles real events for up to 60 seconds, until both the opening sequence and the poll are
    // through. ASSERT ends the test here on a time-out, as the status text means nothing before
    // that.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return main.Ctn_Pst1->isVisible() && ConnectDevice == kConnected; }, 60000));
    EXPECT_EQ(main.Lbl_Status->text(), "Connected   SN:P012345  FW: 1.05");
}

class MainWindow : public EditorTest {
protected:
    // isVisibleTo asks whether a control would show if the window did, so this also works in tests
    // that do not show the window. There is one entry for each control, so Each(true) and
    // Each(false) both catch a set that was switched only in part.
    std::vector<bool> WorkingControlsShown() const {
        std::vector<QWidget*> controls = {main.Rr_Connect, main.Rr_Progress, main.ProgressBar1,
                                          main.Lbl_Status};
        controls.insert(controls.end(), main.SelBtn_Mn.begin(), main.SelBtn_Mn.end());
        std::vector<bool> shown;
        for (const QWidget* const control : controls) shown.push_back(control->isVisibleTo(&main));
        return shown;
    }

    // Gives the numbers of the pages whose button has the highlight colour, in rising order. A
    // second entry would reveal a button that kept its colour after a page change.
    std::vector<int> Highlighted() const {
        std::vector<int> pages;
        for (int page = 0; page < 6; ++page) {
            if (main.SelBtn_Mn.at(page)->FillColor() == QColor(0x0080FF)) pages.push_back(page);
        }
        return pages;
    }

    // Calls the timer's handler directly, so the ticks are counted exactly and no time has to
    // pass. The result has the red part of each dot's fill, in the order of SelWheel.
    std::vector<int> WheelAfter(int ticks) {
        while (ticks-- > 0) main.Tmr_Open_Action();
        std::vector<int> levels;
        for (const ui::Oval* const dot : main.Ctn_Open1->SelWheel) levels.push_back(dot->FillColor().red());
        return levels;
    }
};

TEST_F(MainWindow, OpensOnTheOpeningPage) {
    EXPECT_EQ(main.windowTitle(), "Korvane Editor v1.05");
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(main.minimumSize(), QSize(1200, 745));
    EXPECT_EQ(main.maximumSize(), QSize(1200, 745));
    EXPECT_TRUE(main.Ctn_Open1->isVisibleTo(&main));
    EXPECT_EQ(main.Ctn_Open1->Halveno_Logo->Backdrop(), &ui::Picture("Halveno"));
    EXPECT_THAT(Highlighted(), IsEmpty());
    EXPECT_THAT(WorkingControlsShown(), Each(false));
    EXPECT_TRUE(main.Lbl_Help->isVisibleTo(&main));
    EXPECT_EQ(main.Lbl_percent->text(), "");
    EXPECT_TRUE(Polling());
    for (const ui::Timer* const timer : {main.Ctn_Pst1->Tmr_CopyPst, main.Ctn_Ss1->Tmr_CopySng,
                                         main.Ctn_Ss1->Tmr_CopySet, main.Ctn_Sw1->Tmr_CopySw}) {
        EXPECT_EQ(timer->RunMode(), ui::Timer::kOff);
    }
}

TEST_F(MainWindow, ThePictureArraysAreInRoutingOrder) {
    const Ctn_Pst& preset = *main.Ctn_Pst1;
    // The samples pin positions: nL01 sits at 1 and nL10 at 10, and 11 to 14 follow on across the
    // other arrays. In SelPic_SgN the number in the name is one above the index, so index 5 gives
    // nSg06.
    const std::tuple<const std::vector<const QPixmap*>&, int, const char*> cases[] = {
        {preset.SelPic_LpN, 0, "nIN"},     {preset.SelPic_LpN, 1, "nL01"},  {preset.SelPic_LpN, 10, "nL10"},
        {preset.SelPic_LpC, 11, "cOL"},    {preset.SelPic_LpC, 12, "cOR"},  {preset.SelPic_LpSN, 13, "snDash"},
        {preset.SelPic_LpSC, 14, "scBnk"}, {preset.SelPic_SgN, 5, "nSg06"},
    };
    for (const auto& [pictures, index, name] : cases)
        EXPECT_EQ(pictures.at(index), &ui::Picture(name)) << name;
}

TEST_F(MainWindow, TheWheelTurnsClockwiseForThirtyTicks) {
    EXPECT_EQ(main.Ctn_Open1->SelWheel.at(0)->mapTo(main.Ctn_Open1, QPoint()), QPoint(577, 210));
    EXPECT_EQ(main.Ctn_Open1->SelWheel.at(4)->mapTo(main.Ctn_Open1, QPoint()), QPoint(594, 240));

    const std::vector first = WheelAfter(1);
    // After the first tick dot i has 30 + 20 * i. Each further tick moves the values on by one
    // dot, and the 250 of dot 11 wraps round to dot 0.
    EXPECT_THAT(first, ElementsAre(30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250));
    EXPECT_THAT(WheelAfter(1), ElementsAre(250, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230));
    // Twelve dots repeat after twelve ticks, so tick 13 looks like tick 1.
    EXPECT_EQ(WheelAfter(11), first);

    // These are ticks 14 to 29, one short of the end, so page 6 must still be open.
    WheelAfter(16);
    EXPECT_EQ(main.Pnl_Main->SelectedPage(), 6);
    // By tick 30 the pattern has moved 29 places, two turns and 5 more, so dot 4 has what dot 11
    // had at first: 250.
    EXPECT_EQ(WheelAfter(1).at(4), 250);

    EXPECT_EQ(main.Tmr_Open->RunMode(), ui::Timer::kOff);
    EXPECT_EQ(main.StartCnt + main.StartColor, 0);
    EXPECT_EQ(main.Pnl_Main->SelectedPage(), 1);
    EXPECT_THAT(Highlighted(), ElementsAre(1));
    EXPECT_THAT(WorkingControlsShown(), Each(true));
    EXPECT_EQ(main.Unit_Logo->Backdrop(), &ui::Picture("Unit"));
}

TEST_F(MainWindow, EachPageButtonShowsItsPageAlone) {
    ShowWorkingWindow();
    const std::pair<const char*, QWidget*> pages[] = {
        {"FILE/TRANSFER", main.Ctn_Trn1}, {"PRESET", main.Ctn_Pst1}, {"SONG/SETLIST", main.Ctn_Ss1},
        {"SWITCH", main.Ctn_Sw1},         {"GLOBAL", main.Ctn_Glb1}, {"SLOTS", main.Ctn_Slt1},
    };
    for (int number = 0; number < 6; ++number) {
        const auto& [caption, page] = pages[number];
        SCOPED_TRACE(caption);
        auto* const label = main.SelBtn_Mn.at(number)->findChild<QLabel*>();
        EXPECT_EQ(label->text(), caption);
        // The click lands on the caption, so the label must not swallow presses meant for the
        // button around it.
        user::Click(label);
        EXPECT_THAT(Highlighted(), ElementsAre(number));
        for (const auto& other : pages)
            EXPECT_EQ(other.second->isVisible(), other.second == page) << other.first;
    }
}

TEST_F(MainWindow, LockedPageButtonsIgnorePresses) {
    ShowWorkingWindow();
    // The same click is tried with 0 and with 2. That it works the second time shows that the
    // first was stopped by the lock and not by a dead button.
    main.EnBtnRr(0);
    user::Click(main.Btn_MainSw);
    EXPECT_EQ(main.Pnl_Main->SelectedPage(), 1);
    main.EnBtnRr(2);
    user::Click(main.Btn_MainSw);
    EXPECT_EQ(main.Pnl_Main->SelectedPage(), 3);
}

TEST_F(MainWindow, ADoubleClickOnTheHotSpotRevealsOnlyTheLogin) {
    ShowWorkingWindow();
    user::Click(main.Cvs_sec);
    // A single click must reveal nothing. The transfer page is not open yet, so visibility is
    // asked relative to that page.
    EXPECT_FALSE(transfer.Rr_Trans5->isVisibleTo(&transfer) || transfer.Llb_TransBg5->isVisibleTo(&transfer));

    user::DoubleClick(main.Cvs_sec);
    EXPECT_EQ(main.Pnl_Main->SelectedPage(), 1);
    // isVisible is true only when all parents are shown too, so the page has to be opened before
    // its controls are examined.
    user::Click(main.Btn_MainTrn);

    QWidgetList shown = transfer.Rr_Trans5->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    shown.removeIf([](const QWidget* control) { return !control->isVisible(); });
    EXPECT_THAT(shown,
                ElementsAre(transfer.Llb_TransPass, transfer.Tf_TransPassword, transfer.Btn_TransLogin));
    EXPECT_TRUE(transfer.Llb_TransBg5->isVisible());
}

TEST_F(MainWindow, ClosingRaisesForceQuitForGoodAndClosesTheCopyDialog) {
    user::Show(main);
    // Has to be arranged before exec(), which blocks until the dialog is gone; closing the main
    // window is what ends it here.
    user::OnNextDialog([&](QWidget*) { main.close(); });
    WindowCopy(&main).exec();

    EXPECT_EQ(ForceQuit, 1);
    EXPECT_EQ(CopyDone, kCopyCancelled);
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.Tmr_Open->RunMode(), ui::Timer::kOff);
    // ResetConnect would otherwise start polling again; with ForceQuit raised it must leave the
    // timer off.
    main.ResetConnect();
    EXPECT_FALSE(Polling());
}

TEST_F(MainWindow, ALoadedImageIsKeptAndANewEditReplacesIt) {
    const ByteVector factory = FactorySnapshot();
    Ctn_Pst& pst = *main.Ctn_Pst1;
    Ctn_Ss& ss = *main.Ctn_Ss1;
    Ctn_Sw& sw = *main.Ctn_Sw1;
    Ctn_Glb& glb = *main.Ctn_Glb1;
    Ctn_Slt& slt = *main.Ctn_Slt1;
    // Holds addresses, so that one loop can set all the selections and one matcher can check them.
    const std::array selections = {
        &pst.NrPgOnPst,  &sw.NrPgOnSw,    &pst.RowPst,  &pst.RowMidi, &ss.RowSng,   &ss.RowSet,
        &ss.RowPstInSng, &ss.RowSngInSet, &ss.RowAvPst, &ss.RowAvSng, &sw.RowMidi,  &sw.RowAud,
        &glb.RowAud,     &glb.RowMidi,    &glb.RowOth,  &slt.RowDev,  &slt.RowXpdl, &slt.RowSys};
    main.ActMainBtn(0);
    transfer.Dcb_Dump1->SetSelectedIndex(4);

    for (const bool isNew : {false, true}) {
        SCOPED_TRACE(isNew ? "new" : "loaded");
        for (std::int64_t* const selection : selections) *selection = 3;
        // Byte 48 is the first character of the title, so song 9 now reads Gong.010. A load has to
        // keep the edit and rebuild the title list from it, while a new image has to wipe it out
        // and bring back Song.010.
        DataSng[9][48] = 'G';

        isNew ? main.DisplayNew() : main.DisplayLoad();

        EXPECT_THAT(selections, Each(testing::Pointee(0)));
        EXPECT_EQ(TtlSng[9], isNew ? "Song.010" : "Gong.010");
        EXPECT_EQ(ImageSnapshot() == factory, isNew);
        EXPECT_EQ(main.Pnl_Main->SelectedPage(), 0);
        // The dump choice, like the open page, is not among the selections that go back to 0.
        EXPECT_EQ(transfer.Dcb_Dump1->SelectedIndex(), 4);
    }
}

}  // namespace
