#pragma once

#include <QStringList>
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>

namespace device {

inline constexpr int kReportSize = 65;
using Report = std::array<std::uint8_t, kReportSize>;

// An open HID device; destroying the handle closes it.
class HidHandle {
public:
    virtual ~HidHandle() = default;

    virtual void Write(const Report& report) = 0;
    virtual void SetNonBlocking() = 0;
    // The number of bytes put into `buffer`: 0 after the time-out, negative on an error.
    virtual int Read(Report& buffer, std::chrono::milliseconds timeout) = 0;
};

// The seam between the editor and the USB bus.
class HidBackend {
public:
    virtual ~HidBackend() = default;

    // The product string of every device with these ids.
    virtual QStringList Enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    // Null when no such device can be opened.
    virtual std::unique_ptr<HidHandle> Open(std::uint16_t vendorId, std::uint16_t productId) = 0;
};

// The caller keeps the backend alive until it installs another. With null, no unit is ever found.
void InstallBackend(HidBackend* backend);
HidBackend* InstalledBackend();

}  // namespace device
