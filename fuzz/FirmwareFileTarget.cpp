// The firmware file's cutting and verdict: any bytes cut into the lines that end at each F7, up to
// the end line, a line too long or the 18000th; nothing is written past the lines, and only a file
// of 2 to 17999 lines is accepted.
#include <QString>
#include <algorithm>

#include "Fuzz.h"
#include "files/FirmwareFile.h"

namespace {

using Row = Module1::Bytes<files::kFirmwareLineSize>;
constexpr std::uint8_t kUntouched = 0xA5;
constexpr std::int64_t kRows = files::kFirmwareLinesRead;

struct Cut {
    std::vector<std::vector<std::uint8_t>> lines;
    bool tooLong = false;
};

// Written out from the format: lines end at F7; the one whose bytes 8 and 9 are "01" is the last.
Cut CutByHand(const std::vector<std::uint8_t>& bytes) {
    Cut cut;
    std::vector<std::uint8_t> line;
    for (const std::uint8_t byte : bytes) {
        line.push_back(byte);
        if (byte != 0xF7) continue;
        if (std::ssize(line) > files::kFirmwareLineSize) {
            cut.tooLong = true;
            return cut;
        }
        cut.lines.push_back(line);
        const bool endLine = line.size() > 10 && line[8] == '0' && line[9] == '1';
        line.clear();
        if (endLine || std::ssize(cut.lines) == kRows) break;
    }
    // Left when the bytes ran out: a tail, or a line too long when longer than a line.
    cut.tooLong = std::ssize(line) > files::kFirmwareLineSize;
    return cut;
}

}  // namespace

// Byte 0 says how often the rest repeats (1 + 100 x byte 0), so that the line limit is in reach.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int repeats = 1 + 100 * input.Byte();
    const auto rest = input.Rest();
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < repeats && bytes.size() < static_cast<std::size_t>(files::kFirmwareFileMost); ++i) {
        bytes.insert(bytes.end(), rest.begin(), rest.end());
    }
    if (rest.empty()) bytes.clear();

    // Only the rows that the last input may have written are filled again.
    static std::vector<Row> rows(kRows, [] { Row row; row.fill(kUntouched); return row; }());
    static std::vector<std::int64_t> lastColumns(kRows, -7);
    static std::int64_t dirty = 0;
    for (std::int64_t line = 0; line < dirty; ++line) {
        rows[line].fill(kUntouched);
        lastColumns[line] = -7;
    }
    std::vector<std::int64_t> done;
    const files::FirmwareVerdict verdict =
        files::CutFirmware(bytes, rows, lastColumns, [&](std::int64_t lines) { done.push_back(lines); });

    const Cut cut = CutByHand(bytes);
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
    for (std::int64_t line = 0; line < dirty; ++line) {
        const Row& row = rows[line];
        if (line >= lines) {
            FUZZ_REQUIRE(std::ranges::all_of(row, [](std::uint8_t byte) { return byte == kUntouched; }));
            FUZZ_REQUIRE(lastColumns[line] == -7);
            continue;
        }
        const auto& expected = cut.lines[line];
        FUZZ_REQUIRE(lastColumns[line] == std::ssize(expected) - 1);
        FUZZ_REQUIRE(std::ranges::equal(expected, std::span(row).first(expected.size())));
        FUZZ_REQUIRE(std::all_of(row.begin() + std::ssize(expected), row.end(), [](std::uint8_t b) { return b == 0; }));
    }
    // Told after every line but an end line.
    const bool endLine = lines > 0 && cut.lines.back().size() > 10 && cut.lines.back()[8] == '0' &&
                         cut.lines.back()[9] == '1';
    FUZZ_REQUIRE(std::ssize(done) == lines - (endLine ? 1 : 0));
    for (std::size_t i = 0; i < done.size(); ++i) FUZZ_REQUIRE(done[i] == std::int64_t(i) + 1);
    return 0;
}
