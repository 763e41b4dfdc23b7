#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>

#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "service/ServiceTest.h"
#include "service/WindowSecret.h"
#include "support/NoiseImages.h"

namespace {

using namespace Module1;
using testing::ElementsAreArray;
using testing::IsEmpty;

QStringList Numbers(int count) {
    QStringList rows;
    for (int n = 0; n < count; ++n) rows << QString::asprintf("%03d", n);
    return rows;
}

// "kkk : vvv" for every byte, sixteen a row.
std::vector<QStringList> ListOf(std::span<const std::uint8_t> bytes) {
    std::vector<QStringList> rows(bytes.size() / 16);
    for (std::size_t k = 0; k < bytes.size(); ++k) rows[k / 16] << QString::asprintf("%03zu : %03d", k, bytes[k]);
    return rows;
}

class RawDataWindow : public ServiceTest {
protected:
    void SetUp() override {
        settings.SetBoth();
        Reveal();
        Login(CodeSettings::kServiceCode);
        window = OpenByData();
    }

    WindowSecret* OpenByData() {
        user::Click(transfer.Btn_TransData);
        EXPECT_TRUE(transfer.WindowSecret1 && transfer.WindowSecret1->isVisible());
        return transfer.WindowSecret1;
    }

    void Choose(int area, int record) {
        user::Choose(window->Dcb_SdArea, area);
        if (window->Dcb_SdAddress->isEnabled()) user::Choose(window->Dcb_SdAddress, record);
    }

    void Edit(int offset, int value) {
        user::Choose(window->Dcb_SdData1, offset);
        user::Choose(window->Dcb_SdData2, value);
        user::Click(window->Btn_SdEdit);
    }

    std::vector<QStringList> Listed() const {
        std::vector<QStringList> rows;
        for (int row = 0; row < window->Lbx_ShowData->RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < 16; ++column) cells << window->Lbx_ShowData->CellText(row, column);
            rows.push_back(cells);
        }
        return rows;
    }

    // As after a fresh start, or a choice of "Preset".
    void ExpectOpeningState() {
        EXPECT_EQ(window->SdArea, 0);
        EXPECT_EQ(window->SdAddress, 0);
        EXPECT_EQ(Rows(window->Dcb_SdArea), QStringList({"Preset", "Song", "Setlist", "Switch", "PageTitle", "Device",
                                                         "Xpdl", "SysEx", "Global", "Secret"}));
        EXPECT_EQ(window->Dcb_SdArea->SelectedIndex(), 0);
        EXPECT_EQ(window->Dcb_SdAddress->RowCount(), 801);
        EXPECT_EQ(window->Dcb_SdAddress->SelectedText(), "Preset.001");
        EXPECT_TRUE(window->Dcb_SdAddress->isEnabled());
        EXPECT_EQ(Rows(window->Dcb_SdData1), Numbers(192));
        EXPECT_EQ(Rows(window->Dcb_SdData2), Numbers(256));
        EXPECT_EQ(window->Dcb_SdData1->SelectedIndex(), -1);
        EXPECT_EQ(window->Dcb_SdData2->SelectedIndex(), -1);
        EXPECT_EQ(window->Lbx_ShowData->RowCount(), 0);
    }

    WindowSecret* window = nullptr;
};

TEST_F(RawDataWindow, OpensBesideTheMainWindowOnTheFirstPreset) {
    EXPECT_EQ(window->windowTitle(), "Data Show");
    EXPECT_EQ(window->size(), QSize(1200, 400));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->isWindow());
    ExpectOpeningState();

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    user::Show(main);
    user::Click(main.Btn_MainSw);
    EXPECT_EQ(main.Pnl_Main->SelectedPage(), Main::kSwitchPage);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(RawDataWindow, DataRaisesTheOpenWindowAndAfterAClosePutsUpAFreshOne) {
    Choose(2, 5);
    user::Show(main);
    EXPECT_EQ(OpenByData(), window);
    EXPECT_EQ(window->Dcb_SdArea->SelectedText(), "Setlist");
    EXPECT_EQ(window->SdAddress, 5);

    const QPointer<WindowSecret> closed = window;
    window->close();
    user::Show(main);
    window = OpenByData();
    EXPECT_NE(window, closed);
    ExpectOpeningState();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(closed);
}

