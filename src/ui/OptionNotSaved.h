// SPDX-License-Identifier: GPL-3.0-or-later
// The message when ProgramOptions.ini could not be written.
#pragma once

#include <QString>

// Tells that the option holds only until the program ends, with the reason.
void TellOptionNotSaved(const QString &error);
