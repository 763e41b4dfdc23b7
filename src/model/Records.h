#pragma once

#include <cstdint>
#include <span>

// Where the fields lie in their records, and the byte order of the two-byte fields.

enum class Press { Normal, Hold };

namespace PresetRecord {

inline constexpr int kGlobalPreset = 800;

inline constexpr int kHoldIaWords = 16;
inline constexpr int kRouting = 40;  // the two lanes and the reserved space around them
inline constexpr int kRoutingSize = 64;
inline constexpr int kLane0 = 56;
inline constexpr int kLane1 = 72;
inline constexpr int kLaneSize = 16;
inline constexpr int kXpdl = 104;
inline constexpr int kTempo = 106;
inline constexpr int kMidi = 112;

constexpr int IaWordOffset(Press press, int page) {
    return (press == Press::Hold ? kHoldIaWords : 0) + 2 * page;
}

// Bit j is the IA switch in slot j. These words are the image's only little-endian fields.
inline int IaStateWord(std::span<const std::uint8_t> preset, Press press, int page) {
    const int at = IaWordOffset(press, page);
    return preset[at] | preset[at + 1] << 8;
}

inline void SetIaStateWord(std::span<std::uint8_t> preset, Press press, int page, int word) {
    const int at = IaWordOffset(press, page);
    preset[at] = static_cast<std::uint8_t>(word);
    preset[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

}  // namespace PresetRecord

// Loops 1 to 10 have their own number; an item plus kCarryOver is the same item with the carry-over mark.
namespace RoutingCell {
inline constexpr std::uint8_t kIn = 0;
inline constexpr std::uint8_t kLoops = 10;
inline constexpr std::uint8_t kOutLeft = 11;
inline constexpr std::uint8_t kOutRight = 12;
inline constexpr std::uint8_t kCarryOver = 16;
inline constexpr std::uint8_t kDash = 30;
inline constexpr std::uint8_t kBlank = 31;
}  // namespace RoutingCell

// The preset number of a song slot and the song number of a setlist slot.
inline int SlotNumber(std::span<const std::uint8_t> slot) {
    return slot[0] << 8 | slot[1];
}

inline void SetSlotNumber(std::span<std::uint8_t> slot, int number) {
    slot[0] = static_cast<std::uint8_t>(number >> 8);
    slot[1] = static_cast<std::uint8_t>(number);
}

namespace SongRecord {

inline constexpr int kSlotSize = 4;
inline constexpr int kSlotTempo = 2;

inline std::span<std::uint8_t> SongSlot(std::span<std::uint8_t> song, int slot) {
    return song.subspan(slot * kSlotSize, kSlotSize);
}

}  // namespace SongRecord

namespace SetlistRecord {

inline constexpr int kSlots = 120;
inline constexpr int kSlotSize = 2;

inline std::span<std::uint8_t> SetlistSlot(std::span<std::uint8_t> setlist, int slot) {
    return setlist.subspan(slot * kSlotSize, kSlotSize);
}

}  // namespace SetlistRecord

namespace SwitchRecord {

inline constexpr int kSlotsPerPage = 10;
inline constexpr int kHoldAction = 56;
inline constexpr int kActionSize = 56;
inline constexpr int kTitle = 112;

// Within an action.
inline constexpr int kType = 0;
inline constexpr int kParameter = 1;
inline constexpr int kReserved = 2;  // a type choice writes kTypeChosen there
inline constexpr int kLed = 3;
inline constexpr int kAudio = 8;
inline constexpr int kMidi = 16;
inline constexpr int kAudioEntries = 8;
inline constexpr int kMessages = 8;
inline constexpr int kMessageSize = 5;

inline constexpr std::uint8_t kTypeChosen = 128;
inline constexpr std::uint8_t kReversed = 0x80;  // bit 7 of an audio byte; bits 0 to 6 are the target

}  // namespace SwitchRecord

enum class SwitchType : std::uint8_t {
    None,
    Preset,
    Ia,
    TapTempo,
    IaStore,
    GotoPage,
    PageUp,
    PageDown,
    BankUp,
    BankDown,
    IncUp,
    IncDown,
    BpmUp,
    BpmDown,
};

namespace MidiDeviceRecord {
inline constexpr int kPort = 0;
inline constexpr int kChannel = 1;
inline constexpr int kPcOffset = 2;
inline constexpr int kMaxScrollPc = 3;
}  // namespace MidiDeviceRecord

namespace XpdlRecord {
inline constexpr int kDevice = 0;
inline constexpr int kController = 1;
inline constexpr int kMaxValue = 2;
inline constexpr int kMinValue = 3;
inline constexpr int kBeginValue = 4;
inline constexpr int kRate = 5;
}  // namespace XpdlRecord

namespace SysExRecord {
inline constexpr int kMessageSize = 16;
}  // namespace SysExRecord

namespace GlobalBlock {
// MIDI
inline constexpr int kInPort = 0;
inline constexpr int kInChannel = 1;
inline constexpr int kOutThru = 2;
inline constexpr int kRepeatPc = 3;
inline constexpr int kXpdlSource = 4;
inline constexpr int kClockSend = 5;
inline constexpr int kClockReceive = 6;
inline constexpr int kTempoDevice = 7;
inline constexpr int kTempoController = 8;
inline constexpr int kTempoOnValue = 9;
inline constexpr int kTempoOffValue = 10;
// AUDIO; the routing editor shows OR and loops 6, 8 and 10 only where their byte is not 0.
inline constexpr int kClickless = 16;
inline constexpr int kSecondInput = 17;
inline constexpr int kOutRightShown = 18;
inline constexpr int kLoop6Shown = 19;
inline constexpr int kLoop8Shown = 20;
inline constexpr int kLoop10Shown = 21;
inline constexpr int kFunctionSwitch1 = 22;
// OTHERS
inline constexpr int kOperationMode = 32;  // 0 the presets, n setlist n
inline constexpr int kSecondPress = 33;
inline constexpr int kSlotsPerSong = 34;
inline constexpr int kMaxBankSong = 35;
inline constexpr int kMaxPageScroll = 36;
inline constexpr int kMaxPageExecute = 37;
inline constexpr int kHoldTime = 38;
inline constexpr int kHoldScroll = 39;
inline constexpr int kLcdBrightness = 40;
}  // namespace GlobalBlock

namespace ServiceBlock {
inline constexpr int kSerialLetter = 0;
inline constexpr int kSerialFirstPart = 1;
inline constexpr int kSerialSecondPart = 2;
inline constexpr int kSerialThirdPart = 3;
inline constexpr int kDataVersion = 6;
inline constexpr int kHardwareVersion = 7;
inline constexpr int kEditorMajor = 16;
inline constexpr int kEditorMinor = 17;
}  // namespace ServiceBlock
