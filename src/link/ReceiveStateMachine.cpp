// SPDX-License-Identifier: GPL-3.0-or-later
// Assembling the thermometer's characters into records and acting on each record.
#include "link/ReceiveStateMachine.h"

#include <limits>

#include "link/LinkMessages.h"
#include "link/RecordParsers.h"
#include "link/StringUtils.h"
#include "platform/Failure.h"

namespace {
// Ends a record: Handle never appends it, and its arrival passes the gathered text to
// CompleteRecord.
const QChar Bel(7);
// Marks the record as a parameter block, and is itself kept in the record's text.
const QChar VerticalTab(11);
const QChar CarriageReturn(13);
const QChar LineFeed(10);
const QChar Blank(u' ');
// The record of a lone CR LF, which a download tolerates.
const QString LineBreakRecord = QStringLiteral("  ");
// The sixth empty record in a row (the first only starts the count) halts.
constexpr int16_t BlankRecordLimit = 5;
} // namespace

// Only a reference is kept, so the host must outlive this object.
ReceiveStateMachine::ReceiveStateMachine(ReceiveHost &host) : host_(host) {}

void ReceiveStateMachine::HandleEvent(std::optional<QChar> c)
{
    if (busy_) {
        if (waiting_.size() < MaxWaitingCharacters)
            waiting_.push_back(c);
        else
            ++droppedWaiting_;
        return;
    }
    busy_ = true;
    Handle(c);
    // The queue is tested afresh on each pass, because handling one character can open a box
    // during which more are queued.
    while (!waiting_.empty()) {
        // Copied and popped before handling, since Handle may lead to the queue being extended or
        // cleared.
        const std::optional<QChar> next = waiting_.front();
        waiting_.pop_front();
        Handle(next);
    }
    busy_ = false;
    if (droppedWaiting_ > 0 && !warnedDroppedWaiting_)
        WarnOfDroppedWaitingCharacters();
}

// Zeroing droppedWaiting_ in the middle of an event also cancels the warning HandleEvent would
// have given at its end for the drops counted so far.
void ReceiveStateMachine::ResetRunWarnings()
{
    overlongRecords_ = 0;
    droppedWaiting_ = 0;
    warnedUnrecognised_ = false;
    warnedDroppedWaiting_ = false;
}

void ReceiveStateMachine::DropOverlongRecord()
{
    // Emptied before the box opens. What still follows of the same record, up to its BEL, is
    // gathered as a new record outside a parameter block.
    DiscardPartialRecord();
    ++overlongRecords_;
    if (warnedUnrecognised_)
        return;
    warnedUnrecognised_ = true;
    host_.ShowReceiveWarning(LinkMessages::UnrecognisedDataText, LinkMessages::UnrecognisedDataTitle);
}

void ReceiveStateMachine::WarnOfDroppedWaitingCharacters()
{
    // Set first, so drops that occur during this box or the loop below are counted but bring no
    // second box.
    warnedDroppedWaiting_ = true;
    // The box is itself a wait: what arrives meanwhile is held and handled after it.
    busy_ = true;
    host_.ShowReceiveWarning(LinkMessages::DroppedWhileWaitingText, LinkMessages::DroppedWhileWaitingTitle);
    while (!waiting_.empty()) {
        const auto next = waiting_.front();
        waiting_.pop_front();
        Handle(next);
    }
    busy_ = false;
}

void ReceiveStateMachine::ResetBlankCounting()
{
    blankLineCount_ = 0;
    countingBlankLines_ = false;
}

// The flag must go with the text: left set, it would make the next record keep its raw CR and LF
// and be taken apart as a parameter block.
void ReceiveStateMachine::DiscardPartialRecord()
{
    receivedLine_.clear();
    inParameterBlock_ = false;
}

void ReceiveStateMachine::Handle(std::optional<QChar> c)
{
    // Runs before the test for a missing character, so an event that read nothing still counts as
    // reception.
    host_.RecordReception();
    if (host_.SensingMode() && host_.StatusWindowOpen())
        host_.CloseStatusWindow();
    if (!c)
        return;
    const QChar ch = *c;
    if (ch == VerticalTab)
        inParameterBlock_ = true;
    if (ch != Bel) {
        // A parameter block keeps its line breaks because ParseParameterBlock splits at LF.
        // Elsewhere each becomes a blank, so a lone CR LF arrives as the two blanks of
        // LineBreakRecord.
        if (!inParameterBlock_ && (ch == CarriageReturn || ch == LineFeed))
            receivedLine_ += Blank;
        else
            receivedLine_ += ch;
        // A record of exactly 65536 characters is still kept; the next character drops it.
        if (receivedLine_.size() > MaxRecordLength)
            DropOverlongRecord();
        return;
    }
    try {
        CompleteRecord();
    } catch (const Failure &) {
        // A record whose handling failed is given up as a whole: keeping it
        // would glue every later record onto it and lose them all.
        DiscardPartialRecord();
    }
}

