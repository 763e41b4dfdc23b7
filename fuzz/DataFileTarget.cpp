// The data-file checker. A rejected file changes nothing and is named by its first bad block; an
// accepted one, committed and built again, is the same file but for the bytes that opening cleans
// and the editor version.
#include <algorithm>
#include <array>
#include <optional>

#include "Fuzz.h"
#include "files/DataFile.h"
#include "model/FactoryImage.h"
#include "model/Module1.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kBlock = 71;
constexpr std::int64_t kFileSize = 263907;
constexpr std::int64_t kEditorMajorAt = 263858;
constexpr std::int64_t kEditorMinorAt = 263859;
constexpr std::uint8_t kMajor = 1;
constexpr std::uint8_t kMinor = 5;
constexpr std::int64_t kDataBytes = kFileSize / kBlock * 64;

// The walk of the file: area, transfer units, packets a unit.
struct AreaWalk {
    int area;
    int units;
    int packets;
};
constexpr AreaWalk kWalk[] = {{0, 801, 3}, {1, 800, 1}, {2, 64, 4}, {3, 90, 2}, {4, 1, 4},
                              {5, 2, 4},   {6, 8, 4},   {7, 8, 4},  {8, 1, 1},  {9, 1, 1}};

template <typename Visitor>
void ForEachBlock(Visitor visit) {
    std::int64_t at = 0;
    for (const AreaWalk& walk : kWalk) {
        for (int unit = 0; unit < walk.units; ++unit) {
            for (int packet = 0; packet < walk.packets; ++packet, at += kBlock) visit(walk, unit, packet, at);
        }
    }
}

void Frame(Bytes& file) {
    ForEachBlock([&](const AreaWalk& walk, int unit, int packet, std::int64_t at) {
        const std::uint8_t header[] = {0xF5, 0x0E, static_cast<std::uint8_t>(walk.area),
                                       static_cast<std::uint8_t>(unit / 256), static_cast<std::uint8_t>(unit % 256),
                                       static_cast<std::uint8_t>(packet)};
        std::ranges::copy(header, file.begin() + at);
        file[at + kBlock - 1] = 0xF7;
    });
}

std::optional<files::BlockPlace> FirstBadBlock(const Bytes& file) {
    std::optional<files::BlockPlace> bad;
    ForEachBlock([&](const AreaWalk& walk, int unit, int packet, std::int64_t at) {
        const bool fits = file[at] == 0xF5 && file[at + 1] == 0x0E && file[at + 2] == walk.area &&
                          file[at + 3] == unit / 256 && file[at + 4] == unit % 256 && file[at + 5] == packet &&
                          file[at + kBlock - 1] == 0xF7;
        if (!fits && !bad) bad = files::BlockPlace{static_cast<DeviceArea>(walk.area), unit, packet};
    });
    return bad;
}

void CleanTitle(std::uint8_t* title) {
    for (int i = 0; i < 16; ++i) {
        if (title[i] < 32 || title[i] > 122) title[i] = 32;
    }
}

// What opening does to the data of one transfer unit, written out from the format.
void CleanUnit(int area, std::uint8_t* unit) {
    switch (area) {
        case 0: CleanTitle(unit + 176); break;
        case 1: CleanTitle(unit + 48); break;
        case 2: CleanTitle(unit + 240); break;
        case 3:
            CleanTitle(unit + 112);
            if (unit[3] != 0) unit[59] = 0;
            break;
        case 4:
            for (int title = 0; title < 16; ++title) CleanTitle(unit + 16 * title);
            break;
        case 5:
        case 6:
        case 7:
            for (int record = 0; record < 8; ++record) {
                CleanTitle(unit + 32 * record + 16);
                if (area != 7) continue;
                for (int i = 0; i < 16; ++i) unit[32 * record + i] = std::min<std::uint8_t>(unit[32 * record + i], 128);
            }
            break;
        default: break;
    }
}

