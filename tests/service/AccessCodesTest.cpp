#include <gmock/gmock.h>

#include "service/AccessCodes.h"
#include "support/Image.h"
#include "service/CodeSettings.h"

namespace {

using service::Access;
using service::CheckAccessCode;
using service::MatchesHash;

TEST(AccessCodeHash, MatchesOnlyTheWholeCodeUnderASaltedHash) {
    const struct {
        const char* name;
        QByteArray typed;
        QByteArray stored;
        bool matches;
    } cases[] = {
        {"sha-512", "12345678", CodeSettings::kAdminHash, true},
        {"one digit off", "12345679", CodeSettings::kAdminHash, false},
        {"a digit short", "1234567", CodeSettings::kAdminHash, false},
        {"a blank more", "12345678 ", CodeSettings::kAdminHash, false},
        {"a blank in the code", "2468 ",
         "$6$trailing$qnz6mHfKh5k2Ar.EakQk.yCj6UN4gsN1rTsKwquhIlO2sU1h5999wke7wNWZPgxHZQFlpBh8qaoC.ivdoQk56/", true},
        {"that code untrimmed only", "2468",
         "$6$trailing$qnz6mHfKh5k2Ar.EakQk.yCj6UN4gsN1rTsKwquhIlO2sU1h5999wke7wNWZPgxHZQFlpBh8qaoC.ivdoQk56/", false},
        {"yescrypt", "12345678", "$y$j9T$UCTm10/cFy.IiBsHPK/.51$.6UGKASgs7EcMs.lVVCrvIjOPxWt/9jR.H5yMALTyj2", true},
        {"sha-256", "12345678", "$5$s5$hmWECn.aQa2RH3h/vECSDxqsd.RjWjinFBq35c5vzQ5", true},
        {"gost-yescrypt", "12345678",
         "$gy$j9T$fxaQq3aPZp0RZB5RhALMgFL9WZ5RZBL9k2XAnEHBqQ1$beKgMaQLBQEK05Py5eu/mIHNpqN3AmqnSZ8lrDb6vV2",
         true},
        {"scrypt", "12345678",
         "$7$CU..../....fxaQq3aPZp0RZB5RhALMgFL9WZ5RZBL9k2XAnEHBqQ1$0q.BtamSjII1PxCiC8fj.LwC00N6TZcLuw13P9dKtt5",
         true},
        {"bcrypt", "12345678", "$2b$05$Y07wbkDsXQzyXVLyJVLfZ.h3Iu8SRB7XEEBVLcKxWFy6RAh3SLyAW", true},
        {"bcrypt, $2y$", "12345678", "$2y$05$Y07wbkDsXQzyXVLyJVLfZ.h3Iu8SRB7XEEBVLcKxWFy6RAh3SLyAW", true},
        {"bcrypt, $2a$", "12345678", "$2a$05$Y07wbkDsXQzyXVLyJVLfZ.h3Iu8SRB7XEEBVLcKxWFy6RAh3SLyAW", true},
        // Each of these is a true hash of 12345678, of a kind too weak to take.
        {"bcrypt, the broken $2x$", "12345678", "$2x$05$Y07wbkDsXQzyXVLyJVLfZ.h3Iu8SRB7XEEBVLcKxWFy6RAh3SLyAW",
         false},
        {"md5-crypt", "12345678", "$1$fxaQq3aP$K3TlfwyJG7v6DtNNWDf7V/", false},
        {"sun md5", "12345678", "$md5,rounds=60271$mNLMiJK9$$6xYgEZb4gSykcfkPECW4A1", false},
        {"sha-1 crypt", "12345678",
         "$sha1$233621$ZtKMZFL9hErQg3qQWp0RZFLSkomQn6HAqI1B$wknuD6U3pxpwg2JETj45l03Ufbxo", false},
        {"NT", "12345678", "$3$$259745cb123a52aa2e693aaacca2db52", false},
        {"bsdi", "12345678", "_J9..fxaQcISWrJbTAOM", false},
        {"UTF-8", "Gr\xC3\xBC\xC3\x9F" "e",
         "$6$utf8$HqeSJ0GlxFXt2UlP5tX9h./kL.xFeCdWCmxkQAzkNtghJoo6uZVod5gcFix5KdvQjvy/o8mjcMLav7gbjNwdz/", true},
        {"a NUL ends nothing early", QByteArray("12345678\0" "9", 10), CodeSettings::kAdminHash, false},
        {"DES, two-character salt", "12345678", "ab1iBa.N.U2C6", false},
        {"empty salt", "1234",
         "$6$$9gHD3IKAdgRfbqpvcQKBuR7Z2sV.9sRSsxWTw/s7NlyE4BSbUBEi0RfvVb0FK1jmtgIrMLkO.T5WM4xIZGcqU1", false},
        {"the code in the clear", "12345678", "12345678", false},
        {"the hash typed", CodeSettings::kAdminHash, CodeSettings::kAdminHash, false},
        {"a cut hash", "12345678", QByteArray(CodeSettings::kAdminHash).chopped(1), false},
        {"only the salt", "12345678", "$6$k0rVaNeSaLt12345$", false},
        {"empty setting, empty code", "", "", false},
        {"a failure token", "", "*0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MatchesHash(c.typed, c.stored), c.matches) << c.name;
    }
}

class AccessCodeSettings : public testing::Test {
protected:
    CodeSettings settings;
};

TEST_F(AccessCodeSettings, AdminCodeIsTriedFirst) {
    settings.Set("AdminCode", CodeSettings::kServiceHash);
    settings.Set("ServiceCode", CodeSettings::kServiceHash);
    EXPECT_EQ(CheckAccessCode("2468"), Access::Admin);

    settings.SetBoth();
    EXPECT_EQ(CheckAccessCode("12345678"), Access::Admin);
    EXPECT_EQ(CheckAccessCode("2468"), Access::Service);
    EXPECT_EQ(CheckAccessCode(""), Access::None);
}

TEST_F(AccessCodeSettings, WithoutSettingsNobodyGetsIn) {
    for (const char* typed : {"", "12345678", "2468", "0000", "00000000"}) {
        EXPECT_EQ(CheckAccessCode(typed), Access::None) << typed;
    }
}

TEST_F(AccessCodeSettings, ReadsTheFileAsTheReadmeSaysToWriteIt) {
    settings.WriteFile(QByteArray("[General]\nAdminCode=") + CodeSettings::kAdminHash + "\nServiceCode=" +
                       CodeSettings::kServiceHash + "\n");
    EXPECT_EQ(CheckAccessCode("12345678"), Access::Admin);
    EXPECT_EQ(CheckAccessCode("2468"), Access::Service);
}

}  // namespace
