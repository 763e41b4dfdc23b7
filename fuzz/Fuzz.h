#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/Areas.h"

// What every target shares. A target is one LLVMFuzzerTestOneInput; libFuzzer or the plain driver
// calls it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A promise of the reader that the input broke: libFuzzer keeps the input as a crash, the plain
// driver fails.
#define FUZZ_REQUIRE(condition)                                         \
    do {                                                                \
        if (!(condition)) fuzz::Broken(#condition, __FILE__, __LINE__); \
    } while (false)

namespace fuzz {

[[noreturn]] void Broken(const char* what, const char* file, int line);

// Takes an input front to back; past its end every byte is 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : bytes_(data, size) {}

    std::uint8_t Byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    bool Empty() const { return at_ >= bytes_.size(); }
    std::span<const std::uint8_t> Rest() const { return bytes_.subspan(std::min(at_, bytes_.size())); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

// `pattern` over and over to the end of `into`, which stays as it is where the pattern is empty.
void FillRepeating(std::span<std::uint8_t> into, std::span<const std::uint8_t> pattern);

// All ten areas of the image in one piece, to show that a reader left it alone. `into` keeps its
// room from one input to the next; ImageIs compares in place.
void TakeImage(std::vector<std::uint8_t>& into);
// Takes only `area` again into a whole image taken before.
void RetakeArea(DeviceArea area, std::vector<std::uint8_t>& into);
bool ImageIs(std::span<const std::uint8_t> snapshot);
void RestoreImage(std::span<const std::uint8_t> snapshot);

// The characters of a title's bytes without the blanks around them (space, tab to carriage return).
QLatin1String TrimmedTitle(std::span<const std::uint8_t> bytes);

// "Caption (value)" gives the value; anything else is a broken promise.
QStringView CellValue(QStringView cell, QStringView caption);
// Whether `cell` is "caption (value)", without building it.
bool IsCell(QStringView cell, QStringView caption, QStringView value);

}  // namespace fuzz
