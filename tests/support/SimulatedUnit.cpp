/*
 * Plays the unit behind the HID backend interface. A Handle's Write() passes the report to
 * Receive() and queues the answer with the time it is due; Read() waits for the front of that
 * queue or for its deadline. Receive() applies the scripted faults and leaves the meaning of a
 * report to the function for the current mode, while two cursors carry a transfer from one report
 * to the next. Without a latency, time is a private clock that jumps ahead, so timeouts cost no
 * real waiting.
 */
#include "support/SimulatedUnit.h"

#include <QByteArray>
#include <algorithm>
#include <deque>
#include <random>
#include <thread>
#include <utility>

namespace {

// The unit's own idea of its memory, kept apart from the editor's area table to check it.
constexpr struct {
    // A row's position is the area number used in requests. Sizes must be multiples of 64, as
    // transfers go in whole packets: 192 bytes make three.
    int units, size;
} kMemoryMap[] = {{801, 192}, {800, 64}, {64, 256}, {90, 128}, {1, 256},
                  {2, 256},   {8, 256},  {8, 256},  {1, 64},   {1, 64}};

constexpr int kAny = -1;

bool IsOurs(std::uint16_t vendorId, std::uint16_t productId) {
    return vendorId == 0x04D8 && productId == 0xE67F;
}

// Compares only as many bytes as the pattern has and ignores the rest; the payload must be at
// least that long.
bool Matches(std::span<const std::uint8_t> payload, std::initializer_list<int> pattern) {
    return std::equal(pattern.begin(), pattern.end(), payload.begin(),
                      [](int wanted, std::uint8_t byte) { return wanted == kAny || wanted == byte; });
}

ByteVector InputReport(ByteVector bytes) {
    bytes.resize(64);
    return bytes;
}

ByteVector Ack() {
    return InputReport({0xF0, 0x06, 0xF7});
}

}  // namespace

// Drops the zero padding, so F1 00 F7 00 00 prints as "F1 00 F7". Zeros that end real data vanish
// too, and a payload of zeros gives an empty string.
std::string Hex(std::span<const std::uint8_t> payload) {
    while (!payload.empty() && payload.back() == 0) payload = payload.first(payload.size() - 1);
    const QByteArray bytes(reinterpret_cast<const char*>(payload.data()), std::ssize(payload));
    return bytes.toHex(' ').toUpper().toStdString();
}

ByteVector FromHex(const char* text) {
    const QByteArray bytes = QByteArray::fromHex(text);
    return {bytes.begin(), bytes.end()};
}

// One open connection, which the unit must outlive. Unread answers go with the handle, whereas the
// transfer cursors belong to the unit and survive a reopening.
class SimulatedUnit::Handle final : public device::HidHandle {
public:
    explicit Handle(SimulatedUnit& unit) : unit_(unit) {}
    ~Handle() override { unit_.Log("close"); }

    void Write(const device::Report& report) override {
        const std::string id = report[0] == 0 ? "" : "wrong report id: ";
        if (unit_.keepsLog || unit_.onLog) unit_.Log(id + Hex(std::span(report).subspan(1)));
        // Taken before Receive() stores the report, so it is the same number that Receive() uses
        // for its faults.
        const std::size_t number = unit_.received.size();
        unit_.receivedAt.push_back(unit_.WallClock());
        if (ByteVector answer = unit_.Receive(report); !answer.empty()) {
            auto comes = unit_.Now() + unit_.latency.value_or(std::chrono::microseconds{});
            if (const auto late = unit_.lateBy.find(number); late != unit_.lateBy.end())
                comes += late->second;
            // Answers stay in the order of the reports: one that is late holds back those behind
            // it, even if they are due sooner.
            answers_.push_back({std::move(answer), comes});
        }
        if (unit_.onReport) unit_.onReport();
    }

    void SetNonBlocking() override { nonBlocking_ = true; }

