/*
 * Writes the default contents into the device image. WriteFactoryImage passes each record of each
 * area to DefaultRecord, which clears it and calls the Default function for that area. Those
 * functions rely on the clearing and set only some of the bytes, so they must not be called on a
 * used record. DefaultRouting is the exception: it blanks the routing bytes itself and can be used
 * alone.
 */
#include "model/FactoryImage.h"

#include <algorithm>
#include <numeric>

#include "model/Records.h"
#include "model/Titles.h"

namespace {

// Each Default function gets a zeroed record and sets the bytes that differ.
using Record = std::span<std::uint8_t>;

constexpr std::uint8_t kMidiMax = 127;
// MIDI data bytes run from 0 to 127 and channels from 0 to 15, so 128 and 16 are the first values
// that can stand for none.
constexpr std::uint8_t kMidiNone = 128;
constexpr std::uint8_t kNoChannel = 16;

// For records whose title fills their last bytes. The page titles have no such single place and go
// through TitleOf.
void SetTitle(Record record, const QString& title) {
    EncodeTitle(title, record.last<kTitleSize>());
}

void DefaultPreset(Record preset, int number) {
    using namespace PresetRecord;
    // Pedal records are numbered 0 to 63, so 64 refers to none of them.
    constexpr std::uint8_t kNoPedal = 64;
    constexpr std::uint8_t kProgramChange = 1;

    SetIaStateWord(preset, Press::Normal, 3, 0b101);  // the switches Out.L and In.Buf

    DefaultRouting(preset);
    preset[kXpdl] = kNoPedal;
    preset[kTempo] = 120;
    // Program numbers end at 127. Presets 0 to 127 get a program change with their own number;
    // later ones keep zeros here.
    if (number <= kMidiMax) {
        preset[kMidi] = kProgramChange;
        preset[kMidi + 2] = static_cast<std::uint8_t>(number);
    }
    // Titles count from 1 while records count from 0, so record 0 is titled as number 1.
    SetTitle(preset, number == kGlobalPreset ? "Global.Pst" : Numbered("Preset.", number + 1, 3));
}

void DefaultSong(Record song, int number) {
    constexpr int kFilledSlots = 9;
    constexpr std::uint8_t kGlobalTempo = 39;
    // The first nine slots get the numbers 0 to 8, the same in each song. Slots after them keep
    // their zeros.
    for (int i = 0; i < kFilledSlots; ++i) {
        const Record slot = SongRecord::SongSlot(song, i);
        SetSlotNumber(slot, i);
        slot[SongRecord::kSlotTempo] = kGlobalTempo;
    }
    SetTitle(song, Numbered("Song.", number + 1, 3));
}

void DefaultSetlist(Record setlist, int number) {
    for (int i = 0; i < SetlistRecord::kSlots; ++i) SetSlotNumber(SetlistRecord::SetlistSlot(setlist, i), i);
    SetTitle(setlist, Numbered("Setlist.", number + 1, 2));
}

// The values are stored in the record as they are, so their order matters.
enum Led : std::uint8_t { kOff, kBlue, kRed, kPurple };

// The initial values describe a switch without a function, which FactorySwitchAt returns for
// numbers it does not list.
struct FactorySwitch {
    const char* title = "Untitled";
    SwitchType type = SwitchType::None;
    SwitchType holdType = SwitchType::None;
    Led led = kOff;
    std::uint8_t parameter = 0;
    std::uint8_t audioTarget = 0;
};

FactorySwitch PresetSwitch(const char* title, std::uint8_t presetInBank) {
    return {.title = title, .type = SwitchType::Preset, .led = kBlue, .parameter = presetInBank};
}

// The target is not always the number in the title: Loop.1 is target 1, but Func.1 is target 15.
FactorySwitch IaSwitch(const char* title, std::uint8_t audioTarget) {
    return {.title = title, .type = SwitchType::Ia, .led = kRed, .audioTarget = audioTarget};
}

FactorySwitch CommandSwitch(const char* title, SwitchType type, SwitchType holdType) {
    return {.title = title, .type = type, .holdType = holdType, .led = kPurple};
}

FactorySwitch FactorySwitchAt(int number) {
    using enum SwitchType;
    // Tested before the table, so this slot is the same on each page, also on pages the table does
    // not reach.
    if (number % SwitchRecord::kSlotsPerPage == 4) return CommandSwitch("PG+/Store", PageUp, IaStore);
    switch (number) {
        case 0: return PresetSwitch("Preset1", 0);
        case 1: return PresetSwitch("Preset2", 1);
        case 2: return PresetSwitch("Preset3", 2);
        case 3: return PresetSwitch("Preset4", 3);
        case 5: return CommandSwitch("Bank-", BankDown, BankDown);
        case 6: return CommandSwitch("Bank+", BankUp, BankUp);
        case 10: return IaSwitch("Loop.1", 1);
        case 11: return IaSwitch("Loop.2", 2);
        case 12: return IaSwitch("Loop.3", 3);
        case 13: return IaSwitch("Loop.4", 4);
        case 15: return IaSwitch("Loop.5", 5);
        case 16: return IaSwitch("Loop.7", 7);
        case 20: return IaSwitch("Loop.9", 9);
        case 21: return IaSwitch("Func.1", 15);
        case 22: return IaSwitch("Func.2", 16);
        case 23: return IaSwitch("Func.3", 17);
        case 25: return IaSwitch("Func.4", 18);
        case 26: return CommandSwitch("Tap", TapTempo, None);
        case 30: return IaSwitch("Out.L", 13);
        case 31: return IaSwitch("Out.R", 14);
        case 32: return IaSwitch("In.Buf", 12);
        case 33: return IaSwitch("In.2", 11);
        case 35: return CommandSwitch("Pst.BPM-", BpmDown, BpmDown);
        case 36: return CommandSwitch("Pst.BPM+", BpmUp, BpmUp);
        default: return {};
    }
}

void DefaultSwitch(Record record, int number) {
    using namespace SwitchRecord;
    const FactorySwitch factory = FactorySwitchAt(number);
    record[kType] = static_cast<std::uint8_t>(factory.type);
    record[kParameter] = factory.parameter;
    record[kLed] = factory.led;
    record[kAudio] = factory.audioTarget;
    // Only the type of the hold action is set. Its LED stays 0, in line with CleanUnit, which
    // clears it whenever the normal action has one.
    record[kHoldAction + kType] = static_cast<std::uint8_t>(factory.holdType);
    SetTitle(record, factory.title);
}

void DefaultPageTitles(Record block) {
    // The block only tells how many titles fit; TitleOf finds the place of each one in the image.
    for (int page = 0; page < std::ssize(block) / kTitleSize; ++page) {
        EncodeTitle(Numbered("Page.", page + 1, 1), TitleOf(DeviceArea::PageTitles, page));
    }
}

void DefaultDevice(Record device, int number) {
    // Only the first device starts with a channel, the one numbered 0.
    device[MidiDeviceRecord::kChannel] = number == 0 ? 0 : kNoChannel;
    device[MidiDeviceRecord::kPcOffset] = 1;
    device[MidiDeviceRecord::kMaxScrollPc] = kMidiMax;
    SetTitle(device, Numbered("Device.", number + 1, 2));
}

void DefaultPedal(Record pedal, int number) {
    pedal[XpdlRecord::kController] = kMidiNone;
    pedal[XpdlRecord::kMaxValue] = kMidiMax;
    pedal[XpdlRecord::kBeginValue] = kMidiNone;
    pedal[XpdlRecord::kRate] = 10;
    SetTitle(pedal, Numbered("XPDL.", number + 1, 2));
}

void DefaultSysEx(Record message, int number) {
    // 128 marks the unused message bytes. CleanUnit caps them at the same value, so an empty
    // message survives saving and loading.
    std::ranges::fill(message.first(SysExRecord::kMessageSize), kMidiNone);
    SetTitle(message, Numbered("SysEx.", number + 1, 2));
}

void DefaultGlobal(Record block) {
    using namespace GlobalBlock;
    block[kInChannel] = kNoChannel;
    block[kTempoController] = kMidiNone;
    block[kTempoOnValue] = kMidiMax;
    block[kSecondPress] = 1;
    block[kSlotsPerSong] = 4;
    block[kMaxBankSong] = 199;
    block[kMaxPageScroll] = 3;
    block[kMaxPageExecute] = 3;
    block[kLcdBrightness] = 5;
}

void DefaultService(Record block) {
    // The editor version is not set here; Build writes it into this block when it makes a data
    // file.
    block[ServiceBlock::kSerialLetter] = 'P';
    block[ServiceBlock::kSerialSecondPart] = 14;
}

}  // namespace

