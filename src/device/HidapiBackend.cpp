#include "device/HidapiBackend.h"

#include <hidapi.h>

namespace device {
namespace {

class HidapiHandle final : public HidHandle {
public:
    explicit HidapiHandle(hid_device* device) : device_(device, hid_close) {}

    // A failed write shows as the answer that does not come.
    void Write(const Report& report) override { hid_write(device_.get(), report.data(), report.size()); }

    void SetNonBlocking() override { hid_set_nonblocking(device_.get(), 1); }

    int Read(Report& buffer, std::chrono::milliseconds timeout) override {
        return hid_read_timeout(device_.get(), buffer.data(), buffer.size(),
                                static_cast<int>(timeout.count()));
    }

private:
    std::unique_ptr<hid_device, void (*)(hid_device*)> device_;
};

}  // namespace

// hidapi initialises itself on first use.
HidapiBackend::~HidapiBackend() {
    hid_exit();
}

QStringList HidapiBackend::Enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    QStringList products;
    hid_device_info* const list = hid_enumerate(vendorId, productId);
    for (const hid_device_info* entry = list; entry; entry = entry->next) {
        products << (entry->product_string ? QString::fromWCharArray(entry->product_string) : QString());
    }
    hid_free_enumeration(list);
    return products;
}

std::unique_ptr<HidHandle> HidapiBackend::Open(std::uint16_t vendorId, std::uint16_t productId) {
    hid_device* const device = hid_open(vendorId, productId, nullptr);
    return device ? std::make_unique<HidapiHandle>(device) : nullptr;
}

}  // namespace device
