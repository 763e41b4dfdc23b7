#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "support/SimulatedUnit.h"

// The lines that the record exchanges leave in the simulated unit's log.

inline const WireLog kHold = {"open", "F1 0A F7", "read 200"};
inline const WireLog kRelease = {"F1 0B F7", "read 200"};
inline const WireLog kReset = {"F1 7F F7"};
inline const WireLog kClose = {"close"};

// `address` is the area and the record number, as in "01 01 2C".
inline WireLog Reading(const std::string& address, int packets) {
    WireLog log = {"F2 0E " + address + " F7", "read 100"};
    while (--packets > 0) log = log + WireLog{"F2 06 F7", "read 100"};
    return log;
}

inline WireLog Writing(const std::string& address, std::span<const std::uint8_t> bytes) {
    WireLog log = {"F3 0E " + address + " F7", "read 100"};
    for (; !bytes.empty(); bytes = bytes.subspan(64)) log = log + WireLog{Hex(bytes.first(64)), "read 100"};
    return log;
}

// The area and record of an address.
inline std::string Address(int area, int record) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X", area, record >> 8, record & 0xFF);
    return text;
}

inline WireLog Recalling(int preset) {
    return {"open", "F4 0E " + Address(0, preset) + " F7", "read 200", "close"};
}
