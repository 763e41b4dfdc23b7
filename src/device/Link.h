#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "device/HidBackend.h"
#include "device/Messages.h"
#include "model/Areas.h"

namespace device {

// Whether a device with the unit's ids and product string is on the bus.
bool UnitIsListed();

// How long the messages of one write, from the hold to the release, wait for their answers. A unit
// that is busy storing may answer late, so each answer gets a second beyond its time-out until the
// first of the write is lost; after that, each gets only its time-out. The extra second is made of
// reads no longer than the time-out, with `keepAlive` between them, so that the window repaints.
class WriteWait {
public:
    static constexpr std::chrono::milliseconds kGrace{1000};

    explicit WriteWait(std::function<void()> keepAlive) : keepAlive_(std::move(keepAlive)) {}

    bool AnswerLost() const { return lost_; }

private:
    friend class Link;

    std::function<void()> keepAlive_;
    bool lost_ = false;
};

// The open unit, for the length of one exchange. Only one link exists at a time, so a handler that
// runs while an exchange processes events cannot mix its messages into it.
class Link {
public:
    // Null when the unit cannot be opened or another exchange holds it.
    static std::unique_ptr<Link> Open();
    static bool InUse();

    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    ~Link();

    void Send(const Message& message);
    // Sends the message and reads one report: exactly the bytes received, or nothing.
    std::optional<std::vector<std::uint8_t>> Ask(const Message& message);
    // A message of a write, whose answer is not examined: true when one came.
    bool Ask(const Message& message, WriteWait& wait);

    // A read stops at the first missing answer: if it came late, it would be taken for the packet
    // asked for next. `number` goes on the wire as it is.
    std::optional<std::vector<std::uint8_t>> ReadUnit(DeviceArea area, std::int64_t number,
                                                      const std::function<void()>& beforePacket = {});
    // The unit stores whatever follows the request as the unit's bytes, so once the request is out
    // every packet follows, answered or not. True when every answer came.
    [[nodiscard]] bool WriteUnit(DeviceArea area, std::int64_t number, std::span<const std::uint8_t> bytes,
                                 WriteWait& wait);

private:
    explicit Link(std::unique_ptr<HidHandle> handle);

    std::optional<std::vector<std::uint8_t>> Answer(std::chrono::milliseconds timeout);

    std::unique_ptr<HidHandle> handle_;
};

}  // namespace device
