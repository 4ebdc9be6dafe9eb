// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs of a run beside the window, subscribed to its fan-out as the program's options say.
#pragma once

#include <memory>

#include <QObject>

#include "acquisition/ReadingLogOutput.h"

class AlarmNotices;
class Journal;
class ReadingFanOut;
class ReadingLog;

// The one place the outputs are made and subscribed: the reading log always
// and first, the timestamped journal and the desktop's alarm notices while
// their options are on, the broker's publisher while MqttBroker names one. A
// change of an option takes effect at once, in the middle of a run too. A
// journal switched off is only unsubscribed, so rows a full disk held back are
// still written once it takes them.
class RunOutputs : public QObject {
public:
    RunOutputs(ReadingFanOut &fanOut, ReadingLog &log, QObject *parent);
    ~RunOutputs() override;

    // Subscribes and unsubscribes as the options are now.
    void FollowOptions();
    // The journal made when its option was first on; null before.
    Journal *JournalOutput() const { return journal_.get(); }
    AlarmNotices *Notices() const { return notices_.get(); }

private:
    ReadingFanOut &fanOut_;
    ReadingLogOutput log_;
    std::unique_ptr<Journal> journal_;
    std::unique_ptr<AlarmNotices> notices_;
};
