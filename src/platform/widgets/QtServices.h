// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the Qt message boxes, file dialog, progress dialogs and desktop as the services the program uses.
#pragma once

// Called once at start, after the application object exists; the services
// live until the program ends.
void InstallQtServices();
