// SPDX-License-Identifier: GPL-3.0-or-later
// ir-simulator: a thermometer on a pseudo-terminal, served through a COM<N> link.
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <poll.h>
#include <stdexcept>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "simulator/OperatorSession.h"
#include "simulator/PseudoTerminal.h"

using namespace simulator;

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int)
{
    stopRequested = 1;
}

void InstallStopHandlers()
{
    struct sigaction action {};
    action.sa_handler = RequestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void Say(const QString &text)
{
    std::fprintf(stderr, "ir-simulator: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// Sleeps up to ms in short slices; false as soon as the listener is gone or a
// stop was asked for.
bool WaitWhileListening(const PseudoTerminal &pty, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!stopRequested && pty.HasListener()) {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            return true;
        poll(nullptr, 0, static_cast<int>(std::min<qint64>(left, 20)));
    }
    return false;
}

[[noreturn]] void Usage(const QCommandLineParser &parser, const QString &problem)
{
    std::fprintf(stderr, "ir-simulator: %s\n\n%s", problem.toLocal8Bit().constData(),
                 parser.helpText().toLocal8Bit().constData());
    std::exit(2);
}

SessionOptions ReadOptions(QCommandLineParser &parser, QString &link)
{
    const QCommandLineOption linkOption("link", "Path of the COM link to create (default ./COM1).", "PATH", "COM1");
    const QCommandLineOption modeOption("mode",
                                        "realtime (parameter block, then one reading per interval) or memory "
                                        "(the stored readings). Default realtime.",
                                        "MODE", "realtime");
    const QCommandLineOption intervalOption("interval", "Reading interval in whole seconds (default 1).", "SECS", "1");
    const QCommandLineOption unitsOption("units", "F or C (default F).", "UNITS", "F");
    const QCommandLineOption speedupOption("speedup", "Divide every wait by N (default 1).", "N", "1");
    const QCommandLineOption recordsOption("records",
                                           "Memory locations sent in memory mode (default 25; every "
                                           "seventh, or the last of fewer than seven, is empty).",
                                           "N", "25");
    const QCommandLineOption readingsOption("readings",
                                            "Readings sent in realtime mode before the run ends, the line "
                                            "kept open (default 0: no end).",
                                            "N", "0");
    const QCommandLineOption scriptOption("script",
                                          "Send the script FILE instead of a mode: lines \"send TEXT\" "
                                          "(escapes \\r \\n \\t \\v \\a \\\\ \\xHH), \"pause MS\", \"block\", "
                                          "\"reading VALUE\", \"stored N VALUE\", \"empty\"; # starts a comment.",
                                          "FILE");
    const QCommandLineOption highOption("high", "High alarm limit of the block (default 100 F / 38 C).", "VALUE");
    const QCommandLineOption lowOption("low", "Low alarm limit of the block (default 50 F / 10 C).", "VALUE");
    const QCommandLineOption seedOption("seed", "Seed of the readings' wander (default 1).", "N", "1");
    parser.setApplicationDescription(
        "Emulates the infrared thermometer on a pseudo-terminal. Makes PATH a symbolic link to the device, waits "
        "until a program opens it, then transmits as the thermometer's operator would; stops when the port is "
        "closed and starts over on the next open. Nothing is sent while no program listens. The link is removed "
        "on exit (Ctrl+C, SIGTERM).");
    parser.addHelpOption();
    parser.addOptions({linkOption, modeOption, intervalOption, unitsOption, speedupOption, recordsOption,
                       readingsOption, scriptOption, highOption, lowOption, seedOption});
    parser.process(*QCoreApplication::instance());
    if (!parser.positionalArguments().isEmpty())
        Usage(parser, "unexpected argument " + parser.positionalArguments().front());

    SessionOptions options;
    link = parser.value(linkOption);
    const QString mode = parser.value(modeOption).toLower();
    if (mode == "realtime")
        options.mode = SessionMode::Realtime;
    else if (mode == "memory")
        options.mode = SessionMode::Memory;
    else
        Usage(parser, "--mode must be realtime or memory");

    const QString units = parser.value(unitsOption).toUpper();
    if (units != "F" && units != "C")
        Usage(parser, "--units must be F or C");
    ParameterSet &p = options.parameters;
    p.units = units == "F" ? Units::Fahrenheit : Units::Celsius;
    if (p.units == Units::Celsius) {
        p.highAlarm = 38.0;
        p.lowAlarm = 10.0;
    }
    bool ok = false;
    p.intervalSeconds = parser.value(intervalOption).toInt(&ok);
    if (!ok || p.intervalSeconds < 1 || p.intervalSeconds > 3600)
        Usage(parser, "--interval must be a whole number of seconds from 1 to 3600");
    options.speedup = parser.value(speedupOption).toDouble(&ok);
    if (!ok || !(options.speedup > 0.0) || options.speedup > 10000.0)
        Usage(parser, "--speedup must be a number above 0 and at most 10000");
    options.records = parser.value(recordsOption).toInt(&ok);
    if (!ok || options.records < 0 || options.records > 100000)
        Usage(parser, "--records must be a whole number from 0 to 100000");
    options.readings = parser.value(readingsOption).toLongLong(&ok);
    if (!ok || options.readings < 0)
        Usage(parser, "--readings must be a whole number from 0 up");
    options.seed = parser.value(seedOption).toUInt(&ok);
    if (!ok)
        Usage(parser, "--seed must be a whole number");
    for (const auto &[option, target] : {std::pair{&highOption, &p.highAlarm}, std::pair{&lowOption, &p.lowAlarm}}) {
        if (!parser.isSet(*option))
            continue;
        *target = parser.value(*option).toDouble(&ok);
        if (!ok)
            Usage(parser, "--" + option->names().front() + " must be a number");
    }
    // The session statistics of the block sit around the middle of the limits.
    const double middle = (p.highAlarm + p.lowAlarm) / 2.0;
    const double span = std::abs(p.highAlarm - p.lowAlarm);
    p.maximum = std::round((middle + 0.16 * span) * 10.0) / 10.0;
    p.minimum = std::round((middle - 0.16 * span) * 10.0) / 10.0;
    p.average = std::round((middle + 0.02 * span) * 10.0) / 10.0;
    if (parser.isSet(scriptOption)) {
        options.mode = SessionMode::Script;
        try {
            options.script = LoadScript(parser.value(scriptOption), p);
        } catch (const std::runtime_error &error) {
            Usage(parser, QString::fromLocal8Bit(error.what()));
        }
    }
    return options;
}

// One opening of the port: the operator's session until it ends or the port closes.
void Serve(PseudoTerminal &pty, const SessionOptions &options)
{
    // The operator presses the button a moment after the program is ready;
    // the program also discards anything that arrives while it opens.
    if (!WaitWhileListening(pty, 300))
        return;
    OperatorSession session(options);
    qint64 sent = 0;
    while (!stopRequested) {
        const std::optional<OperatorSession::Step> step = session.Next();
        if (!step) {
            Say(QString("session complete (%1 bytes sent)").arg(sent));
            return;
        }
        if (!pty.Write(step->bytes))
            return;
        sent += step->bytes.size();
        if (!WaitWhileListening(pty, step->waitMs))
            return;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ir-simulator");
    QCommandLineParser parser;
    QString link;
    const SessionOptions options = ReadOptions(parser, link);
    InstallStopHandlers();

    try {
        PseudoTerminal pty;
        pty.LinkAs(QDir::cleanPath(QDir::current().absoluteFilePath(link)));
        const char *modeName = options.mode == SessionMode::Realtime ? "realtime"
                               : options.mode == SessionMode::Memory ? "memory"
                                                                     : "script";
        Say(QString("%1 -> %2 (%3 mode, %4, interval %5 s, speed-up %6)")
                .arg(pty.LinkPath(), pty.DeviceName(), modeName,
                     QString::fromLatin1(UnitsText(options.parameters.units).trimmed()))
                .arg(options.parameters.intervalSeconds)
                .arg(options.speedup));
        while (!stopRequested) {
            if (!pty.HasListener()) {
                poll(nullptr, 0, 20);
                continue;
            }
            Say("port opened");
            Serve(pty, options);
            // A finished session (or a program that stopped reading) keeps
            // the line quiet until the port is closed; the next open starts over.
            while (!stopRequested && pty.HasListener())
                poll(nullptr, 0, 20);
            if (!stopRequested)
                Say("port closed");
        }
        Say("exiting; link removed");
    } catch (const std::runtime_error &error) {
        Say(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return 0;
}
