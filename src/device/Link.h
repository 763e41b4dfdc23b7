#pragma once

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

    // The two unit operations stop at the first missing answer: if it came late, it would be taken
    // for the answer to the next message. `number` goes on the wire as it is.
    std::optional<std::vector<std::uint8_t>> ReadUnit(DeviceArea area, std::int64_t number,
                                                      const std::function<void()>& beforePacket = {});
    [[nodiscard]] bool WriteUnit(DeviceArea area, std::int64_t number, std::span<const std::uint8_t> bytes);

private:
    explicit Link(std::unique_ptr<HidHandle> handle);

    std::unique_ptr<HidHandle> handle_;
};

}  // namespace device
