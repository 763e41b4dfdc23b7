/*
 * Copies, compares and restores the device image as one flat run of bytes, although its areas may
 * lie in separate pieces of memory. A list of those pieces, built once, fixes where each one falls
 * in a snapshot; taking, comparing and restoring all follow it, so a snapshot is laid out the same
 * way throughout a run. Beside this stand helpers for the targets: repeating a pattern, trimming
 * titles, checking captioned cells, and the report that aborts the run when a requirement fails.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Fuzz.h"
#include "model/Areas.h"

namespace fuzz {
namespace {

// Each area's units in a row, as the image order has them; usually one piece of memory an area.
struct Area {
    std::int64_t at;  // in the image order
    std::vector<std::span<std::uint8_t>> pieces;
};

// Built on the first call and kept for the run, so the units' memory must stay where it is. Slots
// go by the area's enum value, while the offsets grow in kAreas order.
const std::array<Area, kAreas.size()>& Areas() {
    static const auto areas = [] {
        std::array<Area, kAreas.size()> found;
        std::int64_t at = 0;
        for (const AreaLayout& layout : kAreas) {
            Area& area = found[static_cast<std::size_t>(layout.area)];
            area.at = at;
            for (int unit = 0; unit < layout.Units(); ++unit) {
                const std::span<std::uint8_t> bytes = UnitBytes(layout.area, unit);
                // A unit that begins right where the last piece ends lengthens that piece: two
                // adjacent units of 100 bytes become one span of 200, handled by one memcpy
                // instead of two.
                if (!area.pieces.empty() &&
                    area.pieces.back().data() + area.pieces.back().size() == bytes.data()) {
                    area.pieces.back() = {area.pieces.back().data(),
                                          area.pieces.back().size() + bytes.size()};
                } else {
                    area.pieces.push_back(bytes);
                }
                at += std::ssize(bytes);
            }
        }
        return found;
    }();
    return areas;
}

std::size_t ImageSize() {
    const AreaLayout& last = kAreas.back();
    return static_cast<std::size_t>(Areas()[static_cast<std::size_t>(last.area)].at +
                                    last.Units() * last.UnitSize());
}

// Every piece of the image in its order, with where it starts in a snapshot.
template <typename Visitor>
void ForEachPiece(Visitor visit) {
    for (const AreaLayout& layout : kAreas) {
        const Area& area = Areas()[static_cast<std::size_t>(layout.area)];
        std::size_t at = static_cast<std::size_t>(area.at);
        for (const std::span<std::uint8_t> piece : area.pieces) {
            visit(piece, at);
            at += piece.size();
        }
    }
}

}  // namespace

void Broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

void FillRepeating(std::span<std::uint8_t> into, std::span<const std::uint8_t> pattern) {
    if (pattern.empty()) return;
    // A pattern longer than the target is cut to fit. An empty target gives 0 here, and the loop
    // below never starts.
    const std::size_t first = std::min(pattern.size(), into.size());
    std::copy_n(pattern.begin(), first, into.begin());
    // Each copy doubles what is filled.
    for (std::size_t filled = first; filled < into.size(); filled *= 2) {
        // A pattern of 3 bytes into 10 is copied as 3, then 3, then the last 4. What is filled
        // before each copy is a whole number of patterns, so the repetition stays in step.
        std::copy_n(into.begin(), std::min(filled, into.size() - filled), into.begin() + filled);
    }
}

void TakeImage(std::vector<std::uint8_t>& into) {
    into.resize(ImageSize());
    ForEachPiece([&](std::span<const std::uint8_t> piece, std::size_t at) {
        std::memcpy(into.data() + at, piece.data(), piece.size());
    });
}

void RetakeArea(DeviceArea area, std::vector<std::uint8_t>& into) {
    FUZZ_REQUIRE(into.size() == ImageSize());
    const Area& taken = Areas()[static_cast<std::size_t>(area)];
    std::size_t at = static_cast<std::size_t>(taken.at);
    for (const std::span<const std::uint8_t> piece : taken.pieces) {
        std::memcpy(into.data() + at, piece.data(), piece.size());
        at += piece.size();
    }
}

bool ImageIs(std::span<const std::uint8_t> snapshot) {
    if (snapshot.size() != ImageSize()) return false;
    bool same = true;
    ForEachPiece([&](std::span<const std::uint8_t> piece, std::size_t at) {
        // After the first difference the other pieces are still visited, but no longer compared.
        same = same && std::memcmp(piece.data(), snapshot.data() + at, piece.size()) == 0;
    });
    return same;
}

void RestoreImage(std::span<const std::uint8_t> snapshot) {
    FUZZ_REQUIRE(snapshot.size() == ImageSize());
    ForEachPiece([&](std::span<std::uint8_t> piece, std::size_t at) {
        std::memcpy(piece.data(), snapshot.data() + at, piece.size());
    });
}

// The result points into `bytes` and must not outlive them. A title of blanks alone is emptied by
// the first loop.
QLatin1String TrimmedTitle(std::span<const std::uint8_t> bytes) {
    const auto blank = [](std::uint8_t byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); };
    while (!bytes.empty() && blank(bytes.front())) bytes = bytes.subspan(1);
    while (!bytes.empty() && blank(bytes.back())) bytes = bytes.first(bytes.size() - 1);
    return QLatin1String(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QStringView CellValue(QStringView cell, QStringView caption) {
    // The 2 is for the " (" after the caption: in "Msg (PC)" the lead is 5, and the value is the 8
    // - 5 - 1 = 2 characters from there. The view returned lies within the cell's own text.
    const qsizetype lead = caption.size() + 2;
    FUZZ_REQUIRE(cell.startsWith(caption) && cell.mid(caption.size()).startsWith(u" (") &&
                 cell.size() > lead && cell.endsWith(u')'));
    return cell.mid(lead, cell.size() - lead - 1);
}

bool IsCell(QStringView cell, QStringView caption, QStringView value) {
    // The 3 is for " (" and ")": "CC# (007)" has 3 + 3 + 3 characters.
    return cell.size() == caption.size() + value.size() + 3 && cell.startsWith(caption) &&
           cell.mid(caption.size(), 2) == u" (" && cell.mid(caption.size() + 2, value.size()) == value &&
           cell.endsWith(u')');
}

}  // namespace fuzz
