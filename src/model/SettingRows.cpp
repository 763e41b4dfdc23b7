/*
 * Describes the editable bytes of the global block, the MIDI device records and the pedal records
 * as constant tables, and turns stored bytes into menu rows and list texts. The small functions at
 * the top fill two columns of those tables: one kind builds a menu's rows, the other words a
 * stored byte. Both kinds take the record, because a few menus depend on another byte of it.
 * RowOfByte and CellText read a byte through its table row, and ChosenCellText dresses a menu text
 * the same way.
 */
#include "model/SettingRows.h"

#include <array>

#include "model/MidiVocabulary.h"
#include "model/Module1.h"
#include "model/Records.h"
#include "model/Titles.h"

namespace {

using Record = std::span<const std::uint8_t>;

QStringList Numbers(int first, int last, int digits, const QString& suffix = {}) {
    QStringList texts;
    for (int n = first; n <= last; ++n) texts << Numbered({}, n, digits) + suffix;
    return texts;
}

QStringList DisabledEnabled(Record) {
    return {"Disabled", "Enabled"};
}

QStringList DeviceTitles(Record) {
    return Midi::MidiDeviceIndex();
}

QStringList DataValues(Record) {
    return Midi::MidiDataValue();
}

QStringList DataValuesOrNone(Record) {
    return Midi::MidiDataValue() << "None";
}

// Bytes from 128 up read "None", while the menu has a row only for 128 itself: a stored 200 shows
// "None" although RowOfByte gives -1 for it.
QString DataValueOrNone(Record, int value) {
    return value < 128 ? Numbered({}, value, 3) : QString("None");
}

QString DataValue(Record, int value) {
    return Numbered({}, value, 3);
}

QStringList Channels(Record) {
    return Numbers(1, 16, 2) << "None";
}

// Global MIDI

QStringList InPorts(Record) {
    return {"MIDI In", "USB"};
}

QStringList OutThru(Record) {
    return {"Out", "Thru"};
}

QStringList RepeatPc(Record) {
    return {"Send", "Skip"};
}

QStringList XpdlSources(Record) {
    return {"Disabled", "Exp.Pedal", "2xSwitches-NO", "2xSwitches-NC"};
}

QStringList ClockSend(Record) {
    return {"Disabled", "MIDI OUT", "USB"};
}

// The list words one of the menu's rows otherwise.
QString ClockSendText(Record, int value) {
    static const std::array<const char*, 3> texts{"Disabled", "MIDI Out", "USB"};
    return value < std::ssize(texts) ? QString(texts[value]) : QString::number(value);
}

// Global AUDIO

QStringList FunctionSwitch(Record) {
    return {"Latched", "Momentary.A", "Momentary.B", "Tempo Sync"};
}

// Global OTHERS

QStringList OperationModes(Record) {
    // Row 0 has to stay the preset mode, since MaxBankSong tests the stored byte for 0. The titles
    // are read at each call, so the menu follows their current texts.
    QStringList modes{"Preset"};
    for (const QString& title : Module1::TtlSet) modes << title;
    return modes;
}

QStringList SecondPress(Record) {
    return {"None", "Global Preset"};
}

QStringList SlotsPerSong(Record) {
    return Numbers(2, 7, 1);
}

// A setlist mode counts songs, the preset mode banks.
QStringList MaxBankSong(Record block) {
    return Numbers(1, block[GlobalBlock::kOperationMode] == 0 ? 250 : 120, 3);
}

// The byte is the count less one, so 249 shows "250". Going by the byte alone also words values
// beyond the shorter menu: in a setlist mode, 200 has no row but still shows "201".
QString MaxBankSongText(Record, int value) {
    return Numbered({}, value + 1, 3);
}

QStringList PageCounts(Record) {
    return Numbers(1, 8, 1);
}

QStringList HoldTimes(Record) {
    return Numbers(10, 30, 1, "00 msec");
}

QString HoldTimeText(Record, int value) {
    return QString::number(value + 10) + "00 msec";
}

// The reverse of DisabledEnabled: here byte 0 means enabled, so the two lists can't be exchanged.
QStringList EnabledDisabled(Record) {
    return {"Enabled", "Disabled"};
}

QStringList Brightness(Record) {
    return Numbers(0, 9, 1);
}

// Device records

QStringList Ports(Record) {
    return Midi::MidiPort();
}

QStringList Offsets(Record) {
    return {"0", "1"};
}

// Counted from 2 once the device counts its programs from 1.
int ScrollCounting(Record device) {
    return device[MidiDeviceRecord::kPcOffset] != 0 ? 1 : 0;
}

// With the table's offset of 1, byte 1 selects the first row, which reads "1" when the device
// counts from 0 and "2" when it counts from 1. Byte 127 selects the last, "127" or "128".
QStringList MaxScrollPcs(Record device) {
    return Numbers(1 + ScrollCounting(device), 127 + ScrollCounting(device), 1);
}

QString MaxScrollPcText(Record device, int value) {
    return Numbered({}, value + ScrollCounting(device), 3);
}

// Pedal records

QString PedalDeviceText(Record, int value) {
    return value < std::ssize(Module1::TtlDev) ? Module1::TtlDev[value] : QString::number(value);
}

QStringList Rates(Record) {
    return Numbers(0, 49, 2, " msec");
}

QString RateText(Record, int value) {
    return Numbered({}, value, 2) + " msec";
}

using namespace GlobalBlock;

// Several settings share a list row here, so the prefix tells their cells apart. The columns of a
// row must run from 1 without a gap, because MidiRowMenus stops at the first one missing.
const std::array<SettingRow, 11> kMidiSettings{{
    {kInPort, 0, 1, "In Port", "In Port ", InPorts, 0, nullptr},
    {kInChannel, 0, 2, "In Channel", "In Channel ", Channels, 0, nullptr},
    {kOutThru, 0, 3, "Out/Thru", "Out/Thru ", OutThru, 0, nullptr},
    {kRepeatPc, 1, 1, "Repeat.PC", "Repeat.PC ", RepeatPc, 0, nullptr},
    {kXpdlSource, 1, 2, "XPDL.Source", "XPDL.Source ", XpdlSources, 0, nullptr},
    {kClockSend, 2, 1, "Send", "Send ", ClockSend, 0, ClockSendText},
    {kClockReceive, 2, 2, "Receive", "Receive ", DisabledEnabled, 0, nullptr},
    {kTempoDevice, 3, 1, "Device", "Device ", DeviceTitles, 0, nullptr},
    {kTempoController, 3, 2, "CC#", "CC# ", DataValuesOrNone, 0, DataValueOrNone},
    {kTempoOnValue, 3, 3, "On.Value", "On.Value ", DataValuesOrNone, 0, DataValueOrNone},
    {kTempoOffValue, 3, 4, "Off.Value", "Off.Value ", DataValuesOrNone, 0, DataValueOrNone},
}};

const std::array<SettingRow, 10> kAudioSettings{{
    {kClickless, 0, 1, "Clickless", nullptr, DisabledEnabled, 0, nullptr},
    {kSecondInput, 1, 1, "In.2", nullptr, DisabledEnabled, 0, nullptr},
    {kOutRightShown, 2, 1, "Out.R", nullptr, DisabledEnabled, 0, nullptr},
    {kLoop6Shown, 3, 1, "Loop.6", nullptr, DisabledEnabled, 0, nullptr},
    {kLoop8Shown, 4, 1, "Loop.8", nullptr, DisabledEnabled, 0, nullptr},
    {kLoop10Shown, 5, 1, "Loop.10", nullptr, DisabledEnabled, 0, nullptr},
    {kFunctionSwitch1, 6, 1, "Func.Switch1", nullptr, FunctionSwitch, 0, nullptr},
    {kFunctionSwitch1 + 1, 7, 1, "Func.Switch2", nullptr, FunctionSwitch, 0, nullptr},
    {kFunctionSwitch1 + 2, 8, 1, "Func.Switch3", nullptr, FunctionSwitch, 0, nullptr},
    {kFunctionSwitch1 + 3, 9, 1, "Func.Switch4", nullptr, FunctionSwitch, 0, nullptr},
}};

// Preset/BankSong stores the number itself, hence its offset of 2: byte 2 selects row 0, "2", and
// byte 7 selects row 5, "7".
const std::array<SettingRow, 9> kOtherSettings{{
    {kOperationMode, 0, 1, "Operation Mode", nullptr, OperationModes, 0, nullptr},
    {kSecondPress, 1, 1, "2nd Press Preset", nullptr, SecondPress, 0, nullptr},
    {kSlotsPerSong, 2, 1, "Preset/BankSong", nullptr, SlotsPerSong, 2, nullptr},
    {kMaxBankSong, 3, 1, "Max.BankSong", nullptr, MaxBankSong, 0, MaxBankSongText},
    {kMaxPageScroll, 4, 1, "Max.Page Scroll", nullptr, PageCounts, 0, nullptr},
    {kMaxPageExecute, 5, 1, "Max.Page Execute", nullptr, PageCounts, 0, nullptr},
    {kHoldTime, 6, 1, "Hold Switch Time", nullptr, HoldTimes, 0, HoldTimeText},
    {kHoldScroll, 7, 1, "Hold Switch Scroll", nullptr, EnabledDisabled, 0, nullptr},
    {kLcdBrightness, 8, 1, "LCD Brightness", nullptr, Brightness, 0, nullptr},
}};

const std::array<SettingRow, 4> kDeviceFields{{
    {MidiDeviceRecord::kPort, 0, 2, "Port", nullptr, Ports, 0, nullptr},
    {MidiDeviceRecord::kChannel, 0, 3, "Channel", nullptr, Channels, 0, nullptr},
    {MidiDeviceRecord::kPcOffset, 0, 4, "PC# Offset", nullptr, Offsets, 0, nullptr},
    {MidiDeviceRecord::kMaxScrollPc, 0, 5, "Max. Scroll PC#", nullptr, MaxScrollPcs, 1, MaxScrollPcText},
}};

const std::array<SettingRow, 6> kPedalFields{{
    {XpdlRecord::kDevice, 0, 2, "Device", nullptr, DeviceTitles, 0, PedalDeviceText},
    {XpdlRecord::kController, 0, 3, "CC#", nullptr, DataValuesOrNone, 0, DataValueOrNone},
    {XpdlRecord::kMaxValue, 0, 4, "Max.Value", nullptr, DataValues, 0, DataValue},
    {XpdlRecord::kMinValue, 0, 5, "Min.Value", nullptr, DataValues, 0, DataValue},
    {XpdlRecord::kBeginValue, 0, 6, "Beg.Value", nullptr, DataValuesOrNone, 0, DataValueOrNone},
    {XpdlRecord::kRate, 0, 7, "Rate", nullptr, Rates, 0, RateText},
}};

}  // namespace

