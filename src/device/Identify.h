#pragma once

#include <QString>
#include <cstdint>
#include <span>

#include "model/Module1.h"

namespace device {

struct Identity {
    Module1::ConnectState state = Module1::kNoUnit;
    bool incompatibleFirmware = false;
    QString serial;   // "P012345"; empty without a usable unit
    QString version;  // "1.05"; only in normal mode
};

Identity JudgeIdentifyAnswer(std::span<const std::uint8_t> answer);

}  // namespace device
