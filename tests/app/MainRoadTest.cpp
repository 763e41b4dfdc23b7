/*
 * Follows the user's whole way through the editor: load from the unit, edit on the pages, save,
 * start anew, open the file and dump it back. The constructor gives the unit titles that the
 * editor's own image lacks, so their appearance proves the load. EditEveryPage makes a fixed set
 * of edits and ExpectTheEdit looks for them in the image, and they must survive each later step.
 * The second test loses one answer during a load and one during a dump, and checks that the image
 * is untouched and that a new try succeeds.
 */
#include <QTemporaryDir>
#include <random>

#include "app/ImageRules.h"
#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "support/DataFileImage.h"
#include "support/EditorTest.h"
#include "support/NoiseImages.h"
#include "support/RoutingNotation.h"
#include "toolkit/Timer.h"

namespace {

using namespace Module1;

// The unit holds the factory content with titles of its own; the editor finds it by its poll.
class MainRoad : public EditorTest {
protected:
    MainRoad() {
        WriteFactoryImage();
        // Every seventh preset, 0 to 798, is renamed, so the new titles lie spread over the whole
        // area and not only in its first records.
        for (int preset = 0; preset < 800; preset += 7) EncodeTitle("Unit " + QString::number(preset), TitleOf(DeviceArea::Presets, preset));
        EncodeTitle("Unit Song", TitleOf(DeviceArea::Songs, 1));
        // The order matters: the snapshot is taken with the titles in it and given to the unit,
        // and only then does DataDefault return the editor's image to the factory content.
        inTheUnit = ImageSnapshot();
        PutIntoUnit(unit, inTheUnit);
        DataDefault();
        ShowWorkingWindow();
        main.Tmr_Connect->SetPeriod(2000);
        main.ResumePoll();
        // The tests may press buttons only after the poll has found the unit, so the constructor
        // waits for that.
        ui::ProcessEventsUntil([] { return ConnectDevice == kConnected; });
        user::Click(main.Btn_MainTrn);
    }

    void DataDefault() { WriteFactoryImage(); }

    QString Boxes() const {
        QStringList texts;
        for (const auto& m : prompts.messages) texts << m.text;
        return texts.join(" | ");
    }

    void Press(ui::PushButton* button) {
        // Cleared first, so that Boxes tells only what this press brought up.
        prompts.messages.clear();
        user::Click(button);
    }

    void TypeInto(ui::TextField* field, const QString& text) {
        user::Click(field);
        field->selectAll();
        user::Type(text);
    }

    // One thing on every page: a preset's title and routing, a song's slot, a switch's type, a
    // global setting and a device title.
    void EditEveryPage() {
        user::Click(main.Btn_MainPst);
        Ctn_Pst& preset = *main.Ctn_Pst1;
        user::ClickCell(preset.Lbx_PstPst, 3);
        TypeInto(preset.Txf_PstPstTtl, "Road Lead");
        // The item in place 2 of the upper lane is selected and moved one to the left, which makes
        // the order 1 2 3 into 2 1 3.
        user::Click(preset.Cv_Lp0[2]);
        user::Click(preset.Btn_PstRtLeft);

        user::Click(main.Btn_MainSs);
        Ctn_Ss& songs = *main.Ctn_Ss1;
        // Rows count from 0: song 2, its slot 2, and preset 4 from the list of available presets.
        user::ClickCell(songs.Lbx_SsSng, 1);
        user::ClickCell(songs.Lbx_SsPstInSng, 1);
        user::DoubleClickRow(songs.Lbx_SsAvPst, 3);

        user::Click(main.Btn_MainSw);
        Ctn_Sw& sw = *main.Ctn_Sw1;
        user::Click(sw.Ovl_SwSw02);
        user::Choose(sw.Dcb_SwProp2, 3);

        user::Click(main.Btn_MainGlb);
        Ctn_Glb& global = *main.Ctn_Glb1;
        user::ClickCell(global.Lbx_GlbOth, 2);
        // Menu row 5 is stored as 7, which ExpectTheEdit looks for in byte 34, the third of the
        // group that starts at byte 32.
        user::Choose(global.Dcb_GlbOth, 5);

        user::Click(main.Btn_MainSlt);
        Ctn_Slt& tables = *main.Ctn_Slt1;
        user::ClickCell(tables.Lbx_SltDev, 1);
        TypeInto(tables.Txf_SltDevTtl, "Road Amp");
        // The callers go on with buttons of the transfer page, so the edits end there.
        user::Click(main.Btn_MainTrn);
    }

