#include "device/Identify.h"

#include "model/Titles.h"

namespace device {
namespace {

using IdentifyAnswer = std::span<const std::uint8_t>;

bool HasForm(IdentifyAnswer answer, std::uint8_t mode, std::size_t end) {
    return answer.size() > end && answer[0] == 0xF0 && answer[1] == 0x0E && answer[2] == mode &&
           answer[end] == 0xF7;
}

QString Serial(IdentifyAnswer answer) {
    QString serial(QChar(char16_t{answer[3]}));
    for (const std::uint8_t part : answer.subspan(4, 3)) serial = Numbered(serial, part, 2);
    return serial;
}

}  // namespace

Identity JudgeIdentifyAnswer(IdentifyAnswer answer) {
    Identity identity;
    if (HasForm(answer, 0x00, 7)) {
        identity.state = Module1::kUpdateMode;
        identity.serial = Serial(answer);
    } else if (HasForm(answer, 0x01, 12)) {
        const int major = answer[7];
        const int minor = answer[8];
        identity.incompatibleFirmware = major != 1 || minor > 9;
        if (!identity.incompatibleFirmware) {
            identity.state = Module1::kConnected;
            identity.serial = Serial(answer);
            identity.version = VersionText(major, minor);
        }
    }
    return identity;
}

}  // namespace device
