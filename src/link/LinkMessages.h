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

// Records far longer than any the thermometer sends: told once per run, the run goes on.
inline const QString UnrecognisedDataTitle = QStringLiteral("DATA NOT RECOGNISED");
inline const QString UnrecognisedDataText = QStringLiteral("THE DATA RECEIVED FROM THE IR SYSTEM IS NOT RECOGNISED.\r\n"
                                                           "PLEASE CHECK THAT THE IR SYSTEM SENDS AT 4800 BAUD\r\n"
                                                           "AND THAT ITS CABLE IS FIRMLY CONNECTED.");
// More characters arrived while a message was open than can be held for it.
inline const QString DroppedWhileWaitingTitle = QStringLiteral("DATA LOST");
inline const QString DroppedWhileWaitingText =
    QStringLiteral("WHILE A MESSAGE WAS OPEN THE IR SYSTEM SENT MORE DATA THAN CAN BE HELD.\r\n"
                   "SOME OF THAT DATA HAS BEEN DROPPED.");

// Leaving the program while sensing or receiving a download; No, the
// default, leaves the run going.
inline const QString StopLoggingAndExitTitle = QStringLiteral("EXIT PROGRAM");
inline const QString StopLoggingAndExitText = QStringLiteral("DATA LOGGING IS IN PROGRESS. STOP LOGGING AND EXIT?");

// A port number the system rejects: the selection falls back to port 1.
inline const QString PortRejectedText =
    QStringLiteral("THE SELECTED SERIAL PORT IS NOT AVAILABLE - PORT 1 WILL BE USED.");

// Shown when the port will not open; the reason names the port, the device and why.
inline const QString PortOpenFailedTitle = QStringLiteral("SERIAL PORT ERROR");
QString PortOpenFailedText(const QString &reason);
// Shown when the open port loses its device during a run (a cable pulled)
// and the run ends: device is the name it went by, reason the system's own
// words, given last as a detail. Only a sensing run could have waited for it.
inline const QString DeviceLostTitle = QStringLiteral("THERMOMETER DISCONNECTED");
QString DeviceLostText(const QString &device, const QString &reason, bool sensing);
// Shown in the status window and the main window while a run waits for its
// lost device to come back; device is the name it is waited for.
QString DisconnectedText(const QString &device);

} // namespace LinkMessages
