// The routing editor fed any 32 record bytes, any four shown flags and any presses: no item is lost
// or doubled (a code and the code + 16 count as one), an IN in column 0 stays, the selection stays
// on the shown columns, a refused press changes nothing, and the editor's own routings stay in
// normal form, which a second load keeps byte for byte.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "Fuzz.h"
#include "model/Routing.h"

namespace {

using Bytes = Routing::Bytes;

constexpr Bytes kFactory = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 31, 31, 31, 31,
                            31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 31, 12, 31, 31, 31, 31};

std::array<int, 16> ItemCounts(const Bytes& record) {
    std::array<int, 16> counts{};
    for (const std::uint8_t code : record) {
        if (code < 30) ++counts[code % 16];
    }
    return counts;
}

bool SameWork(const Routing& a, const Routing& b) {
    return a.PresetOrderBf2 == b.PresetOrderBf2 && a.LoopRow == b.LoopRow && a.LoopClm == b.LoopClm &&
           a.EnBtnOrder == b.EnBtnOrder;
}

void RequireNormal(const Bytes& record, const Routing::Shown& shown) {
    FUZZ_REQUIRE(record[0] == 0);
    const auto end = std::find(record.begin(), record.begin() + 16, 11) - record.begin();
    FUZZ_REQUIRE(end <= 11 && record[16 + end] == 12);
    std::array<int, 16> counts = ItemCounts(record);
    for (int loop = 1; loop <= 10; ++loop) FUZZ_REQUIRE(counts[loop] == 1);
    // A load depends on nothing but these two: a record lately seen to load as itself is not loaded
    // again. The table takes no memory an input, which libFuzzer would take for a leak.
    using Seen = std::pair<Bytes, Routing::Shown>;
    static std::array<std::optional<Seen>, 4096> seen;
    const Seen key{record, shown};
    std::size_t slot = shown[0] | shown[1] << 1 | shown[2] << 2 | shown[3] << 3;
    for (const std::uint8_t byte : record) slot = slot * 31 + byte;
    std::optional<Seen>& kept = seen[slot % seen.size()];
    if (kept == key) return;
    Routing again;
    again.Reload(record, shown);
    FUZZ_REQUIRE(again.Stored() && *again.Stored() == record);
    kept = key;
}

void RequireSound(const Routing& routing, const Bytes& before, const Bytes& record, bool own) {
    FUZZ_REQUIRE(ItemCounts(record) == ItemCounts(before));
    for (const int column0 : {0, 16}) FUZZ_REQUIRE(before[column0] != 0 || record[column0] == 0);
    FUZZ_REQUIRE(routing.LoopClm >= (own ? 1 : 0) && routing.LoopClm < Routing::kShownColumns);
    for (const auto& cells : routing.ArrayLoop) {
        for (const int index : cells) FUZZ_REQUIRE(index >= 0 && index < Routing::kCellPictures);
    }
    for (const auto& gaps : routing.ArrayLine) {
        for (const int index : gaps) FUZZ_REQUIRE(index >= 0 && index <= 5);
    }
}

}  // namespace

// Byte 0: bit 0 starts from the factory routing, else the next 32 bytes are the record; bits 1 to
// 4 are the shown flags. Then one press a byte: below 128 a cell, else a button, bit 3 forcing it on
// an outside record.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t form = input.Byte();
    const bool own = form & 1;
    Routing::Shown shown;
    for (int item = 0; item < Routing::kItems; ++item) shown[item] = (form >> (item + 1)) & 1;
    Bytes record = kFactory;
    if (!own) {
        for (std::uint8_t& byte : record) byte = input.Byte();
    }

    Routing routing;
    Bytes before = record;
    routing.Reload(record, shown);
    if (routing.Stored()) record = *routing.Stored();
    RequireSound(routing, before, record, own);
    if (own) FUZZ_REQUIRE(routing.Stored());
    if (own) RequireNormal(record, shown);

    for (int press = 0; press < 2000 && !input.Empty(); ++press) {
        const std::uint8_t code = input.Byte();
        before = record;
        if (code < 128) {
            const Routing unpressed = routing;
            if (!routing.OrderMouseClick(code & 1, (code >> 1) % Routing::kShownColumns)) {
                FUZZ_REQUIRE(SameWork(routing, unpressed));
            }
        } else {
            const auto button = static_cast<Routing::Button>((code & 7) % Routing::kButtons);
            if (!own && (code & 8)) routing.EnBtnOrder[button] = 1;
            const bool enabled = routing.EnBtnOrder[button] != 0;
            const Routing forced = routing;
            if (routing.Press(button)) {
                FUZZ_REQUIRE(enabled);
                if (routing.Stored()) record = *routing.Stored();
            } else {
                FUZZ_REQUIRE(SameWork(routing, forced));
            }
        }
        RequireSound(routing, before, record, own);
        if (own) FUZZ_REQUIRE(routing.Stored());
        if (own) RequireNormal(record, shown);
    }
    return 0;
}
