/*
 * Moves whole files between disk and memory so that a failure leaves the destination as it was.
 * ReadExactly goes through a buffer of its own, and SaveWhole through QSaveFile, which replaces
 * the target only on commit. Failures come back as values that the caller has to look at.
 */
#include "files/FileAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <vector>

namespace files {
namespace {

ReadResult Outcome(ReadResult::Outcome outcome, std::int64_t size = 0, const QString& reason = {}) {
    return {outcome, size, reason};
}

ReadResult Unreadable(const QString& reason) {
    return Outcome(ReadResult::kUnreadable, 0, reason);
}

}  // namespace

ReadResult ReadExactly(const QString& path, std::span<std::uint8_t> into) {
    const QFileInfo info(path);
    if (!info.exists()) return Outcome(ReadResult::kMissing);
    // A pipe or a device would have the window wait for bytes that may never come.
    if (!info.isFile()) return Unreadable("it is not a regular file");

    const auto wanted = static_cast<qint64>(into.size());
    if (info.size() != wanted) return Outcome(ReadResult::kWrongSize, info.size());

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Unreadable(file.errorString());
    // It may have changed since it was looked at.
    if (file.size() != wanted) return Outcome(ReadResult::kWrongSize, file.size());

    // Reading straight into `into` would leave it half changed if the read failed or ended early.
    std::vector<char> bytes(into.size());
    const qint64 read = file.read(bytes.data(), wanted);
    if (read < 0) return Unreadable(file.errorString());
    if (read < wanted) return Unreadable("it ended early");
    std::ranges::copy(bytes, reinterpret_cast<char*>(into.data()));
    return Outcome(ReadResult::kRead);
}

std::optional<QString> SaveWhole(const QString& path, std::span<const std::uint8_t> bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const auto size = static_cast<qint64>(bytes.size());
    // A short write counts as a failure too, for instance on a full disk.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    // Until this succeeds the new bytes are only in a temporary file, so its result matters as
    // much as that of the write.
    if (!file.commit()) return file.errorString();
    return std::nullopt;
}

}  // namespace files
