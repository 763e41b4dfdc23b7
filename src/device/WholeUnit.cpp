#include "device/WholeUnit.h"

#include <algorithm>

namespace device {
namespace {

bool GoOn(const RunHooks& hooks) {
    return !hooks.goOn || hooks.goOn();
}

void KeepAlive(const RunHooks& hooks) {
    if (hooks.keepAlive) hooks.keepAlive();
}

void Progress(const RunHooks& hooks, std::int64_t done) {
    if (hooks.progress) hooks.progress(done);
}

RunEnd Failed(RunEnd::Step step, UnitPlace place = {}) {
    return {RunEnd::kFailed, step, place};
}

bool Acknowledged(const std::optional<std::vector<std::uint8_t>>& answer) {
    return answer && answer->size() >= 3 && (*answer)[0] == 0xF0 && (*answer)[1] == 0x06 &&
           (*answer)[2] == 0xF7;
}

}  // namespace

std::vector<UnitPlace> WholeUnitPlan() {
    std::vector<UnitPlace> plan;
    for (const AreaLayout& layout : kAreas) {
        for (int unit = 0; unit < layout.Units(); ++unit) plan.push_back({layout.area, unit});
    }
    return plan;
}

RunEnd ReadUnits(Link& link, std::span<const UnitPlace> plan,
                 const std::function<std::span<std::uint8_t>(const UnitPlace&)>& into,
                 const RunHooks& hooks) {
    RunEnd end;
    if (!link.Ask(HoldRequest())) end = Failed(RunEnd::kHold);
    for (std::size_t done = 0; done < plan.size() && end.outcome == RunEnd::kCompleted; ++done) {
        if (!GoOn(hooks)) {
            end.outcome = RunEnd::kClosed;
            break;
        }
        const std::optional<std::vector<std::uint8_t>> bytes =
            link.ReadUnit(plan[done].area, plan[done].unit, hooks.keepAlive);
        if (!bytes) {
            end = Failed(RunEnd::kUnit, plan[done]);
            break;
        }
        std::ranges::copy(*bytes, into(plan[done]).begin());
        Progress(hooks, static_cast<std::int64_t>(done) + 1);
    }
    const bool released = link.Ask(ReleaseRequest()).has_value();
    if (!released && end.outcome == RunEnd::kCompleted) end = Failed(RunEnd::kRelease);
    return end;
}

RunEnd WriteUnits(Link& link, std::span<const UnitPlace> plan,
                  const std::function<std::span<const std::uint8_t>(const UnitPlace&)>& from,
                  const RunHooks& hooks) {
    WriteWait wait(hooks.keepAlive);
    RunEnd end;
    if (!link.Ask(HoldRequest(), wait)) end = Failed(RunEnd::kHold);
    std::vector<std::uint8_t> unit;
    for (std::size_t done = 0; done < plan.size() && end.outcome == RunEnd::kCompleted; ++done) {
        if (!GoOn(hooks)) {
            end.outcome = RunEnd::kClosed;
            break;
        }
        KeepAlive(hooks);
        // Timers run while a late answer is awaited and may change the image: no mixed unit.
        const std::span<const std::uint8_t> bytes = from(plan[done]);
        unit.assign(bytes.begin(), bytes.end());
        if (!link.WriteUnit(plan[done].area, plan[done].unit, unit, wait)) {
            end = Failed(RunEnd::kUnit, plan[done]);
            break;
        }
        Progress(hooks, static_cast<std::int64_t>(done) + 1);
    }
    const bool released = link.Ask(ReleaseRequest(), wait);
    link.Send(ResetRequest());
    if (!released && end.outcome == RunEnd::kCompleted) end = Failed(RunEnd::kRelease);
    return end;
}

UpdateEnd SendFirmware(Link& link, std::span<const std::span<const std::uint8_t>> lines,
                       const RunHooks& hooks, const std::function<void(int percent)>& progressReported) {
    const std::int64_t lastLine = std::ssize(lines) - 1;
    const std::int64_t step = lastLine / 100;
    for (std::int64_t line = 0; line <= lastLine; ++line) {
        if (!GoOn(hooks)) return {RunEnd::kClosed, line};
        KeepAlive(hooks);
        if (!Acknowledged(link.Ask(FirmwareLineMessage(lines[line])))) return {RunEnd::kFailed, line};
        if (step >= 1 && line >= 1 && line % step == 0 && line / step <= 100) {
            const auto percent = static_cast<int>(line / step);
            if (progressReported) progressReported(percent);
            if (!Acknowledged(link.Ask(UpdateProgressReport(percent)))) return {RunEnd::kFailed, line, true};
        }
    }
    return {};
}

}  // namespace device
