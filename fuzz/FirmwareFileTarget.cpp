// The firmware file's cutting and verdict: any bytes cut into the lines that end at each F7, up to
// the end line, a line too long or the 18000th; nothing is written past the lines, and only a file
// of 2 to 17999 lines is accepted.
#include <QString>
#include <algorithm>
#include <cstring>

#include "Fuzz.h"
#include "files/FirmwareFile.h"

namespace {

using Row = Module1::Bytes<files::kFirmwareLineSize>;
constexpr std::uint8_t kUntouched = 0xA5;
constexpr std::int64_t kRows = files::kFirmwareLinesRead;

using Line = std::span<const std::uint8_t>;

struct Cut {
    std::vector<Line> lines;  // within the bytes cut
    bool tooLong = false;
};

bool IsEndLine(Line line) {
    return line.size() > 10 && line[8] == '0' && line[9] == '1';
}

// Written out from the format: lines end at F7; the one whose bytes 8 and 9 are "01" is the last.
void CutByHand(std::span<const std::uint8_t> bytes, Cut& cut) {
    cut.lines.clear();
    cut.tooLong = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const void* const end = std::memchr(bytes.data() + start, 0xF7, bytes.size() - start);
        if (!end) {
            // Left when the bytes ran out: a tail, or a line too long when longer than a line.
            cut.tooLong = std::ssize(bytes.subspan(start)) > files::kFirmwareLineSize;
            return;
        }
        const std::size_t at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - bytes.data());
        const Line line = bytes.subspan(start, at + 1 - start);
        if (std::ssize(line) > files::kFirmwareLineSize) {
            cut.tooLong = true;
            return;
        }
        cut.lines.push_back(line);
        start = at + 1;
        if (IsEndLine(line) || std::ssize(cut.lines) == kRows) break;
    }
}

}  // namespace

// Byte 0 says how often the rest repeats (1 + 100 x byte 0), so that the line limit is in reach.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int repeats = 1 + 100 * input.Byte();
    const auto rest = input.Rest();
    // Kept from one input to the next, so that no input pays for their room.
    static std::vector<std::uint8_t> bytes;
    static std::vector<std::int64_t> done;
    static Cut cut;
    bytes.clear();
    done.clear();
    if (!rest.empty()) {
        // Whole repeats until the size a file can have is reached.
        const std::size_t most = std::size_t{files::kFirmwareFileMost};
        const std::size_t times = std::min<std::size_t>(repeats, (most + rest.size() - 1) / rest.size());
        bytes.resize(times * rest.size());
        fuzz::FillRepeating(bytes, rest);
    }

    // Only the rows that the last input may have written are filled again.
    static std::vector<Row> rows(kRows, [] { Row row; row.fill(kUntouched); return row; }());
    static std::vector<std::int64_t> lastColumns(kRows, -7);
    static std::int64_t dirty = 0;
    for (std::int64_t line = 0; line < dirty; ++line) {
        rows[line].fill(kUntouched);
        lastColumns[line] = -7;
    }
    const files::FirmwareVerdict verdict =
        files::CutFirmware(bytes, rows, lastColumns, [&](std::int64_t lines) { done.push_back(lines); });

    CutByHand(bytes, cut);
    const std::int64_t lines = std::ssize(cut.lines);
    constexpr std::int64_t kLooked = 64;  // rows past the lines that must be as they were
    dirty = std::min(kRows, lines + kLooked + 1);
    if (cut.tooLong) {
        FUZZ_REQUIRE(verdict.problem && verdict.lastLine == -1);
        return 0;
    }
    FUZZ_REQUIRE(verdict.problem.has_value() != (lines >= 2 && lines <= kRows - 1));
    FUZZ_REQUIRE(verdict.lastLine == lines - 1);
    FUZZ_REQUIRE(files::AcceptsFirmware(verdict.lastLine) == !verdict.problem);
    static const Row untouched = [] {
        Row row;
        row.fill(kUntouched);
        return row;
    }();
    static constexpr Row zeros{};
    for (std::int64_t line = 0; line < dirty; ++line) {
        const Row& row = rows[line];
        if (line >= lines) {
            FUZZ_REQUIRE(row == untouched);
            FUZZ_REQUIRE(lastColumns[line] == -7);
            continue;
        }
        const Line expected = cut.lines[line];
        FUZZ_REQUIRE(lastColumns[line] == std::ssize(expected) - 1);
        FUZZ_REQUIRE(std::memcmp(expected.data(), row.data(), expected.size()) == 0);
        FUZZ_REQUIRE(std::memcmp(row.data() + expected.size(), zeros.data(), row.size() - expected.size()) ==
                     0);
    }
    // Told after every line but an end line.
    const bool endLine = lines > 0 && IsEndLine(cut.lines.back());
    FUZZ_REQUIRE(std::ssize(done) == lines - (endLine ? 1 : 0));
    for (std::size_t i = 0; i < done.size(); ++i) FUZZ_REQUIRE(done[i] == std::int64_t(i) + 1);
    return 0;
}