    int Read(device::Report& buffer, std::chrono::milliseconds timeout) override {
        // The non-blocking setting lasts for one read, so a caller that does not repeat it shows
        // up in the log as "blocking read".
        const bool prepared = std::exchange(nonBlocking_, false);
        if (unit_.keepsLog || unit_.onLog)
            unit_.Log((prepared ? "read " : "blocking read ") + std::to_string(timeout.count()));
        // An end byte everywhere beyond the answer misleads a caller that looks too far.
        buffer.fill(0xF7);
        // An unplugged unit gives -1 even with answers still queued; 0 means that the time ran
        // out.
        if (!unit_.attached) return -1;
        const auto deadline = unit_.Now() + timeout;
        const auto started = unit_.WallClock();
        // With a timeout of 100 ms and an answer due in 500 ms, the read returns 0 at 100 ms and
        // the answer stays queued for a later read.
        const bool comes = !answers_.empty() && answers_.front().comes <= deadline;
        unit_.WaitUntil(comes ? answers_.front().comes : deadline);
        // Measured in real time, so it stays near zero while the unit runs on its own clock.
        unit_.readWaited.push_back(unit_.WallClock() - started);
        if (!comes) return 0;

        ByteVector answer = std::move(answers_.front().bytes);
        answers_.pop_front();
        // Cuts an overlong scripted answer to fit the buffer. A short one keeps its length, so 63
        // bytes return 63.
        answer.resize(std::min(answer.size(), buffer.size()));
        std::ranges::copy(answer, buffer.begin());
        unit_.answered.push_back(answer);
        return static_cast<int>(answer.size());
    }

private:
    struct Pending {
        ByteVector bytes;
        std::chrono::microseconds comes;
    };

    SimulatedUnit& unit_;
    std::deque<Pending> answers_;
    bool nonBlocking_ = false;
};

SimulatedUnit::SimulatedUnit() {
    // The fixed seed gives every simulated unit the same initial memory.
    std::minstd_rand noise(2);
    for (const auto& area : kMemoryMap) {
        for (ByteVector& unit : memory_.emplace_back(area.units, ByteVector(area.size))) {
            std::ranges::generate(unit, [&] { return static_cast<std::uint8_t>(noise() >> 8); });
        }
    }
    device::InstallBackend(this);
}

SimulatedUnit::~SimulatedUnit() {
    device::InstallBackend(nullptr);
}

QStringList SimulatedUnit::Enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    Log("enumerate");
    return attached && IsOurs(vendorId, productId) ? QStringList{productString} : QStringList{};
}

std::unique_ptr<device::HidHandle> SimulatedUnit::Open(std::uint16_t vendorId, std::uint16_t productId) {
    // A refused opening leaves no line in the log.
    if (!attached || !openable || !IsOurs(vendorId, productId)) return nullptr;
    Log("open");
    return std::make_unique<Handle>(*this);
}

ByteVector& SimulatedUnit::Memory(DeviceArea area, int unit) {
    // Both at() calls throw for an area or unit that does not exist.
    return memory_.at(static_cast<std::size_t>(area)).at(unit);
}

// Also restarts the numbering of reports, since that is the size of `received`. Memory, cursors
// and scripted faults are kept.
void SimulatedUnit::ClearLog() {
    log.clear();
    received.clear();
    answered.clear();
    receivedAt.clear();
    readWaited.clear();
}

void SimulatedUnit::Log(std::string line) {
    // onLog comes first because the line is moved away afterwards.
    if (onLog) onLog(line);
    if (keepsLog) log.push_back(std::move(line));
}

std::chrono::microseconds SimulatedUnit::WallClock() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - created_);
}

std::chrono::microseconds SimulatedUnit::Now() const {
    return latency ? WallClock() : ownClock_;
}

void SimulatedUnit::WaitUntil(std::chrono::microseconds time) {
    if (latency) {
        std::this_thread::sleep_until(created_ + time);
    } else {
        // An answer that is already due must not turn the clock back.
        ownClock_ = std::max(ownClock_, time);
    }
}

std::span<std::uint8_t> SimulatedUnit::Cursor::NextPacket() {
    // Yields the 64 bytes at the offset and then advances it: from 64 it gives bytes 64 to 127 and
    // leaves 128. The span refers to the unit's memory, so copying into it stores the data.
    return std::span(*unit).subspan(std::exchange(offset, offset + 64), 64);
}

