/*
 * Tests files::ReadExactly and files::SaveWhole on real files. The fixture supplies a temporary
 * folder, and the tests put plain files, a directory or a pipe in it. Read buffers start out full
 * of 9, which shows whether a refused read has touched them. The save tests also list the folder,
 * so a leftover working file would be noticed.
 */
#include "files/FileAccess.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/DataFileImage.h"

namespace {

using files::ReadResult;

class FileAccess : public testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }

    QString WriteFile(const QString& name, const ByteVector& bytes) const {
        return WriteBytes(Path(name), bytes);
    }

    // GoogleTest makes a new fixture for each test, so each one starts with an empty folder, which
    // QTemporaryDir deletes at the end.
    QTemporaryDir folder;
};

TEST_F(FileAccess, ReadsAFileOfTheSizeAsked) {
    const ByteVector bytes = {1, 2, 3, 250, 0};
    ByteVector into(5, 9);
    const ReadResult read = files::ReadExactly(WriteFile("a.pzr", bytes), into);
    EXPECT_EQ(read.outcome, ReadResult::kRead);
    EXPECT_EQ(into, bytes);
}

TEST_F(FileAccess, ReadsNothingOfAFileOfAnotherSize) {
    // 999 and 1001 miss the buffer's 1000 bytes by one on either side. The result reports the size
    // found, not the size asked for.
    for (const std::size_t size : {0u, 999u, 1001u, 400000u}) {
        ByteVector into(1000, 9);
        const ReadResult read = files::ReadExactly(WriteFile("b.pzr", ByteVector(size, 1)), into);
        EXPECT_EQ(read.outcome, ReadResult::kWrongSize);
        EXPECT_EQ(read.size, static_cast<std::int64_t>(size));
        EXPECT_EQ(into, ByteVector(1000, 9));
    }
}

TEST_F(FileAccess, TellsAMissingFileFromOneThatCannotBeRead) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pzr"));
    // mkfifo() takes a native path. Mode 0600 lets the owner read, so the refusal comes from the
    // kind of file and not from a missing right.
    ASSERT_EQ(mkfifo(Path("pipe.pzr").toLocal8Bit().constData(), 0600), 0);
    const std::pair<QString, ReadResult::Outcome> cases[] = {
        {Path("gone.pzr"), ReadResult::kMissing},
        {Path("folder.pzr"), ReadResult::kUnreadable},
        {Path("pipe.pzr"), ReadResult::kUnreadable},  // would wait for a writer if it were opened
        {"/dev/zero", ReadResult::kUnreadable},
    };
    for (const auto& [path, outcome] : cases) {
        ByteVector into(10, 9);
        const ReadResult read = files::ReadExactly(path, into);
        EXPECT_EQ(read.outcome, outcome) << path.toStdString();
        if (outcome == ReadResult::kUnreadable) {
            EXPECT_EQ(read.reason, "it is not a regular file");
        }
        EXPECT_EQ(into, ByteVector(10, 9));
    }
}

TEST_F(FileAccess, SavingReplacesTheWholeFile) {
    const ByteVector bytes(1000, 7);
    // 0 stands for no file at all. 10 and 5000 lie on either side of the 1000 bytes saved, so a
    // save that left the tail of a longer file would fail.
    for (const std::size_t before : {0u, 10u, 5000u}) {
        const QString path = before ? WriteFile("c.pzr", ByteVector(before, 1)) : Path("new.pzr");
        EXPECT_EQ(files::SaveWhole(path, bytes), std::nullopt);
        EXPECT_EQ(BytesOf(path), bytes);
    }
    // Exactly these two names: both rounds with an old file used c.pzr, and no helper file may
    // remain.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::UnorderedElementsAre("c.pzr", "new.pzr"));
}

TEST_F(FileAccess, AFailedSaveGivesTheReasonAndLeavesWhatWasThere) {
    const QString blocker = WriteFile("plain", {1, 2, 3});
    ASSERT_TRUE(QDir(folder.path()).mkdir("folder.pzr"));
    // The first path has a plain file where a folder is needed, and the second is itself a folder.
    for (const QString& path : {blocker + "/under.pzr", Path("folder.pzr")}) {
        const std::optional<QString> reason = files::SaveWhole(path, ByteVector(100, 7));
        ASSERT_TRUE(reason) << path.toStdString();
        EXPECT_FALSE(reason->isEmpty());
    }
    EXPECT_EQ(BytesOf(blocker), ByteVector({1, 2, 3}));
    EXPECT_TRUE(QFileInfo(Path("folder.pzr")).isDir());
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("plain"));
}

}  // namespace
