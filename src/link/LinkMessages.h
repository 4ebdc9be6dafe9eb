// SPDX-License-Identifier: GPL-3.0-or-later
// The texts and titles of the boxes that halt or refuse a run.
#pragma once

#include <QString>

namespace LinkMessages {

inline const QString BlankLinesTitle = QStringLiteral("RECEIVING BLANK LINES AS DATA.");
inline const QString BlankLinesText = QStringLiteral("IR SYSTEM IS SENDING BLANK LINES.\r\n"
                                                     "PROGRAM HAS BEEN HALTED,\r\n"
                                                     "PLEASE CHECK YOUR DESIRED MODE, AND RESUME OPERATION.");

inline const QString StoredWhileSensingTitle = QStringLiteral("RECEIVED STORED DATA WHILE IN REAL TIME MODE");
inline const QString StoredWhileSensingText =
    QStringLiteral("RECEIVED A MEMORY STORED DATAPOINT FROM THE IR-SYSTEM.\r\n"
                   "PROGRAM HAS BEEN HALTED,\r\n"
                   "PLEASE CHECK YOUR DESIRED MODE, AND RESUME OPERATION.");

inline const QString LiveWhileDownloadingTitle =
    QStringLiteral("RECEIVED REAL TIME DATA WHILE IN DOWNLOAD STORED DATA MODE");
inline const QString LiveWhileDownloadingText = QStringLiteral("RECEIVED A REAL TIME DATAPOINT FROM THE IR-SYSTEM.\r\n"
                                                               "PROGRAM HAS BEEN HALTED,\r\n"
                                                               "PLEASE CHECK YOUR DESIRED MODE, AND RESUME OPERATION.");

inline const QString SilenceTitle = QStringLiteral("IR SYSTEM HAS HALTED DATA TRANSMISSION");
inline const QString SilenceText = QStringLiteral("IR SYSTEM IS NOT TRANSMITTING!\r\nDATA LOGGING HAS BEEN HALTED.");

// A port number the system rejects: the selection falls back to port 1.
inline const QString PortRejectedText =
    QStringLiteral("THE SELECTED SERIAL PORT IS NOT AVAILABLE - PORT 1 WILL BE USED.");

// Shown when the port will not open; the reason names the port, the device and why.
inline const QString PortOpenFailedTitle = QStringLiteral("SERIAL PORT ERROR");
QString PortOpenFailedText(const QString &reason);
// Shown when the open port fails during a run (a device unplugged); the
// reason names the port and the device.
QString PortLostText(const QString &reason);

} // namespace LinkMessages