TEST_F(RawDataWindow, ClosingTheMainWindowClosesIt) {
    const QPointer<WindowSecret> open = window;
    main.close();
    EXPECT_FALSE(open && open->isVisible());
}

TEST_F(RawDataWindow, EachAreaOffersItsRecordsAndOffsets) {
    const struct {
        int area;
        int records;
        int row;
        const char* text;
        const char* last;
        int offsets;
    } areas[] = {
        {1, 800, 0, "Song.001", "Song.800", 64},        {0, 801, 799, "Preset.800", "Preset.GLB", 192},
        {2, 64, 0, "Setlist.01", "Setlist.64", 256},    {3, 80, 9, "Pg.1  Sw.10", "Pg.8  Sw.10", 128},
        {3, 80, 10, "Pg.2  Sw.01", "Pg.8  Sw.10", 128}, {4, 8, 2, "Pg.3", "Pg.8", 16},
        {5, 16, 9, "Dev.10", "Dev.16", 32},             {6, 64, 0, "Xpdl.01", "Xpdl.64", 32},
        {7, 64, 63, "SysEx.64", "SysEx.64", 32},        {8, 1, 0, "Null", "Null", 64},
        {9, 1, 0, "Null", "Null", 64},
    };
    for (const auto& area : areas) {
        SCOPED_TRACE(area.text);
        // Choices of the area before, which another one clears.
        if (window->SdArea != area.area) {
            user::Choose(window->Dcb_SdData1, 1);
            user::Choose(window->Dcb_SdData2, 1);
        }

        user::Choose(window->Dcb_SdArea, area.area);
        EXPECT_EQ(window->SdArea, area.area);
        EXPECT_EQ(window->SdAddress, 0);
        EXPECT_EQ(window->Dcb_SdAddress->SelectedIndex(), 0);
        EXPECT_EQ(window->Dcb_SdAddress->RowCount(), area.records);
        EXPECT_EQ(window->Dcb_SdAddress->RowText(area.row), area.text);
        EXPECT_EQ(window->Dcb_SdAddress->RowText(area.records - 1), area.last);
        EXPECT_EQ(window->Dcb_SdAddress->isEnabled(), area.area < 8);
        EXPECT_EQ(Rows(window->Dcb_SdData1), Numbers(area.offsets));
        EXPECT_EQ(Rows(window->Dcb_SdData2), Numbers(256));
        EXPECT_EQ(window->Dcb_SdData1->SelectedIndex(), -1);
        EXPECT_EQ(window->Dcb_SdData2->SelectedIndex(), -1);
    }
    user::Choose(window->Dcb_SdArea, 0);
    ExpectOpeningState();
}

TEST_F(RawDataWindow, ShowListsTheChosenRecordWhereItLiesInTheImage) {
    ScrambleImage();
    const ByteVector image = ImageSnapshot();
    const struct {
        int area;
        int record;
        std::span<const std::uint8_t> bytes;
    } records[] = {
        {0, 0, DataPst[0]},
        {0, 800, DataPst[800]},
        {1, 799, DataSng[799]},
        {2, 63, DataSet[63]},
        {3, 10, DataSw[10]},
        {3, 79, DataSw[79]},
        {4, 2, std::span(DataPgTtl).subspan(32, 16)},
        {4, 7, std::span(DataPgTtl).subspan(112, 16)},
        {5, 9, std::span(DataDev[1]).subspan(32, 32)},
        {6, 63, std::span(DataXpdl[7]).subspan(224, 32)},
        {7, 8, std::span(DataSys[1]).subspan(0, 32)},
        {8, 0, DataGlb},
        {9, 0, DataSec},
    };
    for (const auto& record : records) {
        SCOPED_TRACE(testing::Message() << "area " << record.area << ", record " << record.record);
        Choose(record.area, record.record);
        EXPECT_THAT(Listed(), IsEmpty()) << "only Show lists";
        user::Click(window->Btn_SdShow);
        EXPECT_EQ(Listed(), ListOf(record.bytes));
        EXPECT_EQ(window->Lbx_ShowData->SelectedRow(), -1);
        window->Lbx_ShowData->RemoveAllRows();
    }
    EXPECT_EQ(ImageSnapshot(), image);
}