// A byte below the offset gives a negative row and one past the menu a row too large; both become
// -1. The menu is built from the record, so the answer can change with another byte, such as the
// operation mode.
int RowOfByte(const SettingRow& setting, Record record) {
    const int row = record[setting.byte] - setting.offset;
    return row >= 0 && row < setting.choices(record).size() ? row : -1;
}

QString CellText(const SettingRow& setting, Record record) {
    const int value = record[setting.byte];
    QString text;
    // The setting's own wording goes first, since it covers bytes that have no menu row. Settings
    // without one fall back on the row's text, then on the bare number.
    if (setting.valueText) {
        text = setting.valueText(record, value);
    } else {
        const int row = RowOfByte(setting, record);
        text = row >= 0 ? setting.choices(record).at(row) : QString::number(value);
    }
    return ChosenCellText(setting, text);
}

QString ChosenCellText(const SettingRow& setting, const QString& item) {
    // The inner brackets join the character and the QString first; without them, prefix + '('
    // would be pointer arithmetic. With "In Port " and "USB" the cell reads "In Port (USB)".
    return setting.prefix ? setting.prefix + ('(' + item + ')') : item;
}

namespace GlobalSettings {

std::span<const SettingRow> Of(Group group) {
    switch (group) {
    case kMidi:
        return kMidiSettings;
    case kAudio:
        return kAudioSettings;
    case kOthers:
        return kOtherSettings;
    }
    return {};
}

const SettingRow* MidiSetting(int row, int menu) {
    for (const SettingRow& setting : kMidiSettings) {
        // Menus count from 0 and list columns from 1: row 0, menu 2 finds column 3, "Out/Thru".
        if (setting.row == row && setting.column == menu + 1) return &setting;
    }
    return nullptr;
}

int MidiRowMenus(int row) {
    // Ends as 3, 2, 2 and 4 for rows 0 to 3, and as 0 for any other row.
    int menus = 0;
    while (menus < kMidiMenus && MidiSetting(row, menus)) ++menus;
    return menus;
}

}  // namespace GlobalSettings

namespace TableFields {

std::span<const SettingRow> Devices() {
    return kDeviceFields;
}

std::span<const SettingRow> Pedals() {
    return kPedalFields;
}

QString SysExByteText(std::uint8_t value) {
    return value < 128 ? QString::number(value, 16).toUpper().rightJustified(2, '0') : QString("--");
}

int SysExByteOf(const QString& text) {
    if (text == "--") return 128;
    if (text.size() != 2) return -1;
    const QChar high = text[0];
    const QChar low = text[1];
    // A first digit up to 7 keeps the result at 127 or less, so "80" is refused. Checking both
    // characters here also shuts out texts that toInt would take, such as "+7" or lower-case
    // digits.
    if (high < '0' || high > '7') return -1;
    if (!((low >= '0' && low <= '9') || (low >= 'A' && low <= 'F'))) return -1;
    return text.toInt(nullptr, 16);
}

}  // namespace TableFields
