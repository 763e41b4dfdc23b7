// The switch page's rules over an action's bytes: any record loads as its bytes split, any message
// shows the fields of its type with the "Off" value only where the switch type sends one, and the IA
// options read and write their fields without touching the other bits.
#include "Fuzz.h"
#include "MidiTexts.h"
#include "model/SwitchAction.h"
#include "model/SwitchMidi.h"

namespace {

// Expects a value below 128 to show the menu row it indexes, once that row proves to be the
// value's own digits: 127 takes rows[127], while 128 to 255 give "None". The lookup has no lower
// bound check and relies on the value coming from a stored byte, so it is never negative.
QString ValueText(std::int64_t value) {
    static const QStringList rows = Midi::SwitchDataValue();
    static const QString none = "None";
    if (value >= 128) return none;
    const QString& text = rows[value];
    FUZZ_REQUIRE(fuzz::IsDigitsOf(text, value, 3));
    return text;
}

// Works out from the type what the four cells after "Msg" must show, then compares them with the
// real ones. A field that the type does not set stays default-constructed and is compared as well,
// so the unused columns are covered too.
void CheckMessage(const std::array<std::int64_t, 5>& message, std::int64_t switchType) {
    const std::int64_t type = message[0], b1 = message[1], b2 = message[2], on = message[3], off = message[4];
    const auto cells = Midi::SwitchMessageCells(message, switchType);
    FUZZ_REQUIRE(fuzz::IsCell(cells[0], u"Msg", fuzz::TypeText(type)));

    std::array<fuzz::Field, 4> expected;
    bool numberChecked = false;  // column 3, checked as the cell stands
    // Fills the on and off fields together with one text function. The off field is set even when
    // the switch type sends none, and is cleared again after the switch.
    const auto values = [&](QStringView onCaption, QStringView offCaption, auto text) {
        expected[2] = {onCaption, text(on)};
        expected[3] = {offCaption, text(off)};
    };
    switch (type) {
        case 0: break;
        case 1:
            expected[0] = {u"Device", fuzz::DeviceText(b1)};
            // A program's text depends on its device as well, so the lambda binds b1 to fit the
            // one-argument form that values() calls.
            values(u"On.PC#", u"Off.PC#", [&](std::int64_t program) { return fuzz::PcText(program, b1); });
            break;
        case 2:
        case 3:
        case 4:
            expected[0] = {u"Device", fuzz::DeviceText(b1)};
            // This cell is compared here by its digits and expected[1] stays empty, so the closing
            // loop has to pass over it.
            numberChecked = true;
            FUZZ_REQUIRE(fuzz::IsDigitsOf(fuzz::CellValue(cells[2], type == 2 ? u"CC#" : u"Note#"), b2, 3));
            if (type == 2) {
                values(u"On.Value", u"Off.Value", ValueText);
            } else {
                values(u"On.Velocity", u"Off.Velocity", ValueText);
            }
            break;
        case 5:
            expected[0] = {u"Port", fuzz::PortText(b1)};
            values(u"On.Msg", u"Off.Msg", fuzz::SysRtText);
            break;
        case 6: values(u"On.Msg", u"Off.Msg", fuzz::SysExText); break;
        // The type is a raw byte, so 7 to 255 all land here and must show as a delay.
        default: values(u"On.Time", u"Off.Time", fuzz::DelayText); break;
    }
    const bool sendsOff = switchType == 2 || switchType == 3;
    FUZZ_REQUIRE(Midi::HasOffValue(switchType) == sendsOff);
    if (!sendsOff) expected[3] = {};
    for (int column = 0; column < 4; ++column) {
        // cells[0] is the message type, so expected[0] belongs to cells[1], and column 1 here is
        // the number cell.
        if (column != 1 || !numberChecked) FUZZ_REQUIRE(fuzz::Shows(cells[column + 1], expected[column]));
    }
}

void CheckOptions(std::int64_t options) {
    using namespace SwitchAction;
    // Bits 3, 4 and 7 belong to none of the three fields. The other five bits are just enough for
    // choices of two, three and four rows, and a write must leave these three as they were.
    constexpr std::int64_t kKept = 0b1001'1000;
    const int rows[] = {SwActionRow(options), PstChangeRow(options), GroupRow(options)};
    FUZZ_REQUIRE(rows[0] >= 0 && rows[0] < 2 && rows[1] >= 0 && rows[1] < 3 && rows[2] >= 0 && rows[2] < 4);
    FUZZ_REQUIRE(IsLinkMode(options) == (rows[1] == 0));
    // Four passes cover the longest menu, and the remainders fold the row into the shorter ones:
    // row 3 writes 1, 0 and 3.
    for (int row = 0; row < 4; ++row) {
        const std::int64_t changed[] = {WithSwAction(options, row % 2), WithPstChange(options, row % 3),
                                        WithGroup(options, row)};
        for (int field = 0; field < 3; ++field) {
            const std::int64_t with = changed[field];
            FUZZ_REQUIRE(with >= 0 && with <= 255 && (with & kKept) == (options & kKept));
            const int read[] = {SwActionRow(with), PstChangeRow(with), GroupRow(with)};
            // The field just written must read back its new row, and the other two the rows they
            // had before.
            for (int other = 0; other < 3; ++other) {
                const int wanted = other != field ? rows[other]
                                   : field == 0   ? row % 2
                                   : field == 1   ? row % 3
                                                  : row;
                FUZZ_REQUIRE(read[other] == wanted);
            }
        }
    }
}

}  // namespace

// A 128-byte switch record, the type of the switch that shows it, the tables' titles and offsets.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    std::array<std::uint8_t, 128> record;
    for (std::uint8_t& byte : record) byte = input.Byte();
    const std::int64_t switchType = input.Byte();
    const fuzz::MidiTables tables(input);

    // An action takes 56 bytes: eight audio bytes from offset 8, then eight messages of five bytes
    // from 16 to 55. The second one therefore starts at 56 and ends at 111, inside the record.
    for (const int base : {0, 56}) {
        const SwitchAction::Loaded action = SwitchAction::Load(record, base);
        FUZZ_REQUIRE(action.type == record[base]);
        // The loaded action has ten rows but the record stores eight, so the last two must come
        // out as zeros.
        for (int i = 0; i < 10; ++i) {
            const auto& audio = action.audio[i];
            const int byte = i < 8 ? record[base + 8 + i] : 0;
            // The top bit is split from the lower seven: 0x85 loads as 5 and 1.
            FUZZ_REQUIRE(audio[0] == (byte & 0x7F) && audio[1] == byte >> 7 && audio[2] == 0);
            if (i < 8) {
                const QString target = SwitchAction::TargetText(audio[0]);
                FUZZ_REQUIRE(target == (audio[0] < 20 ? SwitchAction::TargetNames()[audio[0]]
                                                      : fuzz::Number(audio[0])));
            }
            for (int j = 0; j < 6; ++j) {
                // A stored message has five bytes, so the sixth column must be zero in every row.
                FUZZ_REQUIRE(action.midi[i][j] == (i < 8 && j < 5 ? record[base + 16 + 5 * i + j] : 0));
            }
            if (i < 8) {
                const auto& m = action.midi[i];
                CheckMessage({m[0], m[1], m[2], m[3], m[4]}, switchType);
            }
        }
        CheckOptions(record[base + 1]);
    }
    // Nothing above may have changed the image that the tables were set up with.
    FUZZ_REQUIRE(fuzz::ImageIs(tables.Image()));
    return 0;
}
