// SPDX-License-Identifier: GPL-3.0-or-later
// The ir-simulator's command line as a table: each option is one row that
// names it, explains it and says how its value sets the simulator up, so a
// new option is a new row.
#pragma once

#include <optional>

#include <QCommandLineParser>
#include <QString>

#include "simulator/OperatorSession.h"
#include "simulator/PseudoTerminal.h"

namespace simulator {

// Pulling the cable during a run: the link and the terminal go, and come
// back after a pause as a new terminal at the same name.
struct CablePulls {
    qint64 recordsBefore = 0;                  // records sent (the block not counted) before each pull; 0: never pulled
    std::optional<double> replugSeconds = 2.0; // none: left unplugged
    int count = 1;                             // pulls in all
};

// Everything the command line decides.
struct SimulatorSettings {
    QString link; // the COM link to create, as given
    ExistingLink existingLink = ExistingLink::Keep;
    SessionOptions session; // what each opening of the port is sent
    QString scriptFile;     // in script mode; loaded once the block's limits are known
    CablePulls pulls;
};

struct SimulatorOption {
    const char *name;         // without the leading "--"
    const char *valueName;    // shown in the help, e.g. "SECS"; nullptr: a switch
    const char *help;         // the help line, its default included
    const char *defaultValue; // nullptr: the row applies only when given
    // Sets the value into settings. What is wrong with the value, told as
    // what it must be ("must be F or C"; the option's name goes before it),
    // or an empty string when it is fine.
    QString (*apply)(const QString &value, SimulatorSettings &settings);
};

// Gives parser the description, --help, --version and every row's option.
void DescribeSimulatorOptions(QCommandLineParser &parser);

// Applies what parser read to a fresh set of settings. The problem with the
// command line, or an empty string with settings filled in.
QString ApplySimulatorOptions(const QCommandLineParser &parser, SimulatorSettings &settings);

} // namespace simulator
