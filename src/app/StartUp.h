// SPDX-License-Identifier: GPL-3.0-or-later
// How the program comes up: the working folder, the splash window, the main
// window's load; and how its windows go at the very end.
#pragma once

#include <cstdint>

#include <QString>

namespace StartUp {

// The start procedure: takes the working folder, prepares the ways out (the
// main window's close, the desktop session's end, SIGTERM, SIGINT, SIGHUP)
// and shows the splash window, whose end loads and shows the main window.
void Main();

// The ways out that do not pass through the main window: the end of the
// desktop session (its request to commit data saves the settings, its end
// shuts down) and SIGTERM, SIGINT and SIGHUP, which shut down.
void InstallTerminateEvent();

// The main window's load, in order: the settings (with the message that
// names any damaged number and the value used instead), the program's options
// and the run's outputs that follow them (the broker's publisher among them), the chart, the memory
// check, the serial buffers, the working folder again, the port number from
// the settings, the port selection, the chart's own mouse and key actions
// removed, and the chart parameters dialog and the temperature bar window
// each loaded and unloaded once. A step that fails ends only itself.
void LoadMainWindow();

// Deletes the program's windows while the application object still exists.
void TearDown();

// The working folder as the program names it: the current folder without a
// trailing separator (the root folder is the empty text, so that joining a
// name with "/" still gives the right path).
QString CurrentFolder();

// The serial port entry as the load reads it: the entry's leading number
// rounded to a whole number, halves to even; an empty entry gives 0, and so
// does a number beyond the 16-bit range or beyond any number at all (numbers
// the port selection rejects, which then falls back to port 1).
int16_t PortNumberFromSettings();

} // namespace StartUp
