// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: --help and --version are answered before any
// window (so they work without a display); Qt takes its own options; anything
// else is refused, since the program's settings live in its working folder.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace CommandLine {

// The arguments after the program's name, as given.
QStringList ArgumentsOf(int argc, char **argv);

// The text to print and exit with when the arguments ask for the help or the
// version (the first of -h, --help, --version wins); nothing otherwise.
std::optional<QString> Answer(const QStringList &arguments);

// The refusal of the first argument Qt did not take as its own, with a
// pointer to --help; the empty text when there is none.
QString Refusal(const QStringList &argumentsLeft);

// What korvanex --help prints.
QString HelpText();

} // namespace CommandLine
