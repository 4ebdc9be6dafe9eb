// SPDX-License-Identifier: GPL-3.0-or-later
// Script files for the simulator: raw bytes and pauses, one command a line.
//
//   # a comment; blank lines are ignored too
//   send TEXT        the bytes of TEXT (everything after "send "), with the
//                    escapes \r \n \t \v (VT) \a (BEL) \\ and \xHH
//   pause MS         wait MS milliseconds (divided by the speed-up)
//   block            a parameter block for the chosen units and interval
//   reading VALUE    a live reading record, e.g. "reading 72.5"
//   stored N VALUE   a memory record for location N
//   empty            an empty memory location (BEL alone)
//
// A CR at the very end of a line (a file edited with CR LF line ends) is not
// part of the line; write \r for a CR that is to be sent.
#pragma once

#include <vector>

#include <QByteArray>
#include <QString>

#include "simulator/ThermometerRecords.h"

namespace simulator {

struct ScriptStep {
    QByteArray bytes; // sent first (may be empty)
    int pauseMs = 0;  // then this long a pause, before the speed-up
};

// The bytes of a "send" text with its escapes replaced; a bad escape is a
// std::runtime_error.
QByteArray UnescapeSendText(const QByteArray &text);

// Parses a whole script; the parameter block of "block" uses the parameters
// given. A line that is not one of the commands is a std::runtime_error that
// names its line number.
std::vector<ScriptStep> ParseScript(const QByteArray &script, const ParameterSet &parameters);

// Reads and parses a script file; a file that cannot be read is a std::runtime_error.
std::vector<ScriptStep> LoadScript(const QString &path, const ParameterSet &parameters);

} // namespace simulator
