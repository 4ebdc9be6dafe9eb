// SPDX-License-Identifier: GPL-3.0-or-later
// Assembling the thermometer's characters into records and acting on each record.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include <QString>

#include "link/ParameterBlock.h"

// What the receiving side reads and drives on the main window. The program's
// window implements it; tests and the fuzzer record the calls instead.
class ReceiveHost : public ParameterBlockSink {
public:
    // The mode: the check marks of SEND DATA IN REALTIME and DOWNLOAD STORED DATA.
    virtual bool SensingMode() const = 0;
    virtual bool DownloadMode() const = 0;
    virtual bool PortIsOpen() const = 0;
    virtual void ClosePort() = 0;
    // Renews the time stamp of the last received character.
    virtual void RecordReception() = 0;
    virtual bool StatusWindowOpen() const = 0;
    virtual void CloseStatusWindow() = 0;
    // A box with an OK button only and no icon.
    virtual void ShowHaltMessage(const QString &text, const QString &title) = 0;
    // A box with an OK button and the exclamation icon; the run goes on.
    virtual void ShowReceiveWarning(const QString &text, const QString &title) = 0;
    // The STOP command; it calls ReceiveStateMachine::ResetBlankCounting.
    virtual void Stop() = 0;
    // Every record in sensing mode: the temperature bar shows or clears.
    virtual void ShowOnTemperatureBar(bool valid, int16_t reading) = 0;
    // Every record but a parameter block in sensing mode, passed through
    // SpacesToTabs; the host writes it when the interval is known.
    virtual void LogReading(const QString &text) = 0;
    // A valid live reading outside download mode, plotted or not, before
    // the readout: what the outputs beside the window are told of it, with
    // the record as the reading log writes it.
    virtual void LiveReadingReceived(int16_t reading, const QString &record)
    {
        (void)reading;
        (void)record;
    }
    // A parameter block has been taken apart and shown.
    virtual void ParameterBlockReceived() {}
    // A valid live reading while a plotting mode is chosen: readout, alarm, plot.
    virtual void ShowLiveReading(int16_t reading) = 0;
    // Every record in sensing mode, after the steps above.
    virtual void CheckInterval() = 0;
    // A record in download mode, already formatted, CR LF around it.
    virtual void ShowDownloadedRecord(const QString &text) = 0;
    // Where parameter blocks store their lines.
    virtual ParameterLineArray &ParameterLines() = 0;
};

class ReceiveStateMachine {
public:
    explicit ReceiveStateMachine(ReceiveHost &host);

    // One receive event with the character it read (none when the read gave
    // nothing). Characters handed in while an earlier one is still being
    // handled (from inside a message box) wait and are handled afterwards,
    // in order.
    void HandleEvent(std::optional<QChar> c);
    // True while a character is being handled, message boxes included.
    bool Busy() const { return busy_; }

    // The STOP command's share: the count of empty records starts over.
    void ResetBlankCounting();
    // A new run starts receiving: a record left unfinished by an earlier run
    // cannot be completed any more and is dropped.
    void DiscardPartialRecord();
    // The port's buffers are emptied: characters still waiting to be handled
    // are dropped with them.
    void DiscardWaitingCharacters() { waiting_.clear(); }
    // Characters the port had to drop while this side was busy: the user is
    // told once per run, after the event being handled.
    void NoteDroppedCharacters(qint64 count) { droppedWaiting_ += count; }
    // A run starts or ends: its warnings about unrecognised or dropped data
    // may be given once more in the next run.
    void ResetRunWarnings();

    // No thermometer record comes near this (the longest is a few hundred
    // characters): a longer one is noise, a wrong baud rate or a faulty cable,
    // and is dropped instead of growing without end.
    static constexpr qsizetype MaxRecordLength = 64 * 1024;
    // Characters handed in while one is being handled (the port itself holds
    // back what arrives meanwhile, so only a re-entered handler comes here):
    // bounded as the port's own store is.
    static constexpr size_t MaxWaitingCharacters = 1024 * 1024;
    // Records dropped for their length, and characters dropped while waiting, in this run.
    qint64 OverlongRecords() const { return overlongRecords_; }
    qint64 DroppedWaitingCharacters() const { return droppedWaiting_; }

    const QString &ReceivedLine() const { return receivedLine_; }
    bool InParameterBlock() const { return inParameterBlock_; }
    bool CountingBlankLines() const { return countingBlankLines_; }
    int16_t BlankLineCount() const { return blankLineCount_; }

private:
    void Handle(std::optional<QChar> c);
    void CompleteRecord();
    void Halt(const QString &text, const QString &title);
    void DropOverlongRecord();
    void WarnOfDroppedWaitingCharacters();

    ReceiveHost &host_;
    QString receivedLine_;
    bool inParameterBlock_ = false;
    bool countingBlankLines_ = false;
    int16_t blankLineCount_ = 0;
    bool busy_ = false;
    qint64 overlongRecords_ = 0;
    qint64 droppedWaiting_ = 0;
    bool warnedUnrecognised_ = false;
    bool warnedDroppedWaiting_ = false;
    std::deque<std::optional<QChar>> waiting_;
};