TEST_F(RawDataWindow, ShowReplacesTheRowsItListedBefore) {
    user::Click(window->Btn_SdShow);
    user::Click(window->Btn_SdShow);
    const std::vector<QStringList> preset = Listed();
    ASSERT_EQ(preset.size(), 12);
    EXPECT_EQ(preset[6][10], "106 : 120");
    EXPECT_EQ(preset[11][0], "176 : 080");

    // Another choice leaves the list as it was, until Show.
    Choose(2, 0);
    EXPECT_EQ(Listed(), preset);
    user::Click(window->Btn_SdShow);
    EXPECT_EQ(Listed().size(), 16);
}

TEST_F(RawDataWindow, EditStoresOneByteOfTheChosenRecordAndListsIt) {
    DataPst[0][106] = 100;
    ByteVector expected = ImageSnapshot();
    DataPst[0][106] = 120;
    Edit(106, 100);
    EXPECT_EQ(ImageSnapshot(), expected);
    EXPECT_EQ(Listed()[6][10], "106 : 100");

    // To the record now chosen, with the same offset and value, though it was never shown.
    user::Choose(window->Dcb_SdAddress, 5);
    user::Click(window->Btn_SdEdit);
    EXPECT_EQ(DataPst[5][106], 100);
    EXPECT_EQ(Listed(), ListOf(DataPst[5]));

    // Another area clears both choices, and Edit then does nothing.
    expected = ImageSnapshot();
    const std::vector<QStringList> listed = Listed();
    Choose(3, 10);
    user::Choose(window->Dcb_SdData2, 7);
    user::Click(window->Btn_SdEdit);
    EXPECT_EQ(ImageSnapshot(), expected);
    EXPECT_EQ(Listed(), listed);

    const std::uint8_t before = DataSw[10][3];
    DataSw[10][3] = 222;
    expected = ImageSnapshot();
    DataSw[10][3] = before;
    Edit(3, 222);
    EXPECT_EQ(ImageSnapshot(), expected);
    EXPECT_EQ(Listed(), ListOf(DataSw[10]));
    EXPECT_EQ(Listed()[0][3], "003 : 222");
}

// Where the pages show the title of preset 001.
QStringList PresetTitleShown(Main& main) {
    return {TtlPst[0], main.Ctn_Pst1->Lbx_PstPst->CellText(0, 1), main.Ctn_Pst1->Txf_PstPstTtl->text(),
            main.Ctn_Ss1->Lbx_SsAvPst->CellText(0, 1)};
}

TEST_F(RawDataWindow, EditChangesNoPageUntilApply) {
    ASSERT_EQ(main.Ctn_Pst1->Dcb_PstBpm->SelectedIndex(), 120 - 39);
    DataPst[0][176] = 'A';
    DataPst[0][106] = 100;
    const ByteVector expected = ImageSnapshot();
    WriteFactoryImage();

    Edit(176, 'A');
    Edit(106, 100);
    EXPECT_THAT(PresetTitleShown(main), testing::Each(QString("Preset.001")));
    EXPECT_EQ(main.Ctn_Pst1->Dcb_PstBpm->SelectedIndex(), 120 - 39);

    user::Click(window->Btn_SdApply);
    EXPECT_THAT(PresetTitleShown(main), testing::Each(QString("Areset.001")));
    EXPECT_EQ(main.Ctn_Pst1->Dcb_PstBpm->SelectedIndex(), 100 - 39);
    EXPECT_EQ(ImageSnapshot(), expected);
    EXPECT_EQ(Listed()[6][10], "106 : 100");
    EXPECT_EQ(window->Dcb_SdData1->SelectedIndex(), 106);
    EXPECT_EQ(window->Dcb_SdData2->SelectedIndex(), 100);
}

