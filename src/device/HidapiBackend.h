#pragma once

#include "device/HidBackend.h"

namespace device {

class HidapiBackend final : public HidBackend {
public:
    HidapiBackend() = default;
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;
    ~HidapiBackend() override;

    QStringList Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidHandle> Open(std::uint16_t vendorId, std::uint16_t productId) override;
};

}  // namespace device