// The file with every unit cleaned, in the file's own blocks.
void Clean(const Bytes& file, Bytes& cleaned) {
    cleaned = file;
    std::array<std::uint8_t, 4 * 64> unit;
    ForEachBlock([&](const AreaWalk& walk, int, int packet, std::int64_t at) {
        std::copy_n(file.begin() + at + 6, 64, unit.begin() + 64 * packet);
        if (packet != walk.packets - 1) return;
        CleanUnit(walk.area, unit.data());
        for (int p = 0; p < walk.packets; ++p) {
            const std::int64_t block = at - std::int64_t{walk.packets - 1 - p} * kBlock;
            std::copy_n(unit.begin() + 64 * p, 64, cleaned.begin() + block + 6);
        }
    });
}

// Byte 0: bit 0 starts from the factory file, else from data bytes that repeat the rest of the
// input; bits 1 to 3 are the number of edits. Each edit is three bytes of offset and the byte to put
// there, frames included.
void FileOf(fuzz::Input& input, Bytes& file) {
    const std::uint8_t form = input.Byte();
    std::array<std::uint8_t, 7 * 4> edits;
    const int edited = ((form >> 1) & 7) * 4;
    for (int edit = 0; edit < edited; ++edit) edits[edit] = input.Byte();

    static const Bytes factory = [] {
        Bytes built(kFileSize);
        WriteFactoryImage();
        files::Build(files::DataFileBytes(built.data(), kFileSize), kMajor, kMinor);
        return built;
    }();
    if (form & 1) {
        file = factory;
    } else {
        // The data bytes of all blocks in a row, the rest of the input over and over.
        static Bytes data;
        const auto noise = input.Rest();
        data.assign(std::size_t{kDataBytes}, 0);
        fuzz::FillRepeating(data, noise);
        file.assign(std::size_t{kFileSize}, 0);
        std::size_t next = 0;
        ForEachBlock([&](const AreaWalk&, int, int, std::int64_t at) {
            std::copy_n(data.begin() + next, 64, file.begin() + at + 6);
            next += 64;
        });
        Frame(file);
    }
    for (int e = 0; e < edited; e += 4) {
        const std::int64_t at = (edits[e] << 16 | edits[e + 1] << 8 | edits[e + 2]) % kFileSize;
        file[at] = edits[e + 3];
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    // Kept from one input to the next, so that no input pays for their room.
    static Bytes file, rebuilt(kFileSize), expected;
    FileOf(input, file);
    // An image that no file of the seeds holds, to see what reaches it.
    static const Bytes before = [] {
        WriteFactoryImage();
        Module1::DataPst[3][0] = 0xA5;
        Bytes image;
        fuzz::TakeImage(image);
        return image;
    }();
    fuzz::RestoreImage(before);

    const files::CheckResult checked = files::Check(files::ConstDataFileBytes(file.data(), kFileSize));
    FUZZ_REQUIRE(fuzz::ImageIs(before));
    const std::optional<files::BlockPlace> bad = FirstBadBlock(file);
    FUZZ_REQUIRE(checked.fault == bad);
    FUZZ_REQUIRE(checked.image.has_value() != bad.has_value());
    if (bad) {
        const QString text = QString("Invalid Header !!!  %1 %2 %3")
                                 .arg(static_cast<int>(bad->area))
                                 .arg(bad->unit)
                                 .arg(bad->packet);
        FUZZ_REQUIRE(files::HeaderErrorText(*bad) == text);
        return 0;
    }

    files::Commit(*checked.image);
    files::Build(files::DataFileBytes(rebuilt.data(), kFileSize), kMajor, kMinor);
    Clean(file, expected);
    expected[kEditorMajorAt] = kMajor;
    expected[kEditorMinorAt] = kMinor;
    FUZZ_REQUIRE(rebuilt == expected);
    FUZZ_REQUIRE(Module1::DataSec[16] == kMajor && Module1::DataSec[17] == kMinor);

    // A cleaned file is its own cleaning.
    const files::CheckResult again = files::Check(files::ConstDataFileBytes(rebuilt.data(), kFileSize));
    FUZZ_REQUIRE(again.image && !again.fault);
    FUZZ_REQUIRE(fuzz::ImageIs(again.image->Bytes()));
    return 0;
}
