/*
 * Builds the row texts of songs, setlists and their slots. Numbers count from 0 in the data and
 * from 1 on the page, and IsSlotNumber decides whether a number may be used to look a title up.
 * Titles come from the caller, from the TtlPst and TtlSng tables, or decoded from the records.
 */
#include "model/SongRows.h"

#include <algorithm>

#include "model/Module1.h"
#include "model/Records.h"
#include "model/Titles.h"

namespace SongRows {
int SlotCount() {
    return std::min<int>(Module1::DataGlb[GlobalBlock::kSlotsPerSong], kMaxShownSlots);
}

QString SongLabel(int song) {
    return Numbered(" S.", song + 1, 3);
}

QString PresetLabel(int preset) {
    return Numbered(" P.", preset + 1, 3);
}

QString SlotLabel(int slot) {
    return " P." + QString::number(slot + 1);
}

QString SetlistLabel(int setlist) {
    return Numbered(" S.", setlist + 1, 2);
}

QString SetlistSlotLabel(int slot) {
    return Numbered(" S.", slot + 1, 3);
}

QString PresetSlotText(std::int64_t preset, const QString& title) {
    return Numbered(" = (P.", preset + 1, 3) + ")  " + (IsSlotNumber(preset) ? title : QString());
}

// The range test comes before the lookup, so a number such as 800 never indexes TtlPst; the other
// overload then shows " = (P.801)  " without a title.
QString PresetSlotText(std::int64_t preset) {
    return PresetSlotText(preset, IsSlotNumber(preset) ? Module1::TtlPst[preset] : QString());
}

QString SongSlotText(std::int64_t song, const QString& title) {
    return Numbered(" = (S.", song + 1, 3) + ")  " + (IsSlotNumber(song) ? title : QString());
}

QString SongSlotText(std::int64_t song) {
    return SongSlotText(song, IsSlotNumber(song) ? Module1::TtlSng[song] : QString());
}

QString PresetTitleInImage(std::int64_t preset) {
    return IsSlotNumber(preset) ? DecodeTitle(TitleOf(DeviceArea::Presets, preset)) : QString();
}

QString SongTitleInImage(std::int64_t song) {
    return IsSlotNumber(song) ? DecodeTitle(TitleOf(DeviceArea::Songs, song)) : QString();
}

}  // namespace SongRows
