// SPDX-License-Identifier: GPL-3.0-or-later
// One fuzz input through the receiving side, with the checks every input must pass.
#include "ReceiveFuzzEntry.h"

#include "RecordingReceiveHost.h"

namespace {
// The character that completes a record: after it CheckEvent expects the received line to be
// empty.
const QChar Bel(7);

// Empty entries and the no-average marker are exempt, since both may be shorter than the 5
// characters asked of other lines.
QString CheckStoredLines(const ParameterLineArray &lines)
{
    for (const QString &line : lines) {
        if (line.isEmpty() || line == NoAverageMarker)
            continue;
        if (line.size() < 5)
            return QStringLiteral("a parameter line shorter than 5 characters was stored");
        if (line.contains(u'\n'))
            return QStringLiteral("a stored parameter line holds a line feed");
    }
    return QString();
}

// Judges the state after character c against the counts taken just before it, so a broken rule is
// pinned to the event that broke it.
QString CheckEvent(const ReceiveStateMachine &machine, const RecordingReceiveHost &host, QChar c, int haltsBefore,
                   qsizetype callsBefore)
{
    const QString &line = machine.ReceivedLine();
    if (line.contains(Bel))
        return QStringLiteral("a BEL was stored in the record");
    if (line.size() > ReceiveStateMachine::MaxRecordLength)
        return QStringLiteral("the record grew past its limit");
    // The titles are not cleared between events or restarts, so this limit covers the whole input.
    if (host.warningTitles.size() > 2)
        return QStringLiteral("a receive warning was given more than once in a run");
    if (!machine.InParameterBlock() && (line.contains(u'\r') || line.contains(u'\n')))
        return QStringLiteral("a line break was stored outside a parameter block");
    if (machine.BlankLineCount() > 5)
        return QStringLiteral("the empty-record count went past the halt");
    // haltTitles only grows during an input, so a larger count means that this very event halted
    // the run.
    const bool halted = host.haltTitles.size() > haltsBefore;
    if (c == Bel && !line.isEmpty())
        return QStringLiteral("a completed record was not cleared");
    // An event that halted is excused here, but not from the check above that the record is empty.
    if (c == Bel && !halted && machine.InParameterBlock())
        return QStringLiteral("a completed parameter block left the block flag set");
    // Both totals run over the whole input. A STOP without a message fails as surely as a message
    // without a STOP.
    if (host.stops != host.haltTitles.size())
        return QStringLiteral("a halt message without exactly one STOP");
    for (qsizetype i = callsBefore; i < host.calls.size(); ++i) {
        const QString &call = host.calls.at(i);
        // mid(9) skips the nine characters of "Download:". A text of a single CR LF passes, as the
        // same pair serves as start and end.
        if (call.startsWith(QStringLiteral("Download:")) &&
            (!call.mid(9).startsWith(QStringLiteral("\r\n")) || !call.endsWith(QStringLiteral("\r\n"))))
            return QStringLiteral("a downloaded record without its line breaks");
        if (call.startsWith(QStringLiteral("Readout:")) && !host.plotting)
            return QStringLiteral("a reading was shown without a plotting mode");
    }
    return CheckStoredLines(host.lines);
}
} // namespace

QString RunReceiveFuzzInput(const uint8_t *data, size_t size)
{
    // The first byte holds the options, so an empty input has nothing to start from.
    if (size == 0)
        return QString();
    RecordingReceiveHost host;
    ReceiveStateMachine machine(host);
    // The link back must be set before the first start, or the start could not discard the
    // machine's partial record.
    host.machine = &machine;
    const bool download = (data[0] & 1) != 0;
    // Bit 1 is inverted, so a first byte of 5 (binary 101) means download, plotting on and the
    // status window open.
    host.plotting = (data[0] & 2) == 0;
    host.statusWindowOpen = (data[0] & 4) != 0;

    for (size_t i = 1; i < size; ++i) {
        // Both flags are off before the first character and again after Stop(), so this one test
        // serves the start and every restart.
        if (!host.sensing && !host.download) {
            if (download)
                host.StartReceivingDownload();
            else
                host.StartSensing();
        }
        // The byte value becomes the character code unchanged, 0 to 255, with no text decoding.
        const QChar c(static_cast<char16_t>(data[i]));
        const int haltsBefore = static_cast<int>(host.haltTitles.size());
        const qsizetype callsBefore = host.calls.size();
        machine.HandleEvent(c);
        const QString broken = CheckEvent(machine, host, c, haltsBefore, callsBefore);
        if (!broken.isEmpty())
            return QStringLiteral("byte %1: ").arg(i) + broken;
        // The call record only serves the checks of one event.
        host.calls.clear();
        // Emptied to keep memory small on long inputs; the halt and warning titles and the stop
        // count must stay, because CheckEvent compares their totals.
        host.logLines.clear();
        host.downloadText.clear();
    }
    return QString();
}
