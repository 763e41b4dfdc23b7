#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The texts of the songs and setlists page's rows, and the numbers its slots may hold.
namespace SongRows {

// Presets and songs that a slot can name; the global preset is not among them.
inline constexpr int kSlotNumbers = 800;
// The slot list shows at most this many slots, whatever global byte 34 holds.
inline constexpr int kMaxShownSlots = 10;

constexpr bool IsSlotNumber(std::int64_t number) {
    return number >= 0 && number < kSlotNumbers;
}

// Global byte 34, limited to the slots that the page can show.
int SlotCount();

QString SongLabel(int song);               // " S.001"
QString PresetLabel(int preset);           // " P.001"
QString SlotLabel(int slot);               // " P.1"
QString SetlistLabel(int setlist);         // " S.01"
QString SetlistSlotLabel(int slot);        // " S.001"

// Column 1 of a slot row. A number that names no preset or song shows its number and no title.
QString PresetSlotText(std::int64_t preset, const QString& title);
QString PresetSlotText(std::int64_t preset);  // with the title of TtlPst
QString SongSlotText(std::int64_t song, const QString& title);
QString SongSlotText(std::int64_t song);  // with the title of TtlSng

// The titles stored in the records, for a number that names one; else empty.
QString PresetTitleInImage(std::int64_t preset);
QString SongTitleInImage(std::int64_t song);

}  // namespace SongRows
