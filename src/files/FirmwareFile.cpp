#include "files/FirmwareFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace files {
namespace {

constexpr std::uint8_t kLineEnd = 0xF7;

bool IsEndLine(std::span<const std::uint8_t> line) {
    return line.size() > 10 && line[8] == '0' && line[9] == '1';
}

FirmwareVerdict Refused(std::int64_t lastLine, const QString& why) {
    return {lastLine, "Not a firmware file: " + why};
}

}  // namespace

FirmwareVerdict CutFirmware(std::span<const std::uint8_t> bytes,
                            std::span<Module1::Bytes<kFirmwareLineSize>> rows,
                            std::span<std::int64_t> lastColumns,
                            const std::function<void(std::int64_t lines)>& lineDone) {
    std::int64_t lines = 0;
    const auto most = std::min<std::int64_t>({kFirmwareLinesRead, std::ssize(rows), std::ssize(lastColumns)});
    while (!bytes.empty() && lines < most) {
        const auto end = std::ranges::find(bytes, kLineEnd);
        const bool ended = end != bytes.end();
        const auto line =
            bytes.first(ended ? static_cast<std::size_t>(end - bytes.begin()) + 1 : bytes.size());
        // A tail of at most a row is no line; a longer one is a line too long, also where the read
        // stopped at its cap.
        if (!ended && line.size() <= kFirmwareLineSize) break;
        if (line.size() > kFirmwareLineSize) {
            return Refused(-1,
                           QString("line %1 has more than %2 bytes.").arg(lines + 1).arg(kFirmwareLineSize));
        }
        Module1::Bytes<kFirmwareLineSize>& row = rows[lines];
        row.fill(0);
        std::copy(line.begin(), line.end(), row.begin());  // std::ranges::copy would go byte by byte
        lastColumns[lines] = std::ssize(line) - 1;
        ++lines;
        bytes = bytes.subspan(line.size());
        if (IsEndLine(line)) break;
        if (lineDone) lineDone(lines);
    }
    if (lines == 0) return Refused(-1, "it has no line: no byte F7 ends one.");
    if (lines == 1) return Refused(0, "it has only one line.");
    if (lines >= kFirmwareLinesRead) return Refused(lines - 1, "it has more than 17999 lines.");
    return {lines - 1, std::nullopt};
}

std::variant<std::vector<std::uint8_t>, QString> ReadFirmwareFile(const QString& path) {
    // A pipe or a device would have the window wait for bytes that may never come.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return QString("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return file.errorString();
    // One byte more tells a file longer than any that can be accepted.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kFirmwareFileMost) + 1);
    const qint64 read = file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    if (read < 0) return file.errorString();
    bytes.resize(static_cast<std::size_t>(read));
    return bytes;
}

}  // namespace files