ByteVector SimulatedUnit::Receive(const device::Report& report) {
    const std::size_t number = received.size();
    received.push_back(report);
    // The report that meets the unplugging is recorded but neither obeyed nor answered.
    if (unpluggedAt == number) attached = false;
    if (!attached || (silentFrom && number >= *silentFrom)) return {};

    const auto payload = std::span(report).subspan(1);
    const ByteVector answer = updateMode ? AnswerInUpdateMode(payload) : AnswerInNormalMode(payload);
    // A scripted answer replaces the real one only after the unit has acted, so memory and cursors
    // move on as usual.
    return answerTo.contains(number) ? answerTo.at(number) : answer;
}

ByteVector SimulatedUnit::AnswerInNormalMode(std::span<const std::uint8_t> payload) {
    // A packet has no lead byte: whatever follows a write request is data.
    if (writing_.Active()) {
        std::ranges::copy(payload, writing_.NextPacket().begin());
        return Ack();
    }
    if (Matches(payload, {0xF1, 0x00, 0xF7})) return IdentifyAnswer();
    if (Matches(payload, {0xF1, 0x0A, 0xF7}) || Matches(payload, {0xF1, 0x0B, 0xF7})) {
        held = payload[1] == 0x0A;
        return Ack();
    }
    if (Matches(payload, {0xF1, 0x7F, 0xF7})) {
        ++resets;
        return {};
    }
    const bool startsRead = Matches(payload, {0xF2, 0x0E, kAny, kAny, kAny, 0xF7});
    // Only the first request names the place; each F2 06 continues from the same cursor. A
    // 192-byte unit takes one F2 0E and two F2 06.
    if (startsRead) reading_ = Locate(payload);
    if (startsRead || Matches(payload, {0xF2, 0x06, 0xF7})) {
        return reading_.Active() ? Copy(reading_.NextPacket()) : ByteVector{};
    }
    if (Matches(payload, {0xF3, 0x0E, kAny, kAny, kAny, 0xF7})) {
        writing_ = Locate(payload);
        return writing_.Active() ? Ack() : ByteVector{};
    }
    if (Matches(payload, {0xF4, 0x0E, 0x00, kAny, kAny, 0xF7})) {
        // The high byte comes first: 01 2C is 1 * 256 + 44 = 300.
        recalledPreset = payload[3] * 256 + payload[4];
        return Ack();
    }
    return {};
}

ByteVector SimulatedUnit::AnswerInUpdateMode(std::span<const std::uint8_t> payload) {
    if (Matches(payload, {0xF1, 0x00, 0xF7})) return IdentifyAnswer();
    // Must come before the general case below, which would store a progress report as a firmware
    // line.
    if (Matches(payload, {0xF1, 0x0F, kAny, 0xF7})) {
        firmwareProgress.push_back(payload[2]);
        return Ack();
    }
    const auto end = std::ranges::find(payload, 0xF7);
    if (end == payload.end()) return {};
    // The line is kept up to and including its first F7, without the padding. A payload with no F7
    // is neither stored nor answered.
    firmwareLines.emplace_back(payload.begin(), end + 1);
    return Ack();
}

ByteVector SimulatedUnit::IdentifyAnswer() const {
    ByteVector answer = {0xF0, 0x0E, static_cast<std::uint8_t>(updateMode ? 0 : 1)};
    answer.insert(answer.end(), serial.begin(), serial.end());
    // In update mode the answer leaves out the version and its padding, so the F7 follows the
    // serial directly.
    if (!updateMode) answer.insert(answer.end(), {firmwareMajor, firmwareMinor, 0, 0, 0});
    answer.push_back(0xF7);
    return InputReport(answer);
}

// Byte 2 is the area, bytes 3 and 4 the unit number, high byte first. In area 0, 03 20 is 3 * 256
// + 32 = 800, the last of 801 units; 03 21 is past the end and gives a cursor with no unit.
SimulatedUnit::Cursor SimulatedUnit::Locate(std::span<const std::uint8_t> request) {
    if (request[2] >= memory_.size()) return {};
    std::vector<ByteVector>& area = memory_[request[2]];
    // An area of one unit takes no notice of the number.
    const std::size_t number = area.size() == 1 ? 0 : request[3] * 256 + request[4];
    return {number < area.size() ? &area[number] : nullptr};
}
