#pragma once

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/Areas.h"
#include "support/Image.h"

// Files on disk, byte for byte.
inline QString WriteBytes(const QString& path, const ByteVector& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    return path;
}

// Empty when it cannot be read.
inline ByteVector BytesOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

// The data file as a reader outside the editor would lay it out, to compare with what it writes.
namespace reference {

struct AreaInFile {
    int area;
    int units;  // records, or table blocks in areas 5 to 7
    int packets;
    std::int64_t start;
};

inline constexpr AreaInFile kFileAreas[] = {
    {0, 801, 3, 0},      {1, 800, 1, 170613}, {2, 64, 4, 227413}, {3, 90, 2, 245589}, {4, 1, 4, 258369},
    {5, 2, 4, 258653},   {6, 8, 4, 259221},   {7, 8, 4, 261493},  {8, 1, 1, 263765},  {9, 1, 1, 263836},
};
inline constexpr std::int64_t kFileSize = 263907;
inline constexpr std::int64_t kVersionAt = 263858;  // service bytes 16 and 17

inline std::int64_t BlockAt(int area, int unit, int packet) {
    const AreaInFile& a = kFileAreas[area];
    return a.start + (std::int64_t{unit} * a.packets + packet) * 71;
}

// Where image byte `byte` of a unit lies in the file.
inline std::int64_t FileOffset(int area, int unit, int byte) {
    return BlockAt(area, unit, byte / 64) + 6 + byte % 64;
}

// The file of an image as ImageSnapshot() lists it.
inline ByteVector FileOf(const ByteVector& image) {
    ByteVector file;
    auto data = image.begin();
    for (const AreaInFile& a : kFileAreas) {
        for (int unit = 0; unit < a.units; ++unit) {
            for (int packet = 0; packet < a.packets; ++packet) {
                file.insert(file.end(), {0xF5, 0x0E, static_cast<std::uint8_t>(a.area),
                                         static_cast<std::uint8_t>(unit >> 8),
                                         static_cast<std::uint8_t>(unit & 0xFF),
                                         static_cast<std::uint8_t>(packet)});
                file.insert(file.end(), data, data + 64);
                data += 64;
                file.push_back(0xF7);
            }
        }
    }
    return file;
}

// An image as ImageSnapshot() lists it, with service bytes 16 and 17 as a saved file has them,
// or as saving leaves them in the image (0, 0).
inline ByteVector WithEditorVersion(ByteVector image, std::uint8_t major = 1, std::uint8_t minor = 5) {
    const std::size_t service = image.size() - 64;
    image[service + 16] = major;
    image[service + 17] = minor;
    return image;
}

// Where the 16-byte titles start within a unit of each area; none in areas 8 and 9.
inline std::vector<int> TitleStarts(int area) {
    switch (area) {
        case 0: return {176};
        case 1: return {48};
        case 2: return {240};
        case 3: return {112};
        case 4: return {0, 16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208, 224, 240};
        case 5:
        case 6:
        case 7: return {16, 48, 80, 112, 144, 176, 208, 240};
    }
    return {};
}
inline constexpr int kSysExMessageStarts[] = {0, 32, 64, 96, 128, 160, 192, 224};

// Visits every unit of the image with its area number.
template <typename Visitor>
void ForEachUnit(Visitor visit) {
    for (const AreaLayout& layout : kAreas) {
        for (int unit = 0; unit < layout.Units(); ++unit) {
            visit(static_cast<int>(layout.area), UnitBytes(layout.area, unit));
        }
    }
}

inline void SetImage(const ByteVector& image) {
    auto from = image.begin();
    ForEachUnit([&](int, std::span<std::uint8_t> unit) {
        std::copy_n(from, unit.size(), unit.begin());
        from += static_cast<std::ptrdiff_t>(unit.size());
    });
}

// Gives the image bytes that opening a file keeps as they are: printable titles, SysEx bytes
// no higher than 128, and no hold LED beside a normal one.
inline void MakeOpenable() {
    ForEachUnit([](int area, std::span<std::uint8_t> unit) {
        for (const int title : TitleStarts(area)) {
            for (std::uint8_t& byte : unit.subspan(title, 16)) byte = static_cast<std::uint8_t>(32 + byte % 91);
        }
        if (area == 7) {
            for (const int message : kSysExMessageStarts) {
                for (std::uint8_t& byte : unit.subspan(message, 16)) byte = std::min<std::uint8_t>(byte, 128);
            }
        }
        if (area == 3 && unit[3] != 0) unit[59] = 0;
    });
}

}  // namespace reference
