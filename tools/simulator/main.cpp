// SPDX-License-Identifier: GPL-3.0-or-later
// ir-simulator: a thermometer on a pseudo-terminal, served through a COM<N> link.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include "simulator/OperatorSession.h"
#include "simulator/PseudoTerminal.h"
#include "simulator/SimulatorOptions.h"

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
    const SimulatorSettings settings = ReadOptions(parser);
    const SessionOptions &options = settings.session;
    InstallStopHandlers();

    try {
        PseudoTerminal pty;
        const QString replaced =
            pty.LinkAs(QDir::cleanPath(QDir::current().absoluteFilePath(settings.link)), settings.existingLink);
        if (!pty.ReplacedTarget().isEmpty())
            Say(QString("replaced the link to %1 for now; it is put back on exit").arg(replaced));
        else if (!replaced.isEmpty())
            Say(QString("replaced a stale link to %1 (the pseudo-terminal it was made for is gone)").arg(replaced));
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
        const QString putBack = pty.ReplacedTarget();
        pty.RemoveLink();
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
