#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "support/EditorTest.h"

namespace {

using namespace Module1;
using testing::ElementsAre;

ByteVector Line(std::size_t size, std::uint8_t fill = 0x3A) {
    ByteVector line(size - 1, fill);
    line.push_back(0xF7);
    return line;
}

// Lines told apart by their second and third bytes.
ByteVector NumberedLines(int count) {
    ByteVector file;
    for (int n = 0; n < count; ++n)
        file.insert(file.end(), {0x3A, std::uint8_t(n >> 8), std::uint8_t(n), 0xF7});
    return file;
}

class Firmware : public EditorTest {
protected:
    Firmware() {
        ShowWorkingWindow();
        main.ActMainBtn(Main::kTransferPage);
        unit.updateMode = true;
        Poll();
        unit.ClearLog();
        // The pauses end at once; what the progress row showed in each is kept.
        pauseCutter.setInterval(1);
        QObject::connect(&pauseCutter, &QTimer::timeout, [this] {
            if (transfer.Tmr_Wait->RunMode() == ui::Timer::kOff || transfer.TimeOut == 1) return;
            inPauses.push_back({main.ProgressBar1->value(), main.Lbl_percent->text()});
            transfer.TimeOut = 1;
        });
        pauseCutter.start();
    }

    QString WriteFile(const QString& name, const ByteVector& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return file.fileName();
    }

    void Open(const std::optional<QString>& path) {
        prompts.messages.clear();
        inPauses.clear();
        if (path) prompts.fileAnswers.push_back(*path);
        user::Click(transfer.Btn_TransOpenF);
    }

    void Update() {
        prompts.messages.clear();
        unit.ClearLog();
        user::Click(transfer.Btn_TransUpdate);
    }

