/*
 * Runs the real hidapi backend against a simulated unit by defining the library's functions here.
 * Opening goes through a shared pointer to the unit, which the test must set first; writes and
 * reads then go through the handle kept in the opened device.
 */
#include "device/HidapiBackend.h"

#include <gmock/gmock.h>
#include <hidapi.h>

#include "device/Link.h"
#include "support/SimulatedUnit.h"

// These stand in for the shared library's functions, so that the real backend runs with no hardware.
struct hid_device_ {
    // The library's header leaves this struct incomplete, so it can be defined here to own the
    // simulated handle; deleting it in hid_close releases that handle.
    std::unique_ptr<device::HidHandle> handle;
};

namespace {
SimulatedUnit* bus = nullptr;
}

hid_device_info* hid_enumerate(unsigned short, unsigned short) {
    static wchar_t product[] = L"Korvane Controller";
    // Value initialization leaves the first product string null, so the backend has to pass over
    // such an entry to find the second, whose null next ends the list.
    auto* const list = new hid_device_info[2]{};  // the first entry has no product string
    list[0].next = &list[1];
    list[1].product_string = product;
    return list;
}

void hid_free_enumeration(hid_device_info* list) {
    delete[] list;
}

hid_device* hid_open(unsigned short vendorId, unsigned short productId, const wchar_t* serial) {
    // A serial number opens nothing, so the test passes only if the backend opens by vendor and
    // product alone.
    auto handle = serial ? nullptr : bus->Open(vendorId, productId);
    return handle ? new hid_device{std::move(handle)} : nullptr;
}

void hid_close(hid_device* opened) {
    delete opened;
}

int hid_set_nonblocking(hid_device* opened, int nonBlocking) {
    if (nonBlocking) opened->handle->SetNonBlocking();
    return 0;
}

int hid_write(hid_device* opened, const unsigned char* data, size_t length) {
    device::Report report;
    EXPECT_EQ(length, report.size());
    std::copy_n(data, report.size(), report.begin());
    opened->handle->Write(report);
    return static_cast<int>(length);
}

int hid_read_timeout(hid_device* opened, unsigned char* data, size_t length, int milliseconds) {
    device::Report report;
    EXPECT_EQ(length, report.size());
    const int received = opened->handle->Read(report, std::chrono::milliseconds(milliseconds));
    std::ranges::copy(report, data);
    return received;
}

namespace {

TEST(HidapiBackend, CarriesAnExchangeAndClosesTheDevice) {
    SimulatedUnit unit;
    bus = &unit;
    device::HidapiBackend backend;
    device::InstallBackend(&backend);

    EXPECT_TRUE(device::UnitIsListed());
    // 799 is 0x031F, hence 03 1F in the log. The temporary link ends with this statement, which
    // gives the "close".
    EXPECT_EQ(device::Link::Open()->ReadUnit(DeviceArea::Songs, 799), unit.Memory(DeviceArea::Songs, 799));
    EXPECT_THAT(unit.log, testing::ElementsAre("open", "F2 0E 01 03 1F F7", "read 100", "close"));

    unit.attached = false;
    EXPECT_FALSE(device::Link::Open());
}

}  // namespace
