// Titles: any text stores as sixteen bytes that the unit can show, and any sixteen bytes read back
// as a trimmed text that stores again as itself.
#include <QList>
#include <algorithm>
#include <array>

#include "Fuzz.h"
#include "model/Titles.h"

namespace {

constexpr std::uint8_t kGuard = 0xAA;

bool Showable(uint code) {
    return code >= ' ' && code <= 'z';
}

// Encodes into the middle of a larger buffer, so that a write outside the field shows.
std::array<std::uint8_t, kTitleSize + 2> Encoded(const QString& text) {
    std::array<std::uint8_t, kTitleSize + 2> buffer;
    buffer.fill(kGuard);
    EncodeTitle(text, TitleField(buffer.data() + 1, kTitleSize));
    FUZZ_REQUIRE(buffer.front() == kGuard && buffer.back() == kGuard);
    return buffer;
}

void CheckText(const QString& text) {
    const auto buffer = Encoded(text);
    const std::span<const std::uint8_t, kTitleSize> field(buffer.data() + 1, kTitleSize);
    const QList<uint> codes = text.toUcs4();
    for (int i = 0; i < kTitleSize; ++i) {
        const uint code = i < codes.size() ? codes[i] : ' ';
        FUZZ_REQUIRE(field[i] == (Showable(code) ? code : '*'));
    }
    const QString decoded = DecodeTitle(field);
    if (codes.size() <= kTitleSize && std::ranges::all_of(codes, Showable) && text == text.trimmed()) {
        FUZZ_REQUIRE(decoded == text);
    }
}

void CheckField(std::span<const std::uint8_t, kTitleSize> field) {
    const QString decoded = DecodeTitle(field);
    FUZZ_REQUIRE(decoded == fuzz::TrimmedTitle(field));
    if (std::ranges::all_of(field, [](std::uint8_t byte) { return Showable(byte); })) {
        const auto again = Encoded(decoded);
        FUZZ_REQUIRE(DecodeTitle(std::span<const std::uint8_t, kTitleSize>(again.data() + 1, kTitleSize)) == decoded);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckText(QString::fromUtf8(bytes));
    CheckText(QString::fromLatin1(bytes));
    // Any sequence of UTF-16 units, lone surrogates included.
    QString units;
    for (std::size_t i = 0; i + 1 < size; i += 2) units += QChar(char16_t(data[i] << 8 | data[i + 1]));
    CheckText(units);

    std::array<std::uint8_t, kTitleSize> field{};
    std::copy_n(data, std::min<std::size_t>(size, kTitleSize), field.begin());
    CheckField(field);
    return 0;
}