// One chain from IN through the ten loops to OL, with OR under OL.
void DefaultRouting(std::span<std::uint8_t> preset) {
    using namespace PresetRecord;
    // Blanking first removes an earlier routing, whose cells could otherwise remain beside the new
    // chain.
    std::ranges::fill(preset.subspan(kRouting, kRoutingSize), RoutingCell::kBlank);
    const Record chain = preset.subspan(kLane0, RoutingCell::kOutLeft + 1);
    // Each cell of lane 0 gets its own position as its value, from 0 up to kOutLeft.
    std::iota(chain.begin(), chain.end(), std::uint8_t{0});
    // chain.size() - 1 is the column of kOutLeft, so the right output lands directly below it in
    // lane 1.
    preset[kLane1 + chain.size() - 1] = RoutingCell::kOutRight;
}

void DefaultRecord(DeviceArea area, std::int64_t record) {
    // Throws for a number outside the area before a byte is changed, which also means the cast to
    // int below loses nothing.
    const Record bytes = RecordBytes(area, record);
    const int number = static_cast<int>(record);
    // Has to come before the Default functions: a preset above 127, for example, would otherwise
    // keep its old MIDI bytes.
    std::ranges::fill(bytes, 0);
    switch (area) {
        case DeviceArea::Presets: return DefaultPreset(bytes, number);
        case DeviceArea::Songs: return DefaultSong(bytes, number);
        case DeviceArea::Setlists: return DefaultSetlist(bytes, number);
        case DeviceArea::Switches: return DefaultSwitch(bytes, number);
        case DeviceArea::PageTitles: return DefaultPageTitles(bytes);
        case DeviceArea::Devices: return DefaultDevice(bytes, number);
        case DeviceArea::Pedals: return DefaultPedal(bytes, number);
        case DeviceArea::SysEx: return DefaultSysEx(bytes, number);
        case DeviceArea::Global: return DefaultGlobal(bytes);
        case DeviceArea::Service: return DefaultService(bytes);
    }
}

void WriteFactoryImage() {
    for (const AreaLayout& layout : kAreas) {
        // Counts records, not transfer units, so all eight records of a table block are written.
        // Everything in the image is replaced, the service block included.
        for (int record = 0; record < layout.records; ++record) DefaultRecord(layout.area, record);
    }
}
