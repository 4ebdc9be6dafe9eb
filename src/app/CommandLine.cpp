// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: the help, the version and the refusal of
// arguments the program has no use for.
#include "app/CommandLine.h"

#include "version/ProgramVersion.h"

namespace CommandLine {

// Works out the texts for the command line but prints nothing itself: main writes an answer to
// standard output and returns 0, or a refusal to standard error and returns 2. Answer gets the raw
// arguments before QApplication exists, Refusal those that QApplication has left over. Help
// therefore wins over a bad argument: "foo --help" prints the help.
QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList arguments;
    // Starts at 1 to skip the program's name; with argc 0 or 1 the list stays empty.
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

std::optional<QString> Answer(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        // Whole, case-sensitive matches at any position, even where a Qt option expects its value:
        // "-style --help" gives the help.
        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return HelpText();
        if (argument == QLatin1String("--version"))
            return QStringLiteral("korvanex %1\n").arg(QLatin1String(ProgramVersion));
    }
    return std::nullopt;
}

QString Refusal(const QStringList &argumentsLeft)
{
    // The empty text tells main to carry on, and returning here keeps front() off an empty list.
    if (argumentsLeft.isEmpty())
        return QString();
    return QStringLiteral("korvanex: unexpected argument %1\nTry 'korvanex --help' for more information.\n")
        .arg(argumentsLeft.front());
}

QString HelpText()
{
    // File names and the status 2 are written out here, so a change to them elsewhere, such as
    // main's return value, must be repeated in this text.
    return QStringLiteral("Usage: korvanex [QT-OPTION]...\n"
                          "  or:  korvanex --help | --version\n"
                          "Logs a hand-held infrared thermometer on a serial port (4800 baud, 8 data\n"
                          "bits, no parity, 1 stop bit). It shows every live reading coloured against\n"
                          "two alarm limits and sounded when outside them, plots the readings on a\n"
                          "strip chart, drives a temperature bar, writes a reading log, downloads the\n"
                          "thermometer's memory and saves text files, spreadsheet workbooks (.xls and\n"
                          ".xlsx) and plot files (.rec).\n"
                          "\n"
                          "The folder it is started in is its working folder. There it reads and, on\n"
                          "leaving, writes Settings.dat, keeps ProgramOptions.ini and the reading log\n"
                          "LAST_OBTAINED_DATA_PTS.dat, takes port N to be the device that a link\n"
                          "named COM<N> points to (/dev/ttyS<N-1> without one), and opens the manual\n"
                          "Web Manual/Index.html for HELP > ONLINE MANUAL. korvanex-launch prepares a\n"
                          "working folder of the user's own and starts the program in it.\n"
                          "\n"
                          "Options:\n"
                          "  -h, --help     print this help and exit\n"
                          "  --version      print the version and exit\n"
                          "\n"
                          "Qt's own options are accepted as well, such as -platform NAME, -display\n"
                          "DISPLAY and -style STYLE; any other argument is refused with status 2.\n");
}

} // namespace CommandLine
