/*
 * Treats the model's areas as one run of bytes. Everything here walks it through ForEachByte(), in
 * the order of kAreas and then by unit, so an offset means the same byte in each function.
 */
#include "support/Image.h"

#include <random>

#include "model/Areas.h"

namespace {

template <typename Visitor>
void ForEachByte(Visitor visit) {
    for (const AreaLayout& layout : kAreas) {
        for (int unit = 0; unit < layout.Units(); ++unit) {
            for (std::uint8_t& byte : UnitBytes(layout.area, unit)) visit(byte);
        }
    }
}

}  // namespace

ByteVector ImageSnapshot() {
    ByteVector image;
    ForEachByte([&](std::uint8_t byte) { image.push_back(byte); });
    return image;
}

void FillImage(std::uint8_t value) {
    ForEachByte([=](std::uint8_t& byte) { byte = value; });
}

void ScrambleImage() {
    std::minstd_rand noise(1);
    ForEachByte([&](std::uint8_t& byte) { byte = static_cast<std::uint8_t>(noise() >> 8); });
}

std::vector<std::size_t> ChangedBytes(const ByteVector& before) {
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    ForEachByte([&](std::uint8_t byte) {
        // Bytes beyond the end of a shorter snapshot count as changed.
        if (offset >= before.size() || before[offset] != byte) offsets.push_back(offset);
        ++offset;
    });
    return offsets;
}

std::size_t SnapshotOffset(const std::uint8_t& byte) {
    std::size_t offset = 0;
    std::size_t found = 0;
    ForEachByte([&](std::uint8_t& each) {
        // Compares addresses, so the argument must refer into the image itself; a copy yields 0,
        // just like the first byte.
        if (&each == &byte) found = offset;
        ++offset;
    });
    return found;
}
