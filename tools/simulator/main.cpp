// SPDX-License-Identifier: GPL-3.0-or-later
// ir-simulator: a thermometer on a pseudo-terminal, served through a COM<N> link.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <optional>
#include <stdexcept>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "simulator/OperatorSession.h"
#include "simulator/PluggableLine.h"
#include "simulator/PseudoTerminal.h"
#include "simulator/SimulatorOptions.h"
#include "version/ProgramVersion.h"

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

SimulatorSettings ReadOptions(QCommandLineParser &parser)
{
    DescribeSimulatorOptions(parser);
    parser.process(*QCoreApplication::instance());
    SimulatorSettings settings;
    const QString problem = ApplySimulatorOptions(parser, settings);
    if (!problem.isEmpty())
        Usage(parser, problem);
    return settings;
}

// Sleeps up to seconds in short slices; false when a stop was asked for first.
bool Pause(double seconds)
{
    QElapsedTimer timer;
    timer.start();
    const auto ms = static_cast<qint64>(seconds * 1000.0);
    while (!stopRequested) {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            return true;
        poll(nullptr, 0, static_cast<int>(std::min<qint64>(left, 100)));
    }
    return false;
}

// How one opening of the port ended.
enum class Served { Closed, Complete, Pull };

// One opening of the port: the operator's session until it ends, the port
// closes, or recordsBefore records (not 0) have gone and the cable is to be pulled.
Served Serve(PseudoTerminal &pty, OperatorSession &session, qint64 recordsBefore)
{
    // The operator presses the button a moment after the program is ready;
    // the program also discards anything that arrives while it opens.
    if (!WaitWhileListening(pty, 300))
        return Served::Closed;
    qint64 sent = 0;
    qint64 records = 0;
    while (!stopRequested) {
        const std::optional<OperatorSession::Step> step = session.Next();
        if (!step) {
            Say(QString("session complete (%1 bytes sent)").arg(sent));
            return Served::Complete;
        }
        if (!pty.Write(step->bytes))
            return Served::Closed;
        sent += step->bytes.size();
        const bool pull = !step->bytes.startsWith(Vt) && ++records == recordsBefore;
        // Pulled in the pause after the record, once the program has read it.
        if (!WaitWhileListening(pty, step->waitMs))
            return Served::Closed;
        if (pull)
            return Served::Pull;
    }
    return Served::Closed;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ir-simulator");
    QCoreApplication::setApplicationVersion(ProgramVersion);
    QCommandLineParser parser;
    const SimulatorSettings settings = ReadOptions(parser);
    const SessionOptions &options = settings.session;
    InstallStopHandlers();

    try {
        PluggableLine cable(QDir::cleanPath(QDir::current().absoluteFilePath(settings.link)), settings.existingLink);
        const QString replaced = cable.Replaced();
        if (!cable.Line().ReplacedTarget().isEmpty())
            Say(QString("replaced the link to %1 for now; it is put back on exit").arg(replaced));
        else if (!replaced.isEmpty())
            Say(QString("replaced a stale link to %1 (the pseudo-terminal it was made for is gone)").arg(replaced));
        const char *modeName = options.mode == SessionMode::Realtime ? "realtime"
                               : options.mode == SessionMode::Memory ? "memory"
                                                                     : "script";
        Say(QString("%1 -> %2 (%3 mode, %4, interval %5 s, speed-up %6)")
                .arg(cable.LinkPath(), cable.Line().DeviceName(), modeName,
                     QString::fromLatin1(UnitsText(options.parameters.units).trimmed()))
                .arg(options.parameters.intervalSeconds)
                .arg(options.speedup));
        int pullsLeft = settings.pulls.recordsBefore > 0 ? settings.pulls.count : 0;
        // A pulled cable interrupts the operator's session; plugged in again,
        // the thermometer goes on with it. A port the program closes starts over.
        std::optional<OperatorSession> session;
        while (!stopRequested && cable.IsPlugged()) {
            PseudoTerminal &pty = cable.Line();
            if (!pty.HasListener()) {
                poll(nullptr, 0, 20);
                continue;
            }
            Say("port opened");
            if (!session)
                session.emplace(options);
            const Served served = Serve(pty, *session, pullsLeft > 0 ? settings.pulls.recordsBefore : 0);
            if (served == Served::Pull) {
                cable.Unplug();
                --pullsLeft;
                Say(QString("cable pulled (%1 more to come)").arg(pullsLeft));
                if (!settings.pulls.replugSeconds) {
                    Say("left unplugged");
                    while (!stopRequested)
                        poll(nullptr, 0, 1000);
                    break;
                }
                if (!Pause(*settings.pulls.replugSeconds))
                    break;
                cable.Replug();
                Say(QString("cable plugged back in -> %1").arg(cable.Line().DeviceName()));
                continue;
            }
            session.reset();
            // A finished session (or a program that stopped reading) keeps
            // the line quiet until the port is closed; the next open starts over.
            while (!stopRequested && pty.HasListener())
                poll(nullptr, 0, 20);
            if (!stopRequested)
                Say("port closed");
        }
        const QString putBack = cable.IsPlugged() ? cable.Line().ReplacedTarget() : QString();
        if (cable.IsPlugged())
            cable.Line().RemoveLink();
        Say(putBack.isEmpty() ? QString("exiting; link removed") : "exiting; link put back to " + putBack);
    } catch (const LinkTaken &taken) {
        Say(QString::fromLocal8Bit(taken.what()) +
            ". Add --replace to serve there anyway; the link is put back on exit.");
        return 1;
    } catch (const std::runtime_error &error) {
        Say(QString::fromLocal8Bit(error.what()));
        return 1;
    }
    return 0;
}
