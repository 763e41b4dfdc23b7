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