    QTemporaryDir folder;
    QTimer pauseCutter;
    std::vector<std::pair<int, QString>> inPauses;
};

TEST_F(Firmware, OpenCutsTheFileAndJudgesIt) {
    ByteVector endLine = Line(12);
    endLine[8] = '0';
    endLine[9] = '1';
    const ByteVector one = Line(4);
    const auto lines = [](int count, std::size_t size = 4) {
        ByteVector file;
        for (int i = 0; i < count; ++i) {
            const ByteVector line = Line(size);
            file.insert(file.end(), line.begin(), line.end());
        }
        return file;
    };
    const auto plus = [](ByteVector first, const ByteVector& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    const struct {
        const char* name;
        ByteVector file;
        bool accepted;
        const char* box;
        std::pair<int, QString> inPause;
    } cases[] = {
        {"two lines", lines(2), true, nullptr, {0, ""}},
        {"empty", {}, false, "Not a firmware file: it has no line: no byte F7 ends one.", {0, ""}},
        {"one line", lines(1), false, "Not a firmware file: it has only one line.", {0, ""}},
        {"17999 lines", lines(17999), true, nullptr, {100, "100 %"}},
        {"18000 lines",
         lines(18000),
         false,
         "Not a firmware file: it has more than 17999 lines.",
         {100, "100 %"}},
        {"end line second, junk after",
         plus(plus(one, endLine), ByteVector(5000, 0x41)),
         true,
         nullptr,
         {0, ""}},
        {"51-byte lines", lines(3, 51), true, nullptr, {0, ""}},
        {"a 52-byte line",
         plus(one, lines(1, 52)),
         false,
         "Not a firmware file: line 2 has more than 51 bytes.",
         {0, ""}},
        {"end line second, a megabyte without F7 after",
         plus(plus(one, endLine), ByteVector(1'000'000, 0x41)),
         true,
         nullptr,
         {0, ""}},
        {"megabytes without F7",
         ByteVector(3'000'000, 0x30),
         false,
         "Not a firmware file: line 1 has more than 51 bytes.",
         {0, ""}},
        {"two lines, a megabyte without F7, then F7",
         plus(plus(lines(2), ByteVector(1'000'000, 0x30)), Line(1)),
         false,
         "Not a firmware file: line 3 has more than 51 bytes.",
         {0, ""}},
        {"a tail after the last F7", plus(lines(2), ByteVector(30, 1)), true, nullptr, {0, ""}},
        {"a tail of 51 bytes", plus(lines(2), ByteVector(51, 1)), true, nullptr, {0, ""}},
        {"a tail of 52 bytes",
         plus(lines(2), ByteVector(52, 1)),
         false,
         "Not a firmware file: line 3 has more than 51 bytes.",
         {0, ""}},
        {"17999 lines of 51 bytes, a tail of 51",
         plus(lines(17999, 51), ByteVector(51, 1)),
         true,
         nullptr,
         {100, "100 %"}},
        {"17999 lines of 51 bytes, a tail of 52",
         plus(lines(17999, 51), ByteVector(52, 1)),
         false,
         "Not a firmware file: line 18000 has more than 51 bytes.",
         {100, "100 %"}},
        {"279 lines", lines(279), true, nullptr, {0, ""}},
        {"280 lines", lines(280), true, nullptr, {2, "2 %"}},
        {"280 lines, the last the end line", plus(lines(279), endLine), true, nullptr, {0, ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile("new.pzu", c.file);
        bool updateOffMeanwhile = false;
        prompts.whileMessageIsOpen = [&] { updateOffMeanwhile = !transfer.Btn_TransUpdate->isEnabled(); };

        Open(path);

        EXPECT_EQ(transfer.Btn_TransUpdate->isEnabled(), c.accepted);
        EXPECT_EQ(Status(), "Firmware File : new.pzu");
        if (c.box) {
            ASSERT_EQ(prompts.messages.size(), 1u);
            EXPECT_EQ(prompts.messages[0].text, c.box);
            EXPECT_EQ(prompts.messages[0].icon, ui::MessageIcon::None);
            EXPECT_TRUE(updateOffMeanwhile);
        } else {
            EXPECT_TRUE(prompts.messages.empty());
        }
        EXPECT_THAT(inPauses, ElementsAre(c.inPause)) << "one pause, after the verdict";
        EXPECT_EQ(main.ProgressBar1->value(), 0);
        EXPECT_EQ(main.Lbl_percent->text(), "");
        EXPECT_TRUE(Polling());
        ASSERT_EQ(prompts.fileDialogs.back().name, "Pzu File (*.pzu)");

        // A cancelled dialog keeps the verdict, a refusal included.
        Open(std::nullopt);
        EXPECT_EQ(transfer.Btn_TransUpdate->isEnabled(), c.accepted);
        EXPECT_TRUE(prompts.messages.empty());
    }
    EXPECT_TRUE(unit.log.empty()) << "nothing goes to the unit";
}

// Removes a file as soon as UPDATE is disabled, that is after it has been chosen and found.
class RemovedWhenUpdateIsOff : public QObject {
public:
    explicit RemovedWhenUpdateIsOff(QString path) : path_(std::move(path)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange && !static_cast<QWidget*>(watched)->isEnabled())
            QFile::remove(path_);
        return false;
    }

private:
    QString path_;
};

TEST_F(Firmware, AFileThatCannotBeReadIsRefusedWithTheReason) {
    const QString folderPath = folder.filePath("folder.pzu");
    ASSERT_TRUE(QDir().mkdir(folderPath));
    // Opened, a pipe would keep the window waiting for bytes.
    const QString pipe = folder.filePath("pipe.pzu");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString locked = WriteFile("locked.pzu", NumberedLines(5));
    QFile::setPermissions(locked, QFileDevice::WriteOwner);
    const bool unreadable = !QFile(locked).open(QIODevice::ReadOnly);
    const QString vanishing = folder.filePath("vanishing.pzu");
    for (const QString& path : unreadable ? QStringList{folderPath, pipe, vanishing, locked}
                                          : QStringList{folderPath, pipe, vanishing}) {
        SCOPED_TRACE(path.toStdString());
        Open(WriteFile("good.pzu", NumberedLines(5)));
        ASSERT_TRUE(transfer.Btn_TransUpdate->isEnabled());
        ASSERT_EQ(Status(), "Firmware File : good.pzu");
        RemovedWhenUpdateIsOff remover(path);
        if (path == vanishing) {
            WriteFile("vanishing.pzu", NumberedLines(5));
            transfer.Btn_TransUpdate->installEventFilter(&remover);
        }

        Open(path);
        transfer.Btn_TransUpdate->removeEventFilter(&remover);

        ASSERT_EQ(prompts.messages.size(), 1u);
        const QString name = QFileInfo(path).fileName();
        const QString start = "The file " + name + " cannot be read: ";
        EXPECT_TRUE(prompts.messages[0].text.startsWith(start)) << prompts.messages[0].text.toStdString();
        EXPECT_GT(prompts.messages[0].text.size(), start.size());
        EXPECT_FALSE(transfer.Btn_TransUpdate->isEnabled());
        EXPECT_EQ(Status(), "Firmware File : " + name);
        Poll();
        EXPECT_EQ(Status(), "Firmware File : " + name) << "a poll tick keeps it";
        Open(std::nullopt);
        EXPECT_FALSE(transfer.Btn_TransUpdate->isEnabled()) << "the refusal sticks";
        EXPECT_EQ(Status(), "Firmware File : " + name);
    }
}

// The reports of an update of `lines` lines: each line, and after every hundredth a progress report.
WireLog UpdateLog(const ByteVector& file, int lines, int upTo = -1) {
    WireLog log = {"open"};
    const int step = (lines - 1) / 100;
    std::size_t at = 0;
    int report = 0;
    for (int n = 0; n < lines; ++n) {
        const auto end = std::find(file.begin() + at, file.end(), 0xF7) - file.begin();
        log.push_back(Hex(std::span(file).subspan(at, end - at + 1)));
        log.push_back("read 100");
        at = end + 1;
        if (report++ == upTo) break;
        if (step >= 1 && n >= 1 && n % step == 0 && n / step <= 100) {
            log.push_back(Hex(ByteVector{0xF1, 0x0F, std::uint8_t(n / step), 0xF7}));
            log.push_back("read 100");
            if (report++ == upTo) break;
        }
    }
    log.push_back("close");
    return log;
}

TEST_F(Firmware, UpdateSendsEveryLineAndAProgressReportEachHundredth) {
    ByteVector mixed = Line(51);
    const ByteVector alone = Line(1);
    mixed.insert(mixed.end(), alone.begin(), alone.end());
    const struct {
        const char* name;
        ByteVector file;
        int lines;
        std::size_t progressReports;
    } cases[] = {
        {"2 lines", NumberedLines(2), 2, 0},         {"100 lines", NumberedLines(100), 100, 0},
        {"101 lines", NumberedLines(101), 101, 100}, {"151 lines", NumberedLines(151), 151, 100},
        {"201 lines", NumberedLines(201), 201, 100}, {"51 bytes and F7 alone", mixed, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open(WriteFile("new.pzu", c.file));
        for (int again = 0; again < 2; ++again) {
            unit.firmwareLines.clear();
            unit.firmwareProgress.clear();
            bool lockedMeanwhile = false;
            unit.onReport = [&] {
                lockedMeanwhile = !transfer.Rr_Trans3->isEnabled() && !main.Btn_MainPst->isEnabled();
            };

            Update();
            unit.onReport = nullptr;

            EXPECT_EQ(unit.log, UpdateLog(c.file, c.lines));
            EXPECT_EQ(unit.firmwareLines.size(), std::size_t(c.lines));
            EXPECT_EQ(unit.firmwareProgress.size(), c.progressReports);
            EXPECT_TRUE(lockedMeanwhile);
            EXPECT_EQ(Status(), "Firmware Update completed.");
            EXPECT_THAT(prompts.messages, testing::SizeIs(2));
            EXPECT_EQ(prompts.messages[1].text, "Firmware Update completed.");
            EXPECT_EQ(main.Lbl_percent->text(), "");
            EXPECT_EQ(ConnectDevice, kNoUnit);
            EXPECT_TRUE(transfer.Rr_Trans3->isEnabled());
            EXPECT_TRUE(Polling());
            // The unit comes back in update mode: the same file can be sent again.
            Poll();
        }
    }
    unit.updateMode = false;
    Poll();
    transfer.EnBtnUpdate = true;  // as if UPDATE had been pressed as the unit left update mode
    transfer.ControlBtn();
    Update();
    EXPECT_THAT(unit.log, ElementsAre("open", "close"));
    EXPECT_EQ(prompts.messages.size(), 0u) << "no question";
    EXPECT_EQ(Status(), "Not Connected");
    EXPECT_FALSE(transfer.Btn_TransUpdate->isEnabled());
}

TEST_F(Firmware, AMissingOrWrongAcknowledgementEndsTheUpdate) {
    const ByteVector file = NumberedLines(201);
    const struct {
        const char* name;
        std::size_t report;  // lines 0 and 1, then progress 1 after line 2
        ByteVector answer;
        bool fails;
        const char* where;
    } cases[] = {
        {"more bytes after F0 06 F7", 1, FromHex("F0 06 F7 55 66"), false, nullptr},
        {"F0 06 F6", 1, FromHex("F0 06 F6"), true, "line 2 of 201"},
        {"F0 07 F7", 0, FromHex("F0 07 F7"), true, "line 1 of 201"},
        {"F1 06 F7", 1, FromHex("F1 06 F7"), true, "line 2 of 201"},
        {"short", 1, FromHex("F0 06"), true, "line 2 of 201"},
        {"none", 1, {}, true, "line 2 of 201"},
        {"none to a progress report", 3, {}, true, "the progress report after line 3 of 201"},
        {"wrong to a progress report", 3, FromHex("F0 07 F7"), true,
         "the progress report after line 3 of 201"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Poll();
        Open(WriteFile("new.pzu", file));
        unit.answerTo = {{c.report, c.answer}};
        Update();
        unit.answerTo.clear();

        if (!c.fails) {
            EXPECT_EQ(Status(), "Firmware Update completed.");
            continue;
        }
        EXPECT_EQ(unit.log, UpdateLog(file, 201, int(c.report)));
        EXPECT_EQ(Status(), "Writing failed.");
        ASSERT_EQ(prompts.messages.size(), 2u);
        EXPECT_EQ(prompts.messages[1].text,
                  QString("The update stopped at ") + c.where +
                      ": the unit did not acknowledge it.\nThe unit is to be updated again.");
        EXPECT_EQ(prompts.messages[1].icon, ui::MessageIcon::Warning);
        EXPECT_EQ(ColorAt(main.Rr_Connect, {6, 6}), ui::kBlack);
        EXPECT_EQ(main.Lbl_percent->text(), "");
        EXPECT_EQ(main.ProgressBar1->value(), 0);
        EXPECT_EQ(ConnectDevice, kNoUnit);
        EXPECT_FALSE(transfer.Btn_TransUpdate->isEnabled());
        EXPECT_FALSE(transfer.Btn_TransOpenF->isEnabled());
        EXPECT_TRUE(transfer.Rr_Trans3->isEnabled());
        EXPECT_TRUE(Polling());
    }
}

TEST_F(Firmware, ClosingTheWindowEndsTheUpdateAfterTheLineInProgress) {
    Open(WriteFile("new.pzu", NumberedLines(5)));
    unit.onReport = [&] {
        if (unit.received.size() == 2) main.close();
    };
    Update();
    EXPECT_EQ(unit.log, UpdateLog(NumberedLines(5), 5, 1));
    EXPECT_EQ(prompts.messages.size(), 1u) << "no box after the close";
    EXPECT_FALSE(Polling());
    EXPECT_FALSE(transfer.Rr_Trans3->isEnabled());
}

}  // namespace
