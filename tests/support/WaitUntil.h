// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the event loop until something has happened, for tests of real I/O.
#pragma once

#include <functional>

// Spins a nested event loop (as a modal box does) until condition holds or
// timeoutMs has passed; returns whether it holds. Use generous timeouts: the
// wait ends as soon as the condition is met.
bool WaitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);

// Spins the event loop for ms milliseconds.
void SpinEventLoop(int ms);
