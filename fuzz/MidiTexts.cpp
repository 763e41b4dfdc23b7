/*
 * Works out the text that each code of a MIDI message should show, and checks the value lists on
 * the way. A MidiTables is made first: it writes the input's bytes into the device and SysEx
 * records, rebuilds the title tables and drops the lists read from the former image. The text
 * functions then take their lists on demand, keep them in static storage, and choose a row where
 * the code has one or a fallback where it has none. A list that breaks a requirement ends the run,
 * so a text that is returned has passed its checks.
 */
#include "MidiTexts.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/Areas.h"
#include "model/MidiVocabulary.h"
#include "model/Module1.h"
#include "model/Titles.h"

namespace fuzz {
namespace {

constexpr int kCodes = 256;  // every code comes from one byte

bool IsCode(std::int64_t code) {
    return code >= 0 && code < kCodes;
}

// A list that reads nothing but its rows' codes, taken and checked the first time it is needed.
template <typename Take>
const QStringList& Once(Take take) {
    // Each lambda has a type of its own, so each caller gets its own instance of this template and
    // its own `rows`. Two plain functions of the same signature passed here would share the list
    // of whichever came first.
    static const QStringList rows = take();
    return rows;
}

const QStringList& Types() {
    return Once([] {
        QStringList rows = Midi::MidiMessageType();
        FUZZ_REQUIRE(rows ==
                     QStringList({"None", "PC", "CC", "Note On", "Note Off", "SysRT", "SysEx", "Delay"}));
        return rows;
    });
}

const QStringList& Ports() {
    return Once([] {
        QStringList rows = Midi::MidiPort();
        FUZZ_REQUIRE(rows == QStringList({"MIDI OUT", "USB"}));
        return rows;
    });
}

const QStringList& SysRtMessages() {
    return Once([] {
        QStringList rows = Midi::SysRtMessage();
        FUZZ_REQUIRE(rows == QStringList({"None", "Start", "Continue", "Stop"}));
        return rows;
    });
}

const QStringList& DelayTimes() {
    return Once([] {
        QStringList rows = Midi::MidiDelayTime();
        FUZZ_REQUIRE(rows.size() == 100);
        return rows;
    });
}

const QStringList& DataValues() {
    return Once([] { return Midi::MidiDataValue(); });
}

// The lists that read the image, taken at most once while the tables' bytes stay the same.
struct ImageLists {
    std::optional<QStringList> devices;
    std::optional<QStringList> sysEx;
    std::array<std::optional<QStringList>, kCodes> programs;
};

// One set for the whole run, shared by the functions that fill it and by the MidiTables
// constructor, which empties it. Code that changes the image in any other way must reset the lists
// too, or old rows are served.
ImageLists& Lists() {
    static ImageLists lists;
    return lists;
}

const QStringList& Devices() {
    std::optional<QStringList>& rows = Lists().devices;
    if (!rows) {
        rows = Midi::MidiDeviceIndex();
        FUZZ_REQUIRE(rows->size() == 16);
    }
    return *rows;
}

const QStringList& SysExRows() {
    std::optional<QStringList>& rows = Lists().sysEx;
    if (!rows) {
        rows = Midi::SysExRef();
        FUZZ_REQUIRE(rows->size() == 65 && rows->at(0) == "None");
    }
    return *rows;
}

QStringList TakePrograms(std::int64_t device) {
    QStringList rows = Midi::PcNumber(device);
    FUZZ_REQUIRE(rows.size() == 132);
    return rows;
}

const QStringList& Programs(std::int64_t device) {
    if (!IsCode(device)) {
        // A device outside 0 to 255 has no slot, so its list is taken anew each time. The
        // reference returned holds these rows only until the next call with such a device.
        static QStringList outside;
        outside = TakePrograms(device);
        return outside;
    }
    std::optional<QStringList>& rows = Lists().programs[device];
    if (!rows) rows = TakePrograms(device);
    return *rows;
}

// A table of the texts of every code, made once.
template <typename Make>
std::array<QString, kCodes> TextsOfCodes(Make make) {
    std::array<QString, kCodes> texts;
    for (int code = 0; code < kCodes; ++code) texts[code] = make(code);
    return texts;
}

}  // namespace

// The static state here carries over from one input to the next: the titles blanked once, the
// bytes last used and the snapshot taken after them.
MidiTables::MidiTables(Input& input) {
    // Every other title is blank, so that the rebuilt tables hold only the titles set here.
    static const bool blanked = [] {
        for (const AreaLayout& layout : kAreas) {
            if (layout.area == DeviceArea::Global || layout.area == DeviceArea::Service) continue;
            const std::int64_t titles =
                layout.area == DeviceArea::PageTitles ? std::ssize(Module1::TtlPg) : layout.records;
            for (std::int64_t title = 0; title < titles; ++title)
                std::ranges::fill(TitleOf(layout.area, title), ' ');
        }
        return true;
    }();
    (void)blanked;

    // The tables' bytes. Where they are those of the last input, so are the image, which that input
    // left as it was or it would have stopped, and the tables rebuilt from it.
    std::array<std::uint8_t, 16 + kTitleSize> bytes;
    // An input shorter than this is filled up with zeros, because Byte gives 0 past the end.
    for (std::uint8_t& byte : bytes) byte = input.Byte();
    static std::optional<std::array<std::uint8_t, 16 + kTitleSize>> last;
    static std::vector<std::uint8_t> image;
    // Set before the early return, so that an input with the same bytes gets the kept snapshot.
    image_ = image;
    // Before the first input `last` holds nothing, which equals no array, so even bytes that are
    // all zero go through the set-up once.
    if (bytes == last) return;
    last = bytes;

    const auto title = std::span(bytes).subspan<16>();
    for (int device = 0; device < 16; ++device) {
        const auto record = RecordBytes(DeviceArea::Devices, device);
        record[2] = bytes[device];
        // Device 3 begins with title[3], and the index wraps at the end of the title, so the
        // record ends with title[2].
        for (int i = 0; i < kTitleSize; ++i) record[16 + i] = title[(i + device) % kTitleSize];
    }
    for (int sysEx = 0; sysEx < 64; ++sysEx) {
        const auto record = RecordBytes(DeviceArea::SysEx, sysEx);
        for (int i = 0; i < kTitleSize; ++i) record[16 + i] = title[(i + sysEx) % kTitleSize];
    }
    RebuildTitleTables();
    // These rows were read from the image before the writes above. Every program slot is emptied,
    // since the PC# offsets may have changed.
    ImageLists& lists = Lists();
    lists.devices.reset();
    lists.sysEx.reset();
    for (std::optional<QStringList>& rows : lists.programs) rows.reset();

    // Only the areas written here are taken again, for the same reason.
    if (image.empty()) {
        TakeImage(image);
    } else {
        RetakeArea(DeviceArea::Devices, image);
        RetakeArea(DeviceArea::SysEx, image);
    }
    // The first TakeImage gives the vector its storage, so the span set further up, then empty,
    // has to be set again.
    image_ = image;
}

bool Shows(QStringView cell, const Field& field) {
    return field.caption.isEmpty() ? cell.isEmpty() : IsCell(cell, field.caption, field.value);
}

QString Number(std::int64_t code) {
    static const auto numbers = TextsOfCodes([](int n) { return QString::number(n); });
    return IsCode(code) ? numbers[code] : QString::number(code);
}

QString TypeText(std::int64_t type) {
    const QStringList& rows = Types();
    // The codes come from bytes and are not negative, so only the upper bound is checked: 7 is the
    // last row, and 8 shows as "8".
    return type < 8 ? rows[type] : Number(type);
}

QString DeviceText(std::int64_t device) {
    const QStringList& rows = Devices();
    if (device >= 16) return Number(device);
    const auto title = RecordBytes(DeviceArea::Devices, device).subspan(16, kTitleSize);
    // Compares the list's row with the record's own bytes, so a row that came from another record
    // or kept its outer blanks stops the run.
    FUZZ_REQUIRE(rows[device] == TrimmedTitle(title));
    return rows[device];
}

QString PcText(std::int64_t program, std::int64_t device) {
    static const QString same = "Same";
    const QStringList& rows = Programs(device);
    // Whatever the offset byte holds, if it is not 0 it moves the number by just one. Devices from
    // 16 up count as having no offset.
    const bool offset = device < 16 && RecordBytes(DeviceArea::Devices, device)[2] != 0;
    // Program 0 must read "000" without the offset and "001" with it; program 127 then reads
    // "128". Rows 128 to 131 are returned as the list has them, and higher codes give "Same".
    if (program < 128) FUZZ_REQUIRE(IsDigitsOf(rows[program], program + (offset ? 1 : 0), 3));
    return program <= 131 ? rows[program] : same;
}

QString PortText(std::int64_t port) {
    const QStringList& rows = Ports();
    return port < 2 ? rows[port] : Number(port);
}

QString SysRtText(std::int64_t message) {
    const QStringList& rows = SysRtMessages();
    return message < 4 ? rows[message] : Number(message);
}

QString SysExText(std::int64_t reference) {
    const QStringList& rows = SysExRows();
    if (reference > 64) return Number(reference);
    // Row 0 is "None", so reference 1 is SysEx title 0 and reference 64 is title 63.
    if (reference > 0) FUZZ_REQUIRE(rows[reference] == Module1::SysTtlRtn(reference - 1));
    return rows[reference];
}

QString DelayText(std::int64_t delay) {
    static const auto texts =
        TextsOfCodes([](int n) { return QString::number(n).rightJustified(2, '0') + "ms"; });
    const QStringList& rows = DelayTimes();
    // The padding only fills up to two digits: 5 gives "05ms" and 100 gives "100ms". Codes from
    // 100 up have no row to be checked against.
    const QString text = IsCode(delay) ? texts[delay] : QString::number(delay).rightJustified(2, '0') + "ms";
    if (delay < 100) FUZZ_REQUIRE(rows[delay] == text);
    return text;
}

const QString& DataValue(std::int64_t value) {
    return DataValues()[value];
}

bool IsDigitsOf(QStringView text, std::int64_t number, int digits) {
    const bool digitsOnly = std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; });
    // With 3 digits, 7 must be "007": "7" is too short and "0007" has a zero too many, while
    // "1000" is right for 1000. An empty text passes the digit test but fails on its length.
    return digitsOnly && text.size() >= digits && (text.size() == digits || text[0] != '0') &&
           text.toLongLong() == number;
}

}  // namespace fuzz
