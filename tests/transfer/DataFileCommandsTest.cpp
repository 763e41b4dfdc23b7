/*
 * Presses New, Save and Open on the transfer page, with real files in a temporary folder and
 * scripted answers in place of the dialogs. A test brings the image, titles, selections and status
 * into a known state, presses a button through Press() and compares snapshots taken before and
 * after. Callbacks that run while a dialog is open record what holds in the middle of a command:
 * polling rests during Save and Open but goes on during New. Save and Open must also leave the
 * poll running with ConnectDeviceOld at 0.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/FactoryImage.h"
#include "model/Titles.h"
#include "support/DataFileImage.h"
#include "support/EditorTest.h"

namespace {

using namespace Module1;
using namespace reference;
using testing::ElementsAre;

const QString kConnectedText = "Connected   SN:P012345  FW: 1.05";

class DataFileCommands : public EditorTest {
protected:
    DataFileCommands() {
        ShowWorkingWindow();
        main.ActMainBtn(Main::kTransferPage);
    }

    QString Path(const QString& name) const { return folder.filePath(name); }

    QString WriteFile(const QString& name, const ByteVector& bytes) const {
        return WriteBytes(Path(name), bytes);
    }

    // Clears the recorded dialogs, so a test sees those of this press alone. Without `chosen` no
    // file answer is queued and a file dialog counts as cancelled; with it, the check at the end
    // proves that the dialog was really asked for.
    void Press(ui::PushButton* button, const std::optional<QString>& chosen = std::nullopt) {
        prompts.messages.clear();
        prompts.fileDialogs.clear();
        if (chosen) prompts.fileAnswers.push_back(*chosen);
        user::Click(button);
        EXPECT_TRUE(prompts.fileAnswers.empty());
    }
    void Save(const std::optional<QString>& path) { Press(transfer.Btn_TransSave, path); }
    void Open(const std::optional<QString>& path) { Press(transfer.Btn_TransOpen, path); }

    // Noise, but for the records that showing a page may put in order: preset 0, the global
    // block and the switches of page 0 keep their factory content.
    void ScrambleUnshownRecords() {
        // The factory image is written first only to take a copy of it, from which the kept
        // records are put back over the noise.
        WriteFactoryImage();
        const ByteVector factory = ImageSnapshot();
        ScrambleImage();
        MakeOpenable();
        ByteVector image = ImageSnapshot();
        const auto keep = [&](std::int64_t from, std::int64_t size) {
            std::copy_n(factory.begin() + from, size, image.begin() + from);
        };
        keep(0, 192);
        // The start is 153792 + 51200 + 16384 = 221376, and ten records of 128 bytes are kept. The
        // next call keeps 64 bytes from 128 before the end, which is 237760 in an image of 237888
        // bytes.
        keep(801 * 192 + 800 * 64 + 64 * 256, 10 * 128);
        keep(static_cast<std::int64_t>(image.size()) - 128, 64);
        SetImage(image);
        // The title tables are held apart from the image, so they have to be rebuilt after it is
        // replaced, or they would still show the earlier content.
        RebuildTitleTables();
    }

    // One flat list, so that a single comparison covers the selections of all five containers. Its
    // order matters only in being the same for each call.
    std::vector<std::int64_t> Selections() const {
        return {main.Ctn_Pst1->NrPgOnPst, main.Ctn_Pst1->RowPst, main.Ctn_Pst1->RowMidi,
                main.Ctn_Ss1->RowSng,     main.Ctn_Ss1->RowPstInSng, main.Ctn_Ss1->RowAvPst,
                main.Ctn_Ss1->RowSet,     main.Ctn_Ss1->RowSngInSet, main.Ctn_Ss1->RowAvSng,
                main.Ctn_Sw1->NrPgOnSw,   main.Ctn_Sw1->RowMidi,     main.Ctn_Sw1->RowAud,
                main.Ctn_Glb1->RowAud,    main.Ctn_Glb1->RowMidi,    main.Ctn_Glb1->RowOth,
                main.Ctn_Slt1->RowDev,    main.Ctn_Slt1->RowXpdl,    main.Ctn_Slt1->RowSys};
    }

    // Puts a value other than 0 into at least one selection of each container, so that a reset to
    // 0 can be told from no change.
    void Select() {
        main.Ctn_Pst1->RowPst = 5;
        main.Ctn_Pst1->NrPgOnPst = 2;
        main.Ctn_Ss1->RowSng = 7;
        main.Ctn_Ss1->RowSet = 3;
        main.Ctn_Sw1->NrPgOnSw = 4;
        main.Ctn_Glb1->RowOth = 1;
        main.Ctn_Slt1->RowSys = 9;
    }

    // Joins the tables into one list to compare them at once; TtlSw is a table of pages and is
    // added page by page.
    static QStringList TitleTables() {
        QStringList titles;
        const auto add = [&](const auto& table) { titles.append(QStringList(table.begin(), table.end())); };
        add(TtlPst), add(TtlSng), add(TtlSet), add(TtlPg), add(TtlDev), add(TtlXpdl), add(TtlSys);
        for (const auto& page : TtlSw) add(page);
        return titles;
    }

    void ExpectPlainBox(const QString& text) {
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, text);
        EXPECT_EQ(prompts.messages[0].icon, ui::MessageIcon::None);
        EXPECT_EQ(prompts.messages[0].buttons, ui::MessageButtons::Ok);
    }

    // With ConnectDeviceOld at 0 the next poll writes the connected text again, which then
    // replaces the result of the file command in the status.
    void ExpectPollResumed() {
        EXPECT_TRUE(Polling());
        EXPECT_EQ(ConnectDeviceOld, 0);
    }

    QTemporaryDir folder;
};

TEST_F(DataFileCommands, SaveWritesTheImageWithTheEditorVersionAndClearsItAgain) {
    const ByteVector factory = ImageSnapshot();
    const ByteVector expected = FileOf(WithEditorVersion(factory));
    // A size of 0 means that no file exists yet. The longer one exceeds the 263907 bytes of a data
    // file, so a save that did not cut it off would leave old bytes at the end; the shorter one
    // has to grow.
    const std::pair<const char*, std::size_t> targets[] = {{"new", 0}, {"longer", 300000}, {"shorter", 10}};
    for (const auto& [name, sizeBefore] : targets) {
        SCOPED_TRACE(name);
        const QString path = sizeBefore ? WriteFile("edit.pzr", ByteVector(sizeBefore, 1)) : Path("new.pzr");
        // Leftover values in the two version bytes: the file must carry the editor's version
        // instead, and the image must equal the factory one again afterwards.
        DataSec[16] = 1;
        DataSec[17] = 5;

        Save(path);

        EXPECT_EQ(BytesOf(path), expected);
        EXPECT_EQ(ImageSnapshot(), factory);
        EXPECT_EQ(Status(), "Data file saved successfully.");
        EXPECT_TRUE(prompts.messages.empty());
        ASSERT_EQ(prompts.fileDialogs.size(), 1u);
        EXPECT_EQ(prompts.fileDialogs[0].name, "Pzr File (*.pzr)");
        EXPECT_EQ(prompts.fileDialogs[0].extension, "pzr");
        ExpectPollResumed();
    }
    // The bytes of the last save stay in BufferOut, in the same form as in the file.
    EXPECT_EQ(Copy(std::span(BufferOut).first(kFileSize)), expected);
}

TEST_F(DataFileCommands, ACancelledOrFailedSaveShowsNoSuccess) {
    // An ordinary file used below as if it were a folder, so that the path under it cannot be
    // created.
    const QString blocker = WriteFile("plain", {1, 2, 3});
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pzr"));
    const struct {
        const char* name;
        std::optional<QString> path;
        QString boxStart;
        QString status;
    } cases[] = {
        {"cancelled", std::nullopt, {}, "Copy completed"},
        {"under a file", blocker + "/edit.pzr", "The file edit.pzr cannot be saved: ", "Data file not saved."},
        {"on a folder", Path("folder.pzr"), "The file folder.pzr cannot be saved: ", "Data file not saved."},
    };
    ScrambleUnshownRecords();
    const ByteVector image = ImageSnapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main.Lbl_Status->setText("Copy completed");
        DataSec[16] = 1;
        DataSec[17] = 5;
        // Starts as true, so the check after the save also fails if no dialog was opened and no
        // callback ran.
        bool pollingMeanwhile = true;
        QString statusUnderTheBox;
        prompts.whileFileDialogIsOpen = [&] { pollingMeanwhile = Polling(); };
        prompts.whileMessageIsOpen = [&] {
            // Keeps a true from the file dialog, which a plain assignment would overwrite with the
            // state under the message box.
            pollingMeanwhile = pollingMeanwhile || Polling();
            statusUnderTheBox = Status();
        };

        Save(c.path);

        EXPECT_FALSE(pollingMeanwhile);
        EXPECT_EQ(Status(), c.status);
        if (c.boxStart.isEmpty()) {
            EXPECT_TRUE(prompts.messages.empty());
        } else {
            ASSERT_EQ(prompts.messages.size(), 1u);
            // The rest of the text comes from the system and can differ, so only the start is
            // compared and the next check asks for something after it.
            EXPECT_TRUE(prompts.messages[0].text.startsWith(c.boxStart)) << prompts.messages[0].text.toStdString();
            EXPECT_GT(prompts.messages[0].text.size(), c.boxStart.size()) << "the system's reason";
            EXPECT_EQ(prompts.messages[0].icon, ui::MessageIcon::None);
            EXPECT_EQ(prompts.messages[0].buttons, ui::MessageButtons::Ok);
            // The status must change before the box opens, not after it is answered.
            EXPECT_EQ(statusUnderTheBox, c.status);
        }
        // Even a cancelled or failed save leaves both version bytes at 0; the rest of the image
        // stays as it was.
        EXPECT_EQ(ImageSnapshot(), WithEditorVersion(image, 0, 0));
        ExpectPollResumed();
        Poll();
        EXPECT_EQ(Status(), kConnectedText);
    }
    EXPECT_EQ(BytesOf(blocker), ByteVector({1, 2, 3}));
    // Only files are listed, so the folder does not appear; a leftover from a failed save would.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("plain"));
}

TEST_F(DataFileCommands, NewAfterOkStartsFromTheFactoryImage) {
    const ByteVector factory = ImageSnapshot();
    const QStringList factoryTitles = TitleTables();
    // Cancel comes first and must leave everything in place; OK then starts from a freshly
    // scrambled state.
    for (const ui::MessageResult answer : {ui::MessageResult::Cancel, ui::MessageResult::Ok}) {
        const bool ok = answer == ui::MessageResult::Ok;
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        ScrambleUnshownRecords();
        const ByteVector scrambled = ImageSnapshot();
        const QStringList scrambledTitles = TitleTables();
        Select();
        const std::vector<std::int64_t> selected = Selections();
        main.Lbl_Status->setText("Copy completed");
        // Set away from 0 because New, unlike Save and Open, must leave it alone and keep the
        // status text.
        ConnectDeviceOld = kConnected;
        // Starts as false, the reverse of the other tests, since here the poll is expected to go
        // on under the box.
        bool pollingMeanwhile = false;
        prompts.whileMessageIsOpen = [&] { pollingMeanwhile = Polling(); };
        prompts.messageAnswers.push_back(answer);
        // A fill pattern that shows any write: New must leave each byte of BufferOut as it is.
        BufferOut.fill(0xA5);

        Press(transfer.Btn_TransNew);

        EXPECT_EQ(std::ranges::count(BufferOut, 0xA5), std::ssize(BufferOut));

        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_EQ(prompts.messages[0].text, "Start a new edit with default setting.");
        EXPECT_EQ(prompts.messages[0].icon, ui::MessageIcon::Warning);
        EXPECT_EQ(prompts.messages[0].buttons, ui::MessageButtons::OkCancel);
        EXPECT_TRUE(pollingMeanwhile);
        EXPECT_TRUE(prompts.fileDialogs.empty());
        EXPECT_EQ(ImageSnapshot(), ok ? factory : scrambled);
        EXPECT_EQ(TitleTables(), ok ? factoryTitles : scrambledTitles);
        EXPECT_EQ(Selections(), ok ? std::vector<std::int64_t>(selected.size(), 0) : selected);
        EXPECT_EQ(Status(), "Copy completed");
        EXPECT_EQ(ConnectDeviceOld, kConnected);
        EXPECT_TRUE(Polling());
    }
}

TEST_F(DataFileCommands, OpenBringsBackWhatSaveWrote) {
    ScrambleUnshownRecords();
    const ByteVector image = ImageSnapshot();
    const QStringList titles = TitleTables();
    Save(Path("round.pzr"));
    const ByteVector saved = BytesOf(Path("round.pzr"));
    EXPECT_EQ(saved, FileOf(WithEditorVersion(image)));

    // Replaces the image and titles by the factory ones, so the matches after Open can come only
    // from the file.
    WriteFactoryImage();
    RebuildTitleTables();
    Select();
    main.Lbl_Status->setText("Copy completed");
    bool pollingMeanwhile = true;
    prompts.whileFileDialogIsOpen = [&] { pollingMeanwhile = Polling(); };

    Open(Path("round.pzr"));

    EXPECT_FALSE(pollingMeanwhile);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(ChkBitError, 0);
    // The image takes over the version bytes of the file and holds them until the next save.
    EXPECT_EQ(ImageSnapshot(), WithEditorVersion(image));
    EXPECT_EQ(TitleTables(), titles);
    EXPECT_EQ(Selections(), std::vector<std::int64_t>(Selections().size(), 0));
    EXPECT_EQ(Status(), "Data file opened successfully.");
    EXPECT_EQ(Copy(std::span(BufferIn).first(kFileSize)), saved);
    ASSERT_EQ(prompts.fileDialogs.size(), 1u);
    EXPECT_EQ(prompts.fileDialogs[0].name, "Pzr File (*.pzr)");
    EXPECT_EQ(prompts.fileDialogs[0].extension, "pzr");
    ExpectPollResumed();

    // The version that the file brought is not kept by the next save.
    Save(std::nullopt);
    // This save is cancelled, yet it sets both version bytes to 0.
    EXPECT_EQ(ImageSnapshot(), WithEditorVersion(image, 0, 0));
}

TEST_F(DataFileCommands, ARefusedFileChangesNothing) {
    ScrambleUnshownRecords();
    const ByteVector good = FileOf(WithEditorVersion(ImageSnapshot()));
    ByteVector damaged = good;
    // Changes one byte in the block that the message must then name with the same three numbers, 3
    // 12 1.
    ++damaged[BlockAt(3, 12, 1) + 5];
    ByteVector lastDamaged = good;
    // Only the very last byte is wrong. As the image must still stay unchanged, the whole file has
    // to be checked before any of it is taken over.
    lastDamaged.back() = 0;
    const QString notAFile = "Not a data file: it has %1 bytes, a data file has 263907.";
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pzr"));
    const struct {
        const char* name;
        QString path;
        QString text;
        // Whether the file gets as far as BufferIn. A file of the right size is read before its
        // blocks are checked; one of a wrong size, or a folder, must be refused with the buffer
        // untouched.
        bool readIn;
    } cases[] = {
        {"damaged header", WriteFile("damaged.pzr", damaged), "Invalid Header !!!  3 12 1", true},
        {"last block damaged", WriteFile("last.pzr", lastDamaged), "Invalid Header !!!  9 0 0", true},
        {"empty", WriteFile("empty.pzr", {}), notAFile.arg(0), false},
        {"one byte short", WriteFile("short.pzr", ByteVector(good.begin(), good.end() - 1)), notAFile.arg(263906),
         false},
        {"one byte long", WriteFile("long.pzr", [&] {
             ByteVector longer = good;
             longer.push_back(0xF7);
             return longer;
         }()),
         notAFile.arg(263908), false},
        {"larger than the buffer", WriteFile("large.pzr", ByteVector(400000, 0xF5)), notAFile.arg(400000), false},
        {"a folder", Path("folder.pzr"), "The file folder.pzr cannot be read: it is not a regular file", false},
    };

    // An image from an earlier file, and that file in BufferIn.
    Open(WriteFile("good.pzr", good));
    ASSERT_EQ(Status(), "Data file opened successfully.");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ByteVector image = ImageSnapshot();
        const QStringList titles = TitleTables();
        const ByteVector bufferIn = Copy(BufferIn);
        Select();
        const std::vector<std::int64_t> selected = Selections();
        // The text of a successful open, so that a refusal which forgot to set the status would
        // show.
        main.Lbl_Status->setText("Data file opened successfully.");
        bool pollingMeanwhile = true;
        QString statusUnderTheBox;
        prompts.whileMessageIsOpen = [&] {
            pollingMeanwhile = Polling();
            statusUnderTheBox = Status();
        };

        Open(c.path);

        ExpectPlainBox(c.text);
        EXPECT_FALSE(pollingMeanwhile);
        EXPECT_EQ(statusUnderTheBox, "Data file not opened.");
        EXPECT_EQ(ChkBitError, 1);
        EXPECT_EQ(Status(), "Data file not opened.");
        EXPECT_EQ(ImageSnapshot(), image);
        EXPECT_EQ(TitleTables(), titles);
        EXPECT_EQ(Selections(), selected);
        if (!c.readIn) {
            EXPECT_EQ(Copy(BufferIn), bufferIn);
        }
        ExpectPollResumed();
    }
}

TEST_F(DataFileCommands, ACancelledOpenOrAVanishedFileEndsSilently) {
    ScrambleUnshownRecords();
    const ByteVector image = ImageSnapshot();
    for (const std::optional<QString>& path : {std::optional<QString>(), std::optional(Path("gone.pzr"))}) {
        main.Lbl_Status->setText("Copy completed");
        // Left as if by an earlier refused file; opening must clear it even when there is nothing
        // to read.
        ChkBitError = 1;

        Open(path);

        EXPECT_TRUE(prompts.messages.empty());
        EXPECT_EQ(ChkBitError, 0);
        EXPECT_EQ(Status(), "Copy completed");
        EXPECT_EQ(ImageSnapshot(), image);
        ExpectPollResumed();
    }
}

TEST_F(DataFileCommands, EveryPageShowsAFileOfAll255) {
    // 237888 bytes is the size of the image inside the file. With each byte at 255 the pages meet
    // values far beyond their usual lists, and the file must still open.
    Open(WriteFile("ff.pzr", FileOf(ByteVector(237888, 0xFF))));
    EXPECT_EQ(Status(), "Data file opened successfully.");
    for (ui::RoundRectangle* const button : main.SelBtn_Mn) {
        user::Click(button->findChild<QLabel*>());
        // Lets the events that the click queued run, so each page is really shown before the next
        // one is chosen.
        ui::ProcessEvents();
    }
    EXPECT_EQ(TtlPst[0], "");
    EXPECT_EQ(DataSys[0][0], 128);
}

TEST_F(DataFileCommands, NothingGoesToTheUnit) {
    Poll();
    ASSERT_EQ(Status(), kConnectedText);
    // Drops what the first poll exchanged with the unit, so the log holds only what the three
    // commands cause.
    unit.ClearLog();

    prompts.messageAnswers.push_back(ui::MessageResult::Ok);
    Press(transfer.Btn_TransNew);
    Save(Path("unit.pzr"));
    EXPECT_EQ(Status(), "Data file saved successfully.");
    Open(Path("unit.pzr"));
    EXPECT_EQ(Status(), "Data file opened successfully.");

    // Checked before the poll below, which talks to the unit on its own account.
    EXPECT_TRUE(unit.log.empty());
    ExpectPollResumed();
    Poll();
    EXPECT_EQ(Status(), kConnectedText);
}

}  // namespace
