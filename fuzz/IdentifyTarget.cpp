// The judge of the unit's answer to the identify request: any bytes, of any length, give one of the
// three states, with a serial and a version only where the state has them, and nothing after an
// answer's closing F7 counts.
#include "Fuzz.h"
#include "device/Identify.h"

namespace {

using Answer = std::span<const std::uint8_t>;

bool HasForm(Answer answer, std::uint8_t mode, std::size_t end) {
    return answer.size() > end && answer[0] == 0xF0 && answer[1] == 0x0E && answer[2] == mode && answer[end] == 0xF7;
}

QString SerialOf(Answer answer) {
    QString serial(QChar(char16_t{answer[3]}));
    for (int part = 4; part <= 6; ++part) serial += QString::number(answer[part]).rightJustified(2, '0');
    return serial;
}

void RequireSame(const device::Identity& a, const device::Identity& b) {
    FUZZ_REQUIRE(a.state == b.state && a.incompatibleFirmware == b.incompatibleFirmware);
    FUZZ_REQUIRE(a.serial == b.serial && a.version == b.version);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Answer answer(data, size);
    const device::Identity identity = device::JudgeIdentifyAnswer(answer);

    if (HasForm(answer, 0x00, 7)) {
        FUZZ_REQUIRE(identity.state == Module1::kUpdateMode);
        FUZZ_REQUIRE(identity.serial == SerialOf(answer) && identity.version.isEmpty());
        FUZZ_REQUIRE(!identity.incompatibleFirmware);
        RequireSame(identity, device::JudgeIdentifyAnswer(answer.first(8)));
    } else if (HasForm(answer, 0x01, 12)) {
        const bool accepted = answer[7] == 1 && answer[8] <= 9;
        FUZZ_REQUIRE(identity.incompatibleFirmware == !accepted);
        if (accepted) {
            FUZZ_REQUIRE(identity.state == Module1::kConnected && identity.serial == SerialOf(answer));
            FUZZ_REQUIRE(identity.version == QString("1.0%1").arg(answer[8]));
        } else {
            FUZZ_REQUIRE(identity.state == Module1::kNoUnit);
            FUZZ_REQUIRE(identity.serial.isEmpty() && identity.version.isEmpty());
        }
        RequireSame(identity, device::JudgeIdentifyAnswer(answer.first(13)));
    } else {
        FUZZ_REQUIRE(identity.state == Module1::kNoUnit && !identity.incompatibleFirmware);
        FUZZ_REQUIRE(identity.serial.isEmpty() && identity.version.isEmpty());
    }
    return 0;
}
