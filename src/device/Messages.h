#pragma once

#include <chrono>
#include <cstdint>
#include <span>

#include "device/HidBackend.h"
#include "model/Areas.h"

namespace device {

struct Message {
    // Frames at most 64 bytes of payload: report id 0 before it, zeros after it.
    Message(std::span<const std::uint8_t> payload, std::chrono::milliseconds answerTimeout);

    Report report{};
    std::chrono::milliseconds timeout;
};

Message IdentifyRequest();
Message HoldRequest();
Message ReleaseRequest();
Message ResetRequest();  // never answered: Link::Send it
Message ReadRecordRequest(DeviceArea area, std::int64_t number);
Message ReadNextRequest();
Message WriteRecordRequest(DeviceArea area, std::int64_t number);
Message RecordPacketReport(std::span<const std::uint8_t, kPacketSize> packet);
Message RecallPresetRequest(std::int64_t preset);
// A line of a firmware file, at most 64 bytes with its closing F7, and how far the update has come.
Message FirmwareLineMessage(std::span<const std::uint8_t> line);
Message UpdateProgressReport(int percent);

}  // namespace device
