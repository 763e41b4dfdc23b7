#include <cstdio>
#include <cstdlib>

#include "Fuzz.h"
#include "model/Areas.h"

namespace fuzz {

void Broken(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: broken promise: %s\n", file, line, what);
    std::abort();
}

std::vector<std::uint8_t> ImageSnapshot() {
    std::vector<std::uint8_t> image;
    for (const AreaLayout& layout : kAreas) {
        for (int unit = 0; unit < layout.Units(); ++unit) {
            const auto bytes = UnitBytes(layout.area, unit);
            image.insert(image.end(), bytes.begin(), bytes.end());
        }
    }
    return image;
}

void RestoreImage(const std::vector<std::uint8_t>& snapshot) {
    auto from = snapshot.begin();
    for (const AreaLayout& layout : kAreas) {
        for (int unit = 0; unit < layout.Units(); ++unit) {
            const auto bytes = UnitBytes(layout.area, unit);
            std::copy(from, from + std::ssize(bytes), bytes.begin());
            from += std::ssize(bytes);
        }
    }
}

QString TrimmedTitle(std::span<const std::uint8_t> bytes) {
    const auto blank = [](std::uint8_t byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); };
    while (!bytes.empty() && blank(bytes.front())) bytes = bytes.subspan(1);
    while (!bytes.empty() && blank(bytes.back())) bytes = bytes.first(bytes.size() - 1);
    return QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

QString CellValue(const QString& cell, const QString& caption) {
    const QString lead = caption + " (";
    FUZZ_REQUIRE(cell.startsWith(lead) && cell.endsWith(')'));
    return cell.mid(lead.size(), cell.size() - lead.size() - 1);
}

}  // namespace fuzz
