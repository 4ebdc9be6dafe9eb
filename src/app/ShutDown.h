// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program ends: close the port, save the settings, end at once.
#pragma once

#include <functional>

#include <QString>

namespace ShutDown {

// How the program ends once the settings are written. The program's own end
// (the default) leaves every event loop at once, with every timer stopped
// and every further message box or file dialog answered "no" without being
// shown, so that nothing runs or is saved afterwards. Tests install a
// recorder. Installing an end also arms the sequence again.
void SetProgramEnd(std::function<void()> end);

// Set once the main window's load has read the settings: only then does a
// shutdown write Settings.dat (a signal during the splash window must not
// replace the user's file with empty entries).
void SetSettingsLoaded(bool loaded);
bool SettingsLoaded();

// Where a save that failed at the end is told: in a message box when the
// user ended the program, on standard error when a signal or the session did.
enum class FailureReport { MessageBox, StandardError };

// The message of a Settings.dat the end could not write.
inline const QString SettingsNotSavedTitle = QStringLiteral("SETTINGS NOT SAVED");
QString SettingsNotSavedText(const QString &reason);

// True once the sequence has run (it runs once).
bool Started();

// The end of the desktop session asks the program to commit its data: the
// settings are saved, and the session's end that follows shuts the program down.
void CommitData();

} // namespace ShutDown

// The common exit sequence of the close box, EXIT PROGRAM, E&XIT and the
// terminate event: closes the serial port if open, saves the settings (a
// save that fails is told as report says), tries the disk once more with the
// readings the reading log keeps (those it still refuses are told likewise),
// and ends the program. Runs once; later calls do nothing.
void ShutDownProgram(ShutDown::FailureReport report = ShutDown::FailureReport::MessageBox);
