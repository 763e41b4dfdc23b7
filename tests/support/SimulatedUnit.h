#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/HidBackend.h"
#include "model/Areas.h"
#include "support/Image.h"

// What went over the link, a line for each step: "enumerate", "open", "close", an output report as
// its payload in hexadecimal without the zeros that fill it up ("F1 0A F7"), a read as "read 200".
using WireLog = std::vector<std::string>;

inline WireLog operator+(WireLog first, const WireLog& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string Hex(std::span<const std::uint8_t> payload);
ByteVector FromHex(const char* text);

// Plays a Korvane's side of the USB link, and is the installed backend while it lives.
// Reports are counted from 0 since the last ClearLog(). Like the unit, it keeps its state (held, a
// read or write under way) when the link closes; a closed link's unread answers are gone.
//
// Time passes only while a read waits: really with `latency` set, else on the unit's own clock, so
// that a late answer costs a test nothing.
class SimulatedUnit final : public device::HidBackend {
public:
    SimulatedUnit();
    ~SimulatedUnit() override;

    QStringList Enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<device::HidHandle> Open(std::uint16_t vendorId, std::uint16_t productId) override;

    // One transfer unit of the unit's own memory, which starts as noise.
    ByteVector& Memory(DeviceArea area, int unit);
    void ClearLog();

    QString productString = "Korvane Controller";
    ByteVector serial = {'P', 1, 23, 45};
    std::uint8_t firmwareMajor = 1;
    std::uint8_t firmwareMinor = 5;
    bool updateMode = false;

    bool attached = true;
    bool openable = true;                        // false: listed, but without access rights
    std::optional<std::size_t> silentFrom;       // this report and all later ones are ignored
    std::optional<std::size_t> unpluggedAt;      // detaches just before this report
    std::map<std::size_t, ByteVector> answerTo;  // replaces the answer to a report; empty loses it
    // The answer to a report comes this much later. A read that times out before it returns
    // nothing, and the answer waits for the next read.
    std::map<std::size_t, std::chrono::microseconds> lateBy;
    std::function<void()> onReport;  // runs after each report was taken
    // When set, reads really wait: each answer comes this long after its report.
    std::optional<std::chrono::microseconds> latency;
    bool keepsLog = true;                           // false: `log` stays empty
    std::function<void(const std::string&)> onLog;  // sees each line of the log as it is written

    WireLog log;
    std::vector<device::Report> received;
    std::vector<ByteVector> answered;
    // When each report came, on the wall clock since the unit was made, and how long each read waited.
    std::vector<std::chrono::microseconds> receivedAt;
    std::vector<std::chrono::microseconds> readWaited;

    bool held = false;
    int resets = 0;
    std::optional<int> recalledPreset;
    std::vector<ByteVector> firmwareLines;
    std::vector<int> firmwareProgress;

private:
    class Handle;

    // The unit being read or written, and how far that has come.
    struct Cursor {
        ByteVector* unit = nullptr;
        std::size_t offset = 0;

        bool Active() const { return unit && offset < unit->size(); }
        std::span<std::uint8_t> NextPacket();
    };

    void Log(std::string line);
    std::chrono::microseconds WallClock() const;
    std::chrono::microseconds Now() const;
    void WaitUntil(std::chrono::microseconds time);

    ByteVector Receive(const device::Report& report);
    ByteVector AnswerInNormalMode(std::span<const std::uint8_t> payload);
    ByteVector AnswerInUpdateMode(std::span<const std::uint8_t> payload);
    ByteVector IdentifyAnswer() const;
    Cursor Locate(std::span<const std::uint8_t> request);

    std::vector<std::vector<ByteVector>> memory_;
    Cursor reading_;
    Cursor writing_;
    std::chrono::steady_clock::time_point created_ = std::chrono::steady_clock::now();
    std::chrono::microseconds ownClock_{};
};
