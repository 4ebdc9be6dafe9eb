// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded event-loop waits for tests.
#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

// Polls a condition from a timer inside a nested event loop, so that pending events can make it
// true.
bool WaitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    if (condition())
        return true;
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition() || clock.elapsed() >= timeoutMs)
            loop.quit();
    });
    poll.start(2);
    loop.exec();
    // Checked once more, so a condition met just at the timeout still counts.
    return condition();
}

void SpinEventLoop(int ms)
{
    QElapsedTimer clock;
    clock.start();
    // The extra second lets the clock end the wait, not the timeout.
    WaitUntil([&] { return clock.elapsed() >= ms; }, ms + 1000);
}
