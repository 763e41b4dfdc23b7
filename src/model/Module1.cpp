/*
 * Small helpers for the shared data: bit and nibble operations, a split into decimal digits, and
 * title lookups in the image.
 */
#include "model/Module1.h"

#include "model/Titles.h"

namespace Module1 {
namespace {

std::int64_t Mask(int bit) {
    return std::int64_t{1} << bit;
}

QString TitleOrEmpty(DeviceArea area, std::int64_t index) {
    return HasRecord(area, index) ? DecodeTitle(TitleOf(area, index)) : QString();
}

}  // namespace

bool BitTest(std::int64_t value, int bit) {
    return (value & Mask(bit)) != 0;
}

std::int64_t BitSet(std::int64_t value, int bit) {
    return value | Mask(bit);
}

std::int64_t BitClear(std::int64_t value, int bit) {
    return value & ~Mask(bit);
}

std::int64_t NibCapL(std::int64_t value) {
    return value & ~std::int64_t{0xF0};
}

// 128 leaves {1, 2, 8}, and 1234 leaves 12 in the first place. Each call overwrites BcdNum, so use
// the digits before the next one.
void BcdConv(std::int64_t n) {
    BcdNum = {n / 100, n % 100 / 10, n % 10};
}

QString DevTtlRtn(std::int64_t index) {
    return TitleOrEmpty(DeviceArea::Devices, index);
}

QString SysTtlRtn(std::int64_t index) {
    return TitleOrEmpty(DeviceArea::SysEx, index);
}

}  // namespace Module1
