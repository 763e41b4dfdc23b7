/*
 * Checks how titles travel between typed text, the 16 bytes in the image and the title tables.
 * Encoding and decoding are tried on a local field. The table tests fill the whole image, put
 * titles at known offsets and read them back, either directly by index or after
 * RebuildTitleTables.
 */
#include "model/Titles.h"

#include <gmock/gmock.h>

#include <cstring>

#include "model/Module1.h"
#include "support/Image.h"

namespace {

using namespace Module1;

// Copies the characters without a terminator and without padding, so the bytes behind them keep
// the fill. The text must fit into the array from that place on.
void Put(std::uint8_t& place, std::string_view text) {
    std::memcpy(&place, text.data(), text.size());
}

// Characters from blank to z are kept and others become a star, one per character even for a
// surrogate pair. Text is padded or cut to 16 bytes.
TEST(Titles, TypedTextIsStoredAndShownByTheRule) {
    const struct {
        const char* name;
        QString typed;
        std::string stored;
        QString shown;
    } cases[] = {
        {"short", "Lead", "Lead            ", "Lead"},
        {"empty", "", "                ", ""},
        {"edges of the range", "\x1F z{a}\x7F", "* z*a**         ", "* z*a**"},
        {"accented", "Café", "Caf*            ", "Caf*"},
        {"low byte in range", "Łx", "*x              ", "*x"},
        {"one star for a surrogate pair", "a🎸b", "a*b             ", "a*b"},
        {"spaces", "  a  b", "  a  b          ", "a  b"},
        {"too long", "0123456789abcdefXYZ", "0123456789abcdef", "0123456789abcdef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes<16> field;
        // A fill that is neither blank nor star shows that the padding is really written.
        field.fill(0xEE);
        EncodeTitle(c.typed, field);
        EXPECT_EQ(std::string(field.begin(), field.end()), c.stored);
        EXPECT_EQ(DecodeTitle(field), c.shown);
    }
}

TEST(Titles, EveryByteFromTheUnitDecodesToItsCharacter) {
    Bytes<16> field;
    field.fill(' ');
    // The length is given because the text contains a zero byte, which would otherwise end it.
    Put(field[0], {"a\0\xE9\xFF~", 5});
    EXPECT_EQ(DecodeTitle(field), QString::fromUtf16(u"a\0\u00E9\u00FF~", 5));
}

TEST(Titles, TableTitlesComeFromTheImageAndAreEmptyOutsideTheTable) {
    FillImage('x');
    // Eight devices share a record at 32 bytes each, with the title 16 bytes in: device 9 is
    // record 1, offset 32 + 16 = 48.
    Put(DataDev[1][48], " Delay          ");
    Put(DataSys[7][240], "Tuner on        ");
    EXPECT_EQ(DevTtlRtn(9), "Delay");
    EXPECT_EQ(SysTtlRtn(63), "Tuner on");
    for (int index : {-1, 16, 255}) EXPECT_EQ(DevTtlRtn(index), "") << index;
    for (int index : {-1, 64, 254}) EXPECT_EQ(SysTtlRtn(index), "") << index;
}

TEST(Titles, TheRebuildTakesEachEntryFromItsRecord) {
    const struct {
        const char* title;
        // Both members are references, so the entry is compared as it stands after the rebuild.
        std::uint8_t& place;
        const QString& entry;
    } cases[] = {
        {"preset 0", DataPst[0][176], TtlPst[0]},    {"preset 800", DataPst[800][176], TtlPst[800]},
        {"song 799", DataSng[799][48], TtlSng[799]}, {"setlist 63", DataSet[63][240], TtlSet[63]},
        {"switch 85", DataSw[85][112], TtlSw[8][5]}, {"switch 9", DataSw[9][112], TtlSw[0][9]},
        {"page 5", DataPgTtl[80], TtlPg[5]},         {"page 15", DataPgTtl[240], TtlPg[15]},
        {"device 11", DataDev[1][112], TtlDev[11]},  {"pedal 63", DataXpdl[7][240], TtlXpdl[63]},
        {"SysEx 63", DataSys[7][240], TtlSys[63]},
    };
    FillImage(' ');
    for (const auto& c : cases) Put(c.place, c.title);
    DataDev[1][98] = 200;
    // A blank record must also replace what its entry held before.
    TtlSng[3] = "stale";

    RebuildTitleTables();

    for (const auto& c : cases) EXPECT_EQ(c.entry, c.title);
    EXPECT_EQ(TtlSng[3], "");
    EXPECT_EQ(DevOffSet[11], 200);
    EXPECT_EQ(DevOffSet[15], ' ');
}

}  // namespace
