// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide state shared by several windows and modules.
#pragma once

#include <cstdint>

#include <QString>

namespace Globals {
// The working folder taken at start, without a trailing separator.
inline QString ProjectPath;
// The serial port in use (1 is the first port).
inline int16_t CommPortNumber = 1;
// The reception stamp (TransmissionWatchdog::Stamp) of the last received
// character or of the last start of receiving: a moment on the boot clock,
// so that the silence since then is not moved by a change of the system time.
inline double LastReceptionTime = 0.0;

// Set while the window is loaded.
inline bool SystemStatusWindowOpen = false;
inline bool AcquiredPointsWindowOpen = false;
inline bool GraphSettingsWindowOpen = false;
inline bool TempBarWindowOpen = false;
} // namespace Globals

// A file of the working folder: ProjectPath joined with the name.
QString ProjectFile(const QString &name);

// The reading log every sensing run writes in the working folder; the
// exports and the viewer read it back.
inline const QString ReadingLogFileName = QStringLiteral("LAST_OBTAINED_DATA_PTS.dat");
