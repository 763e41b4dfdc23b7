#include "device/Messages.h"

#include <algorithm>
#include <stdexcept>

namespace device {
namespace {

using namespace std::chrono_literals;

enum Lead : std::uint8_t { kControl = 0xF1, kRead = 0xF2, kWrite = 0xF3, kRecall = 0xF4 };
constexpr std::uint8_t kByNumber = 0x0E;
constexpr std::uint8_t kEnd = 0xF7;

Message Command(Lead lead, std::uint8_t code, std::chrono::milliseconds timeout) {
    const std::uint8_t payload[] = {lead, code, kEnd};
    return {payload, timeout};
}

Message Addressed(Lead lead, DeviceArea area, std::int64_t number, std::chrono::milliseconds timeout) {
    const auto high = static_cast<std::uint8_t>(number >> 8);
    const auto low = static_cast<std::uint8_t>(number);
    const std::uint8_t payload[] = {lead, kByNumber, static_cast<std::uint8_t>(area), high, low, kEnd};
    return {payload, timeout};
}

}  // namespace

Message::Message(std::span<const std::uint8_t> payload, std::chrono::milliseconds answerTimeout)
    : timeout(answerTimeout) {
    if (payload.size() >= report.size()) throw std::length_error("the payload does not fit a report");
    std::ranges::copy(payload, report.begin() + 1);
}

Message IdentifyRequest() {
    return Command(kControl, 0x00, 100ms);
}

Message HoldRequest() {
    return Command(kControl, 0x0A, 200ms);
}

Message ReleaseRequest() {
    return Command(kControl, 0x0B, 200ms);
}

Message ResetRequest() {
    return Command(kControl, 0x7F, 0ms);
}

Message ReadRecordRequest(DeviceArea area, std::int64_t number) {
    return Addressed(kRead, area, number, 100ms);
}

Message ReadNextRequest() {
    return Command(kRead, 0x06, 100ms);
}

Message WriteRecordRequest(DeviceArea area, std::int64_t number) {
    return Addressed(kWrite, area, number, 100ms);
}

Message RecordPacketReport(std::span<const std::uint8_t, kPacketSize> packet) {
    return {packet, 100ms};
}

Message RecallPresetRequest(std::int64_t preset) {
    return Addressed(kRecall, DeviceArea::Presets, preset, 200ms);
}

Message FirmwareLineMessage(std::span<const std::uint8_t> line) {
    return {line, 100ms};
}

Message UpdateProgressReport(int percent) {
    const std::uint8_t payload[] = {kControl, 0x0F, static_cast<std::uint8_t>(percent), kEnd};
    return {payload, 100ms};
}

}  // namespace device
