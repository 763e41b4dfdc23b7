#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

// The settings of the global block and the fields of the device and pedal records, as rows of
// tables: where each lives, what its menu offers and how a choice is coded into its byte.
struct SettingRow {
    int byte;            // within its block or record
    int row;             // its row in the page's list
    int column;          // the list column of its value; in the global MIDI list also its menu
    const char* label;   // over its menu
    const char* prefix;  // before "(value)" in its cell; null where the cell holds the value alone
    QStringList (*choices)(std::span<const std::uint8_t> record);  // the menu's rows, in order
    int offset;                                                      // byte = chosen row + offset
    // The list's text for a stored byte, for values that the choices do not cover or word
    // otherwise; null when the cell shows the text of the byte's menu row.
    QString (*valueText)(std::span<const std::uint8_t> record, int byte);
};

// The menu row that a stored byte selects, or -1 when the menu has none for it.
int RowOfByte(const SettingRow& setting, std::span<const std::uint8_t> record);
// What the list shows for the stored byte. A value without a text shows its number.
QString CellText(const SettingRow& setting, std::span<const std::uint8_t> record);
// What the list shows after `item` was chosen in the setting's menu.
QString ChosenCellText(const SettingRow& setting, const QString& item);

namespace GlobalSettings {

enum Group { kMidi, kAudio, kOthers };
inline constexpr int kGroupSize = 16;
inline constexpr int kMidiMenus = 4;

// Each group's settings, in byte order; `record` is the whole global block.
std::span<const SettingRow> Of(Group group);
// The MIDI setting that menu `menu` (0 to 3) edits on list row `row`, or null where it is unused.
const SettingRow* MidiSetting(int row, int menu);
// How many of the four MIDI menus a MIDI row uses, always the first ones.
int MidiRowMenus(int row);

}  // namespace GlobalSettings

namespace TableFields {

// The four fields of a MIDI device record and the six of a pedal record, with the list columns
// and menus of the tables page.
std::span<const SettingRow> Devices();
std::span<const SettingRow> Pedals();

// A SysEx message byte as its cell shows it: "00" to "7F", "--" above 127.
QString SysExByteText(std::uint8_t value);
// The byte that a typed cell stands for: "--" is 128, "00" to "7F" their value; -1 for any other
// text, lower case included.
int SysExByteOf(const QString& text);

}  // namespace TableFields
