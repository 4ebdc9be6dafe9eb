// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP as an event of the user-interface thread.
#pragma once

#include <functional>

class QObject;

namespace TerminateSignals {

// From now on each of the three signals runs handler once on the thread of
// context, from its event loop: the signal itself only writes a byte into a
// pipe, and a socket notifier reads it there. Returns false when the pipe
// could not be made (the signals then keep their default action).
bool Install(QObject *context, std::function<void()> handler);

// Gives the three signals their earlier actions back and closes the pipe.
void Uninstall();

} // namespace TerminateSignals
