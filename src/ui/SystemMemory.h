// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's memory as the program reports it: megabytes of 1,024,000 bytes.
#pragma once

#include <cstdint>

#include <QString>

namespace SystemMemory {

// The program counts a megabyte as 1,024,000 bytes, not 1,048,576.
constexpr double BytesPerMegabyte = 1024000.0;
// Below this many whole megabytes the start-up warns.
constexpr double MinimumMegabytes = 15.0;

// Bytes as a label of PROGRAM PARAMETERS: megabytes with one decimal and no
// digit before the point below one, then " M-BYTES" ("32.8 M-BYTES", ".5 M-BYTES").
QString MegabyteLabel(uint64_t bytes);

// The whole number of megabytes, a half going to the even neighbour.
double WholeMegabytes(uint64_t bytes);

// True when the start-up memory warning is due: 14,848,000 bytes (14.5, which
// rounds to 14) warn, 15,360,000 bytes (15) do not.
bool BelowRequirements(uint64_t totalBytes);

QString WarningTitle();
QString WarningText();

} // namespace SystemMemory

// The main window's memory check at load: asks the machine for its total
// physical memory and shows the warning (one OK button, exclamation icon)
// when it is below the requirement. Start-up goes on after the box.
void CheckSystemMemory();