void ReceiveStateMachine::Halt(const QString &text, const QString &title)
{
    host_.ShowHaltMessage(text, title);
    receivedLine_.clear();
    host_.Stop();
}

void ReceiveStateMachine::CompleteRecord()
{
    // The first empty record only switches counting on, with the count at 0. The second makes it 1
    // and the sixth makes it 5, which reaches the limit. A record with any text starts over.
    if (countingBlankLines_) {
        if (receivedLine_.isEmpty()) {
            // Stops at the top of int16_t instead of overflowing.
            if (blankLineCount_ < std::numeric_limits<int16_t>::max())
                ++blankLineCount_;
        } else {
            countingBlankLines_ = false;
            blankLineCount_ = 0;
        }
    }
    // In download mode an empty record stands for an empty memory location, so it does not start
    // the count.
    if (receivedLine_.isEmpty() && !host_.DownloadMode())
        countingBlankLines_ = true;
    if (blankLineCount_ >= BlankRecordLimit) {
        host_.ShowHaltMessage(LinkMessages::BlankLinesText, LinkMessages::BlankLinesTitle);
        receivedLine_.clear();
        host_.Stop();
    }

    const bool stored = IsStoredDataPoint(receivedLine_);
    if (stored && host_.SensingMode()) {
        // Closed before the box opens, so the port is not left receiving while the message waits
        // for the user.
        if (host_.PortIsOpen())
            host_.ClosePort();
        Halt(LinkMessages::StoredWhileSensingText, LinkMessages::StoredWhileSensingTitle);
        return;
    }
    if (!stored && host_.DownloadMode() && !receivedLine_.isEmpty() && receivedLine_ != LineBreakRecord) {
        if (host_.PortIsOpen())
            host_.ClosePort();
        Halt(LinkMessages::LiveWhileDownloadingText, LinkMessages::LiveWhileDownloadingTitle);
        return;
    }

    // Stays false outside sensing mode, so the live reading branch below is reached only while
    // sensing.
    bool valid = false;
    int16_t reading = 0;
    // Made once: the parse, the log line and the outputs use it.
    QString withTabs;
    if (host_.SensingMode()) {
        withTabs = StringUtils::SpacesToTabs(receivedLine_);
        const double value = ParseTemperatureLine(receivedLine_, withTabs, valid);
        // A parsed value that yields no reading counts as invalid, and reading stays 0.
        if (const auto rounded = ReadingTemperature(value))
            reading = *rounded;
        else
            valid = false;
        host_.ShowOnTemperatureBar(valid, reading);
        if (!inParameterBlock_)
            host_.LogReading(withTabs);
    }
    if (inParameterBlock_) {
        if (!host_.DownloadMode()) {
            // The parser calls the host while it walks the text, so it gets its own copy that
            // clearing receivedLine_ cannot change.
            const QString block = receivedLine_;
            ParseParameterBlock(block, host_.ParameterLines(), host_);
            host_.ParameterBlockReceived();
        }
    } else if (!host_.DownloadMode() && valid) {
        host_.LiveReadingReceived(reading, withTabs);
        if (host_.PlottingModeChecked())
            host_.ShowLiveReading(reading);
    }
    // The mode is asked for again, so a run that ended during the calls above skips this step.
    if (host_.SensingMode())
        host_.CheckInterval();
    if (host_.DownloadMode()) {
        if (receivedLine_.isEmpty())
            host_.ShowDownloadedRecord(QStringLiteral("\r\nEMPTY LOCATION - NO DATA.\r\n"));
        else
            host_.ShowDownloadedRecord(QStringLiteral("\r\n") + FormatStoredDataLine(receivedLine_) +
                                       QStringLiteral("\r\n"));
    }
    // Emptied, not released: the next record reuses the room.
    receivedLine_.truncate(0);
    // Each parameter block needs its own vertical tab; the next record starts as an ordinary one.
    inParameterBlock_ = false;
}
