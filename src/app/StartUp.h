// SPDX-License-Identifier: GPL-3.0-or-later
// How the program comes up: the working folder, the splash window, the main
// window's load; and how its windows go at the very end.
#pragma once

namespace StartUp {

// The start procedure: takes the working folder, prepares the ways out (the
// main window's close, the desktop session's end, SIGTERM, SIGINT, SIGHUP)
// and shows the splash window, whose end loads and shows the main window.
void Main();

// The main window's load, in order: the settings, the chart, the memory
// check, the serial buffers, the working folder again, the port number from
// the settings, the port selection, the chart's own mouse and key actions
// removed, and the chart parameters dialog and the temperature bar window
// each loaded and unloaded once. A step that fails ends only itself.
void LoadMainWindow();

// Deletes the program's windows while the application object still exists.
void TearDown();

} // namespace StartUp
