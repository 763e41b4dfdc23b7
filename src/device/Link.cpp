#include "device/Link.h"

#include <stdexcept>

namespace device {
namespace {

constexpr std::uint16_t kVendorId = 0x04D8;
constexpr std::uint16_t kProductId = 0xE67F;

bool linkExists = false;

}  // namespace

bool UnitIsListed() {
    HidBackend* const backend = InstalledBackend();
    return backend &&
           backend->Enumerate(kVendorId, kProductId).contains("Korvane Controller", Qt::CaseInsensitive);
}

std::unique_ptr<Link> Link::Open() {
    HidBackend* const backend = InstalledBackend();
    if (!backend || InUse()) return nullptr;
    std::unique_ptr<HidHandle> handle = backend->Open(kVendorId, kProductId);
    return std::unique_ptr<Link>(handle ? new Link(std::move(handle)) : nullptr);
}

bool Link::InUse() {
    return linkExists;
}

Link::Link(std::unique_ptr<HidHandle> handle) : handle_(std::move(handle)) {
    linkExists = true;
}

Link::~Link() {
    linkExists = false;
}

void Link::Send(const Message& message) {
    handle_->Write(message.report);
}

std::optional<std::vector<std::uint8_t>> Link::Ask(const Message& message) {
    Send(message);
    return Answer(message.timeout);
}

bool Link::Ask(const Message& message, WriteWait& wait) {
    Send(message);
    bool answered = Answer(message.timeout).has_value();
    if (!wait.lost_ && message.timeout.count() > 0) {
        for (auto waited = message.timeout; !answered && waited <= WriteWait::kGrace;
             waited += message.timeout) {
            if (wait.keepAlive_) wait.keepAlive_();
            answered = Answer(message.timeout).has_value();
        }
    }
    if (!answered) wait.lost_ = true;
    return answered;
}

std::optional<std::vector<std::uint8_t>> Link::Answer(std::chrono::milliseconds timeout) {
    handle_->SetNonBlocking();
    Report buffer{};
    const int received = handle_->Read(buffer, timeout);
    if (received <= 0) return std::nullopt;
    return std::vector(buffer.begin(), buffer.begin() + received);
}

std::optional<std::vector<std::uint8_t>> Link::ReadUnit(DeviceArea area, std::int64_t number,
                                                        const std::function<void()>& beforePacket) {
    std::vector<std::uint8_t> bytes;
    for (int packet = 0; packet < LayoutOf(area).PacketsPerUnit(); ++packet) {
        if (beforePacket) beforePacket();
        const auto answer = Ask(packet == 0 ? ReadRecordRequest(area, number) : ReadNextRequest());
        if (!answer || answer->size() < kPacketSize) return std::nullopt;
        bytes.insert(bytes.end(), answer->begin(), answer->begin() + kPacketSize);
    }
    return bytes;
}

bool Link::WriteUnit(DeviceArea area, std::int64_t number, std::span<const std::uint8_t> bytes,
                     WriteWait& wait) {
    if (std::ssize(bytes) != LayoutOf(area).UnitSize()) throw std::length_error("not one transfer unit");
    bool answered = Ask(WriteRecordRequest(area, number), wait);
    for (; !bytes.empty(); bytes = bytes.subspan(kPacketSize)) {
        answered = Ask(RecordPacketReport(bytes.first<kPacketSize>()), wait) && answered;
    }
    return answered;
}

}  // namespace device