    // The edits, in the image as it is now.
    static void ExpectTheEdit() {
        EXPECT_EQ(DecodeTitle(TitleOf(DeviceArea::Presets, 3)), QString("Road Lead"));
        Routing::Bytes lanes{};
        std::copy_n(DataPst[3].begin() + 56, lanes.size(), lanes.begin());
        // Both sides are brought to the notation's own form, so the comparison is of the order and
        // not of spacing.
        EXPECT_EQ(notation::Text(lanes), notation::Canonical("IN 2 1 3 4 5 6 7 8 9 10 OL / . . . . . . . . . . . OR"));
        EXPECT_EQ(DataSng[1][4], 0);
        EXPECT_EQ(DataSng[1][5], 3) << "slot 2 of song 2 holds preset 4";
        EXPECT_EQ(DataSw[1][0], 3) << "switch 2 of page 1 is Tap Tempo";
        EXPECT_EQ(DataGlb[34], 7);
        EXPECT_EQ(DecodeTitle(TitleOf(DeviceArea::Devices, 1)), QString("Road Amp"));
    }

    // The unit's areas 0 to 8 against the image in the order of ImageSnapshot().
    ByteVector UnitAreasUpToGlobal() {
        ByteVector all = UnitImage(unit);
        // The last 64 bytes are the service area, which a dump of all data leaves out.
        all.resize(all.size() - 64);
        return all;
    }

    void Load() {
        Press(transfer.Btn_TransLoad);
        // The question before the load and the message after it, with no other box between them. A
        // failure here leaves only this helper.
        ASSERT_EQ(Boxes(), "Load all data from Korvane. | Data Load completed.");
    }

    QString SaveTo(const QString& name) {
        const QString path = folder.filePath(name);
        // Assigned and not appended, so an answer left from an earlier step cannot be used.
        prompts.fileAnswers = {path};
        Press(transfer.Btn_TransSave);
        EXPECT_EQ(Status(), "Data file saved successfully.");
        return path;
    }

    void NewThenOpen(const QString& path) {
        Press(transfer.Btn_TransNew);
        // Unless NEW had removed the edit, finding it after OPEN would prove nothing about the
        // file.
        EXPECT_EQ(DecodeTitle(TitleOf(DeviceArea::Presets, 3)), QString("Preset.004")) << "a new edit";
        prompts.fileAnswers = {path};
        Press(transfer.Btn_TransOpen);
        ASSERT_EQ(Status(), "Data file opened successfully.");
    }

    void DumpAllData() {
        user::Choose(transfer.Dcb_Dump1, 0);
        Press(transfer.Btn_TransDump);
    }