TEST_F(RawDataWindow, ApplyRebuildsThePagesAlsoWithNothingChosen) {
    const QString before = TtlPg[0];
    Choose(4, 0);
    Edit(0, 'Z');
    user::Choose(window->Dcb_SdArea, 8);
    ASSERT_EQ(window->Dcb_SdData1->SelectedIndex(), -1);
    EXPECT_EQ(main.Ctn_Sw1->TxF_SwPgTtl->text(), before);
    main.Ctn_Pst1->NrPgOnPst = 5;

    user::Click(window->Btn_SdApply);
    const QString after = 'Z' + before.mid(1);
    EXPECT_EQ(TtlPg[0], after);
    EXPECT_EQ(main.Ctn_Sw1->TxF_SwPgTtl->text(), after);
    EXPECT_EQ(main.Ctn_Pst1->NrPgOnPst, 5) << "Apply leaves the pages' rows to the pages";
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(RawDataWindow, TheSelectedRowIsBlueAndEveryByteFits) {
    Choose(2, 0);
    user::Click(window->Btn_SdShow);
    ui::ListBox* const list = window->Lbx_ShowData;
    user::ClickCell(list, 3, 5);
    EXPECT_EQ(list->SelectedRow(), 3);
    EXPECT_EQ(ColorAt(list->viewport(), list->CellRect(3, 5).topLeft()), ui::kBlue);
    EXPECT_EQ(ColorAt(list->viewport(), list->CellRect(4, 5).topLeft()), ui::kBlack);

    EXPECT_LE(list->CellRect(15, 15).bottom(), list->viewport()->rect().bottom());
    EXPECT_LE(list->CellRect(0, 15).right(), list->viewport()->rect().right());
    for (int column = 0; column < 16; ++column) {
        EXPECT_LE(list->fontMetrics().horizontalAdvance("255 : 255"), list->CellRect(0, column).width());
    }
}

// The text part of a closed pop-up, beside its arrow.
int TextRoom(ui::PopupMenu* popup) {
    QComboBox* const combo = popup->findChild<QComboBox*>();
    QStyleOptionComboBox option;
    option.initFrom(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

void ExpectEveryRowFits(ui::PopupMenu* popup) {
    const QFontMetrics metrics(popup->findChild<QComboBox*>()->font());
    for (int row = 0; row < popup->RowCount(); ++row) {
        EXPECT_LE(metrics.horizontalAdvance(popup->RowText(row)), TextRoom(popup)) << popup->RowText(row).toStdString();
    }
}

TEST_F(RawDataWindow, EveryTextFitsWithEveryAreasRows) {
    for (int area = 0; area < 10; ++area) {
        user::Choose(window->Dcb_SdArea, area);
        for (ui::PopupMenu* const popup :
             {window->Dcb_SdArea, window->Dcb_SdAddress, window->Dcb_SdData1, window->Dcb_SdData2}) {
            ExpectEveryRowFits(popup);
        }
    }
    for (ui::PopupMenu* const popup : {transfer.Dcb_TransSerial1, transfer.Dcb_TransSerial2, transfer.Dcb_TransSerial3,
                                       transfer.Dcb_TransSerial4, transfer.Dcb_TransData, transfer.Dcb_TransHardware}) {
        ExpectEveryRowFits(popup);
    }
    for (const QLabel* const label : window->findChildren<QLabel*>()) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
    }
    for (const QWidget* const control : window->findChildren<QWidget*>()) {
        // The toolkit's controls have no meta-object of their own, so findChildren cannot name them.
        if (const auto* const button = dynamic_cast<const ui::PushButton*>(control)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << button->text().toStdString();
        }
        if (!dynamic_cast<ui::RoundRectangle*>(control->parentWidget())) continue;
        EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
            << "at " << control->x() << ", " << control->y();
    }
}

// A LOAD or a DUMP reads or replaces the image record by record: the window's Edit and Apply wait
// for its end. They are pressed mid-run in the open window, and in one that DATA opens after it was
// closed mid-run, for a record that the run has passed and for one still ahead. A page title set by
// code shows whether Apply rebuilt the pages.
TEST_F(RawDataWindow, EditAndApplyTakeNoEffectWhileALoadOrADumpRuns) {
    const struct {
        const char* name;
        ui::PushButton* button;
        const char* running;
        const char* completed;
    } runs[] = {
        {"dump", transfer.Btn_TransDump, "Dumping...", "Data Dump completed."},
        {"load", transfer.Btn_TransLoad, "Loading...", "Data Load completed."},
    };
    Poll();
    ASSERT_EQ(transfer.Dcb_Dump1->SelectedText(), "All Data");
    ui::TextField* const pageTitle = main.Ctn_Sw1->TxF_SwPgTtl;
    std::ranges::copy(DataSec, unit.Memory(DeviceArea::Service, 0).begin());  // "All Data" leaves it
    const ByteVector image = ImageSnapshot();
    ASSERT_FALSE(UnitImage(unit) == image);

    const auto pressAll = [&](int area, int offset, std::uint8_t stored) {
        SCOPED_TRACE(testing::Message() << "area " << area << ", offset " << offset);
        EXPECT_FALSE(window->Btn_SdEdit->isEnabled() || window->Btn_SdApply->isEnabled());
        EXPECT_TRUE(window->Btn_SdShow->isEnabled());
        for (const ui::PopupMenu* const popup : {transfer.Dcb_TransSerial1, transfer.Dcb_TransSerial2,
                                                 transfer.Dcb_TransSerial3, transfer.Dcb_TransSerial4,
                                                 transfer.Dcb_TransData, transfer.Dcb_TransHardware}) {
            EXPECT_FALSE(popup->isEnabled());
        }
        Choose(area, 0);
        Edit(offset, stored ^ 0x5A);
        user::Click(window->Btn_SdApply);
        // As a click that was queued before the lock.
        window->Btn_SdEdit->Action();
        window->Btn_SdApply->Action();
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_THAT(Listed(), IsEmpty());
        EXPECT_EQ(pageTitle->text(), "set by code");
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        unit.ClearLog();
        pageTitle->setText("set by code");
        unit.onReport = [&] {
            if (unit.received.size() == 1000) {
                ASSERT_EQ(Status(), run.running);
                pressAll(8, 20, DataGlb[20]);  // the global block goes last
            } else if (unit.received.size() == 2000) {
                window->close();
                user::Show(main);
                window = OpenByData();
                pressAll(0, 106, DataPst[0][106]);  // preset 001 goes first
            }
        };

        user::Click(run.button);

        unit.onReport = {};
        ASSERT_EQ(Status(), run.completed);
        EXPECT_TRUE(ImageSnapshot() == image);
        EXPECT_TRUE(UnitImage(unit) == image);
        ASSERT_TRUE(window && window->isVisible());
        EXPECT_TRUE(transfer.Dcb_TransSerial1->isEnabled());
        Choose(0, 0);
        Edit(106, 100);
        EXPECT_EQ(DataPst[0][106], 100);
        EXPECT_EQ(Listed()[6][10], "106 : 100");
        user::Click(window->Btn_SdApply);
        EXPECT_EQ(main.Ctn_Pst1->Dcb_PstBpm->SelectedIndex(), 100 - 39);
        Edit(106, image[106]);
        user::Click(window->Btn_SdApply);
        window->Lbx_ShowData->RemoveAllRows();
    }
}

}  // namespace
