#pragma once

#include <QString>

// The editor alone in this process: the working window, a LOAD of the noise image named, every
// page shown and clicked through. Prints the peak resident size in kB; the exit code is 0 when
// the LOAD completed.
int ShowNoiseAndPrintPeakMemory(const QString& noise);

inline constexpr char kPeakMemoryOption[] = "--peak-memory-of";