    QTemporaryDir folder;
    ByteVector inTheUnit;
};

TEST_F(MainRoad, LoadEditSaveNewOpenAndDumpLeaveTheEditInTheUnit) {
    Load();
    // Not a plain comparison, because showing the loaded image may itself write a few bytes, such
    // as a routing in normal form.
    EXPECT_EQ(WritesBeyondShowing(inTheUnit, ImageSnapshot()), std::vector<std::string>());
    EXPECT_EQ(TtlPst[7], "Unit 7");

    EditEveryPage();
    ExpectTheEdit();
    const QString path = SaveTo("road.pzr");
    const ByteVector asSaved = ImageSnapshot();
    // Saving puts the editor's version into the file but leaves the image alone, so the version is
    // added to the expected bytes here and again after opening.
    EXPECT_TRUE(BytesOf(path) == reference::FileOf(reference::WithEditorVersion(asSaved)));

    NewThenOpen(path);
    ExpectTheEdit();
    EXPECT_TRUE(ImageSnapshot() == reference::WithEditorVersion(asSaved));

    // The unit is emptied first, so that the edits can be in it afterwards only through the dump.
    PutIntoUnit(unit, NoiseImage(Noise::All00));
    const ByteVector serviceBefore = unit.Memory(DeviceArea::Service, 0);
    DumpAllData();
    EXPECT_EQ(Boxes(), "Dump data to Korvane. | Data Dump completed.");
    ByteVector edit = ImageSnapshot();
    edit.resize(edit.size() - 64);
    EXPECT_TRUE(UnitAreasUpToGlobal() == edit);
    EXPECT_EQ(unit.Memory(DeviceArea::Service, 0), serviceBefore) << "area 9 is not in All Data";
    ExpectTheEdit();
}

TEST_F(MainRoad, AFaultInALoadAndInADumpIsToldAndASecondTrySucceeds) {
    // Another seed to try: KORVANE_FAULT_SEED.
    const std::uint32_t seed = qEnvironmentVariableIsSet("KORVANE_FAULT_SEED")
                                   ? qEnvironmentVariable("KORVANE_FAULT_SEED").toUInt()
                                   : 20261229u;
    // Printed and traced so that a failure can be repeated with the same seed. A setting that is
    // not a number gives seed 0.
    std::printf("fault seed %u\n", seed);
    SCOPED_TRACE(testing::Message() << "fault seed " << seed);
    std::mt19937 random(seed);
    // The number of reports in a full load. The remainder picks one from 0 to 3718, so whichever
    // is lost, the load does reach it.
    const std::size_t loadReports = 3719;
    const std::size_t dumpReports = 5493;  // the reset, the last, awaits no answer

    // An edit before the LOAD fails: it stays.
    EditEveryPage();
    const ByteVector edit = ImageSnapshot();
    const std::size_t lostInLoad = random() % loadReports;
    unit.ClearLog();
    // An empty answer to that one report stands for a reply that never came.
    unit.answerTo = {{lostInLoad, {}}};
    Press(transfer.Btn_TransLoad);
    // The question and the message of the fault; it must hold before the second box can be read
    // below.
    ASSERT_EQ(prompts.messages.size(), 2u) << lostInLoad;
    EXPECT_TRUE(prompts.messages[1].text.startsWith("Loading stopped at")) << prompts.messages[1].text.toStdString();
    EXPECT_EQ(Status(), "Reading failed.");
    // A load that breaks off, even near its end, must not leave a mixture of old and new bytes.
    EXPECT_TRUE(ImageSnapshot() == edit) << "report " << lostInLoad;
    ExpectTheEdit();

    unit.answerTo.clear();
    Load();
    EXPECT_EQ(WritesBeyondShowing(inTheUnit, ImageSnapshot()), std::vector<std::string>());

    // The successful load replaced the earlier edits, so they are made once more before saving.
    EditEveryPage();
    const QString path = SaveTo("road.pzr");
    NewThenOpen(path);
    const ByteVector opened = ImageSnapshot();

    PutIntoUnit(unit, NoiseImage(Noise::All00));
    const std::size_t lostInDump = random() % dumpReports;
    unit.ClearLog();
    unit.answerTo = {{lostInDump, {}}};
    DumpAllData();
    ASSERT_EQ(prompts.messages.size(), 2u) << lostInDump;
    EXPECT_TRUE(prompts.messages[1].text.startsWith("Dumping stopped at")) << prompts.messages[1].text.toStdString();
    EXPECT_EQ(Status(), "Writing failed.");
    // A dump only reads the image, so its failure must not change it.
    EXPECT_TRUE(ImageSnapshot() == opened);

    // The fault is taken away, as the same report would otherwise fail again on the second try.
    unit.answerTo.clear();
    DumpAllData();
    EXPECT_EQ(Boxes(), "Dump data to Korvane. | Data Dump completed.");
    ByteVector expected = opened;
    expected.resize(expected.size() - 64);
    // The second dump writes everything afresh, so nothing of the broken first one may be left in
    // the unit.
    EXPECT_TRUE(UnitAreasUpToGlobal() == expected);
    ExpectTheEdit();
}

}  // namespace
