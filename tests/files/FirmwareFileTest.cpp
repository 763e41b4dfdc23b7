/*
 * Tests files::CutFirmware, which cuts a run of bytes after each F7, puts each line in a row of 51
 * bytes and the index of its F7 in lastColumns, and reports its progress through a callback. A
 * table pairs inputs with the verdict and the number of lines reported. One loop runs them all
 * and, for accepted files, compares the rows with the input byte by byte.
 */
#include "files/FirmwareFile.h"

#include <gmock/gmock.h>

#include "support/Image.h"

namespace {

using files::CutFirmware;

// The size counts the closing F7, so Line(1) is F7 alone. It must be at least 1, as size - 1 is
// unsigned and would wrap at 0.
ByteVector Line(std::size_t size, std::uint8_t fill = 0x41) {
    ByteVector line(size - 1, fill);
    line.push_back(0xF7);
    return line;
}

// "0" and "1" at bytes 8 and 9.
ByteVector EndLine() {
    // Cutting stops at such a line and ignores what follows, even a million bytes without F7.
    ByteVector line = Line(12);
    line[8] = '0';
    line[9] = '1';
    return line;
}

ByteVector Lines(std::size_t count, std::size_t size = 4) {
    ByteVector file;
    for (std::size_t i = 0; i < count; ++i) {
        const ByteVector line = Line(size);
        file.insert(file.end(), line.begin(), line.end());
    }
    return file;
}

ByteVector operator+(ByteVector first, const ByteVector& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(FirmwareFile, IsCutAtEveryF7AndJudged) {
    // Two near misses that must not end the file: the digits one byte too early, and "02" in the
    // right place.
    ByteVector zeroOneElsewhere = Line(12);
    zeroOneElsewhere[7] = '0';
    zeroOneElsewhere[8] = '1';
    ByteVector zeroTwo = Line(12);
    zeroTwo[8] = '0';
    zeroTwo[9] = '2';
    const struct {
        const char* name;
        ByteVector file;
        std::int64_t lastLine;
        const char* problem;
        // The end line is not reported: with it in second place lastLine is 1 and linesDone is 1,
        // while two ordinary lines report 2.
        std::int64_t linesDone;
    } cases[] = {
        {"empty", {}, -1, "Not a firmware file: it has no line: no byte F7 ends one.", 0},
        {"one line", Lines(1), 0, "Not a firmware file: it has only one line.", 1},
        {"two lines", Lines(2), 1, nullptr, 2},
        {"17999 lines", Lines(17999), 17998, nullptr, 17999},
        {"18000 lines", Lines(18000), 17999, "Not a firmware file: it has more than 17999 lines.", 18000},
        {"18000 lines and more", Lines(20000), 17999, "Not a firmware file: it has more than 17999 lines.",
         18000},
        {"an end line second, junk after it", Lines(1) + EndLine() + Lines(5) + ByteVector(100, 1), 1,
         nullptr, 1},
        {"lines of 51 bytes", Lines(3, 51), 2, nullptr, 3},
        {"a line of 52 bytes", Lines(2) + Lines(1, 52) + Lines(3), -1,
         "Not a firmware file: line 3 has more than 51 bytes.", 2},
        {"an end line second, a run without F7 after it", Lines(1) + EndLine() + ByteVector(1'000'000, 0x30),
         1, nullptr, 1},
        {"megabytes without F7", ByteVector(files::kFirmwareFileMost, 0x30), -1,
         "Not a firmware file: line 1 has more than 51 bytes.", 0},
        // As the reader leaves a longer file: the run ends where the bytes end.
        {"two lines and a run without F7 to the end", Lines(2) + ByteVector(files::kFirmwareFileMost, 0x30),
         -1, "Not a firmware file: line 3 has more than 51 bytes.", 2},
        {"a tail after the last F7", Lines(3) + ByteVector(40, 2), 2, nullptr, 3},
        {"a tail of 51 bytes", Lines(3) + ByteVector(51, 2), 2, nullptr, 3},
        {"a tail of 52 bytes", Lines(3) + ByteVector(52, 2), -1,
         "Not a firmware file: line 4 has more than 51 bytes.", 3},
        {"\"0\" and \"1\" elsewhere", Lines(1) + zeroOneElsewhere + zeroTwo + Lines(1), 3, nullptr, 4},
        {"F7 alone", Line(1) + Line(1), 1, nullptr, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // More rows than the 18000 lines at which cutting stops, so that the longest case still
        // fits.
        std::vector<Module1::Bytes<51>> rows(20001);
        std::vector<std::int64_t> lastColumns(20001, -5);
        // What an earlier file left never makes a short line the end line.
        for (auto& row : rows) row.fill('1');
        std::int64_t done = 0;

        const files::FirmwareVerdict verdict =
            CutFirmware(c.file, rows, lastColumns, [&](std::int64_t lines) {
                // The callback gets a running count that rises by one per line, with no line
                // skipped or reported twice.
                EXPECT_EQ(lines, done + 1);
                done = lines;
            });

        EXPECT_EQ(verdict.lastLine, c.lastLine);
        EXPECT_EQ(verdict.problem.value_or("accepted").toStdString(), c.problem ? c.problem : "accepted");
        // The index alone must lead to the same answer as the problem text.
        EXPECT_EQ(files::AcceptsFirmware(verdict.lastLine), c.problem == nullptr);
        EXPECT_EQ(done, c.linesDone);
        // Each line in its row, its F7 last, the rest of the row cleared.
        std::size_t at = 0;
        for (std::int64_t line = 0; line <= verdict.lastLine && c.problem == nullptr; ++line) {
            // lastColumns holds the index of the F7, so a line of 4 bytes has 3 there and a size
            // of 4.
            const auto size = static_cast<std::size_t>(lastColumns[line] + 1);
            ByteVector expected(c.file.begin() + at, c.file.begin() + at + size);
            EXPECT_EQ(expected.back(), 0xF7);
            // Fills up with zeros. The rows began full of '1', so this also proves that the rest
            // of each row was cleared: 47 bytes for a line of 4.
            expected.resize(51);
            ASSERT_EQ(Copy(rows[line]), expected) << "line " << line;
            at += size;
        }
    }
}

}  // namespace
