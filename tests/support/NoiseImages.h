#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "model/Areas.h"
#include "support/Image.h"
#include "support/SimulatedUnit.h"

// Whole images of bytes that no editor wrote, to feed the pages through LOAD and OPEN.
enum class Noise { AllFF, All00, Random, SmallCodes };

inline constexpr Noise kNoises[] = {Noise::AllFF, Noise::All00, Noise::Random, Noise::SmallCodes};

inline std::string NameOf(Noise noise) {
    switch (noise) {
        case Noise::AllFF: return "AllFF";
        case Noise::All00: return "All00";
        case Noise::Random: return "Random";
        case Noise::SmallCodes: return "SmallCodes";
    }
    return "?";
}

// In the order of ImageSnapshot(). Random bytes from a fixed seed; small codes are 0 to 32, the
// routing codes and what lies inside and just past most tables' ends.
inline ByteVector NoiseImage(Noise noise, std::uint32_t seed = 17) {
    std::size_t size = 0;
    for (const AreaLayout& layout : kAreas) size += std::size_t(layout.Units()) * layout.UnitSize();
    std::mt19937 random(seed);
    ByteVector image(size);
    switch (noise) {
        case Noise::AllFF: std::ranges::fill(image, 0xFF); break;
        case Noise::All00: std::ranges::fill(image, 0x00); break;
        case Noise::Random:
            for (std::uint8_t& byte : image) byte = static_cast<std::uint8_t>(random() & 0xFF);
            break;
        case Noise::SmallCodes:
            for (std::uint8_t& byte : image) byte = static_cast<std::uint8_t>(random() % 33);
            break;
    }
    return image;
}

// Puts an image in the order of ImageSnapshot() into the unit's memory.
inline void PutIntoUnit(SimulatedUnit& unit, const ByteVector& image) {
    auto from = image.begin();
    for (const AreaLayout& layout : kAreas) {
        for (int u = 0; u < layout.Units(); ++u) {
            ByteVector& memory = unit.Memory(layout.area, u);
            std::copy_n(from, memory.size(), memory.begin());
            from += static_cast<std::ptrdiff_t>(memory.size());
        }
    }
}

inline ByteVector UnitImage(SimulatedUnit& unit) {
    ByteVector image;
    for (const AreaLayout& layout : kAreas) {
        for (int u = 0; u < layout.Units(); ++u) {
            const ByteVector& memory = unit.Memory(layout.area, u);
            image.insert(image.end(), memory.begin(), memory.end());
        }
    }
    return image;
}
