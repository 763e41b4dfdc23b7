#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>

// Program-wide data. Everything here is read and written in place, on the user-interface thread.
namespace Module1 {

template <std::size_t Size>
using Bytes = std::array<std::uint8_t, Size>;
template <std::size_t Rows, std::size_t Size>
using ByteRows = std::array<Bytes<Size>, Rows>;

// The device image. Any byte can hold any value: it may have come from the unit or from a file.
inline ByteRows<801, 192> DataPst{};
inline ByteRows<800, 64> DataSng{};
inline ByteRows<64, 256> DataSet{};
inline ByteRows<90, 128> DataSw{};
inline Bytes<256> DataPgTtl{};
inline ByteRows<2, 256> DataDev{};
inline ByteRows<8, 256> DataXpdl{};
inline ByteRows<8, 256> DataSys{};
inline Bytes<64> DataGlb{};
inline Bytes<64> DataSec{};

enum ConnectState : std::int64_t { kNoUnit = 0, kUpdateMode = 1, kConnected = 2 };
inline std::int64_t ConnectDevice = kNoUnit;
// The state that the status line shows; set it to 0 to have the next poll rewrite the line.
inline std::int64_t ConnectDeviceOld = kNoUnit;
inline std::int64_t OutOfFw = 0;  // 1 once the user was told of an incompatible firmware
inline std::int64_t ForceQuit = 0;

enum CopyKind : std::int64_t { kCopyPreset = 0, kCopySong = 1, kCopySetlist = 2, kCopySwitch = 3 };
enum CopyPart : std::int64_t { kCopyAll = 0, kCopyAudio = 1, kCopyMidi = 2, kCopyTitle = 3 };
enum CopyResult : std::int64_t { kCopyPending = 0, kCopyCancelled = 1, kCopyConfirmed = 2 };
inline std::int64_t CopyWhat = kCopyPreset;
inline std::int64_t CopyArea = kCopyAll;
inline std::int64_t CopyAdd = 0;  // the row chosen in the copy dialog
inline std::int64_t CopyDone = kCopyPending;

inline Bytes<256> BufferData{};  // where single reads of the page titles and the global block land
inline Bytes<300000> BufferIn{};
inline Bytes<300000> BufferOut{};
inline std::int64_t ChkBitError = 0;

inline std::array<std::int64_t, 2> Version{};
inline std::array<std::int64_t, 3> BcdNum{};
inline std::array<std::int64_t, 16> DevOffSet{};
inline std::int64_t AddDumpArea = 0;

inline std::array<QString, 801> TtlPst;
inline std::array<QString, 800> TtlSng;
inline std::array<QString, 64> TtlSet;
inline std::array<std::array<QString, 10>, 9> TtlSw;  // [switch page][slot]
inline std::array<QString, 16> TtlPg;
inline std::array<QString, 16> TtlDev;
inline std::array<QString, 64> TtlXpdl;
inline std::array<QString, 64> TtlSys;

// `bit` is 0 to 11.
bool BitTest(std::int64_t value, int bit);
std::int64_t BitSet(std::int64_t value, int bit);
std::int64_t BitClear(std::int64_t value, int bit);
// Clears bits 4 to 7.
std::int64_t NibCapL(std::int64_t value);
// Puts the hundreds, tens and units of `n` into BcdNum.
void BcdConv(std::int64_t n);

// Titles straight from the image; empty for an index outside the table.
QString DevTtlRtn(std::int64_t index);
QString SysTtlRtn(std::int64_t index);

}  // namespace Module1
