// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs of a run beside the window, subscribed to its fan-out as the program's options say.
#include "ui/RunOutputs.h"

#include "link/ReadingOutput.h"
#include "platform/MsgBox.h"
#include "publish/AlarmNotices.h"
#include "publish/BrokerPublishing.h"
#include "publish/Journal.h"
#include "settings/ProgramOptions.h"

// Ties a run's outputs to one fan-out for as long as the object lives. The constructor subscribes
// the reading log and attaches the broker's publisher, then FollowOptions sets up the rest and
// runs again on each Changed signal. The destructor takes the outputs off again.
RunOutputs::RunOutputs(ReadingFanOut &fanOut, ReadingLog &log, QObject *parent)
    : QObject(parent), fanOut_(fanOut), log_(log)
{
    fanOut_.Subscribe(log_);
    BrokerPublishing::Instance().Attach(fanOut_);
    FollowOptions();
    connect(&ProgramOptions::Changes(), &ProgramOptions::OptionEvents::Changed, this, &RunOutputs::FollowOptions);
}

RunOutputs::~RunOutputs()
{
    // A set pointer only means the output was made once; its option may be off and it may be
    // unsubscribed already. The members are destroyed after this body, so the fan-out has to let
    // go of them here.
    if (journal_)
        fanOut_.Unsubscribe(*journal_);
    if (notices_)
        fanOut_.Unsubscribe(*notices_);
    BrokerPublishing::Instance().Detach(fanOut_);
    fanOut_.Unsubscribe(log_);
}

void RunOutputs::FollowOptions()
{
    if (ProgramOptions::Journal()) {
        if (!journal_)
            journal_ = std::make_unique<Journal>(
                ProgramOptions::JournalFolder(), [](const QString &path, const QString &reason) {
                    MsgBox(JournalFailedText(path, reason), MsgStyle::Exclamation, JournalFailedTitle);
                });
        // An existing journal is reused, so a changed folder option reaches it only through this
        // call.
        journal_->SetFolder(ProgramOptions::JournalFolder());
        fanOut_.Subscribe(*journal_);
    } else if (journal_) {
        fanOut_.Unsubscribe(*journal_);
    }

    if (ProgramOptions::NotifyOnAlarm()) {
        if (!notices_)
            notices_ = std::make_unique<AlarmNotices>();
        fanOut_.Subscribe(*notices_);
    } else if (notices_) {
        fanOut_.Unsubscribe(*notices_);
    }

    // The same options leave the publisher and its connection as they are.
    BrokerPublishing::Instance().Apply(ProgramOptions::Mqtt());
}
