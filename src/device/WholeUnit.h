#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "device/Link.h"

// The long runs of the transfer page, each inside one link: the whole unit read, transfer units
// written, a firmware sent line by line.
namespace device {

struct UnitPlace {
    DeviceArea area;
    std::int64_t unit;  // as on the wire

    friend bool operator==(const UnitPlace&, const UnitPlace&) = default;
};

// Every transfer unit of the ten areas, in the order of the wire and of the data file.
std::vector<UnitPlace> WholeUnitPlan();

// What a run asks of its caller.
struct RunHooks {
    // Asked before each transfer unit or line: false when the window is closing.
    std::function<bool()> goOn;
    // Runs before each packet of a read and each transfer unit or line of a write.
    std::function<void()> keepAlive;
    // After each transfer unit or line that went through, with the number done.
    std::function<void(std::int64_t done)> progress;
};

// How a run ended: whole, closed (the window is closing), or at the first missing answer.
struct RunEnd {
    enum Outcome { kCompleted, kClosed, kFailed };
    enum Step { kHold, kUnit, kRelease };

    Outcome outcome = kCompleted;
    Step step = kHold;  // where it failed
    UnitPlace place{};  // the unit, for kUnit
};

// Hold, every transfer unit into `into`, release. The first missing or short answer ends the
// reading; the release follows on every path. `into` is never given a unit that did not come whole.
RunEnd ReadUnits(Link& link, std::span<const UnitPlace> plan,
                 const std::function<std::span<std::uint8_t>(const UnitPlace&)>& into, const RunHooks& hooks);

// Hold, each transfer unit from `from`, release, reset. A unit whose answer was lost is sent to its
// end and is the last; a lost hold answer sends none. Closing ends the run after a unit.
RunEnd WriteUnits(Link& link, std::span<const UnitPlace> plan,
                  const std::function<std::span<const std::uint8_t>(const UnitPlace&)>& from,
                  const RunHooks& hooks);

// Where an update stopped: at a line, or at the progress report that follows it.
struct UpdateEnd {
    RunEnd::Outcome outcome = RunEnd::kCompleted;
    std::int64_t line = 0;
    bool atProgressReport = false;
};

// Sends each line, its F7 last, and after every hundredth of them a progress report; each must be
// acknowledged. Nothing is sent before or after.
UpdateEnd SendFirmware(Link& link, std::span<const std::span<const std::uint8_t>> lines,
                       const RunHooks& hooks, const std::function<void(int percent)>& progressReported);

}  // namespace device
