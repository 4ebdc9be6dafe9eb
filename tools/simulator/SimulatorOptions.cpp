// SPDX-License-Identifier: GPL-3.0-or-later
// The ir-simulator's options, one row each.
#include "simulator/SimulatorOptions.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "simulator/SimulatorScript.h"

namespace simulator {

namespace {

// A whole number from low to high, or nothing.
std::optional<qint64> WholeNumber(const QString &text, qint64 low, qint64 high)
{
    // toLongLong clears ok for empty text, for "2.5" and for a number too big for qint64, so all
    // of these end up as nothing, like a value outside the range.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> Number(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A count with no upper end, where 0 means no end or never.
QString SetCount(const QString &value, qint64 &count)
{
    const auto number = WholeNumber(value, 0, std::numeric_limits<qint64>::max());
    // On a refusal count keeps its earlier value, since it is written only after the check.
    if (!number)
        return "must be a whole number from 0 up";
    count = *number;
    return QString();
}

// An alarm limit of the block: any number.
template <double ParameterSet::*limit> QString SetLimit(const QString &value, SimulatorSettings &settings)
{
    const auto number = Number(value);
    if (!number)
        return "must be a number";
    // The field is a template argument, so each limit gets a plain function of its own with the
    // signature that a row's apply pointer needs.
    settings.session.parameters.*limit = *number;
    return QString();
}

// In the order of the help, and applied in this order: a row may rely on
// what earlier rows set (the alarm limits' defaults follow the units).
const SimulatorOption rows[] = {
    {"link", "PATH", "Path of the COM link to create (default ./COM1).", "COM1",
     [](const QString &value, SimulatorSettings &settings) {
         settings.link = value;
         return QString();
     }},
    {"replace", nullptr,
     "Serve at PATH even when a link is there already (perhaps to a real thermometer), putting it back on exit. "
     "Without it such a link is refused; a stale link to a pseudo-terminal that is gone is always replaced.",
     nullptr,
     [](const QString &, SimulatorSettings &settings) {
         // A switch has no value to look at. The row has no default either, so being called at all
         // means the switch was given.
         settings.existingLink = ExistingLink::Replace;
         return QString();
     }},
    {"mode", "MODE",
     "realtime (parameter block, then one reading per interval) or memory (the stored readings). Default realtime.",
     "realtime",
     [](const QString &value, SimulatorSettings &settings) {
         const QString mode = value.toLower();
         if (mode == "realtime")
             settings.session.mode = SessionMode::Realtime;
         else if (mode == "memory")
             settings.session.mode = SessionMode::Memory;
         else
             return QString("must be realtime or memory");
         return QString();
     }},
    {"interval", "SECS", "Reading interval in whole seconds (default 1).", "1",
     [](const QString &value, SimulatorSettings &settings) {
         // The upper bound also keeps the cast to int below from losing anything.
         const auto seconds = WholeNumber(value, 1, 3600);
         if (!seconds)
             return QString("must be a whole number of seconds from 1 to 3600");
         settings.session.parameters.intervalSeconds = static_cast<int>(*seconds);
         return QString();
     }},
    {"units", "UNITS", "F or C (default F).", "F",
     [](const QString &value, SimulatorSettings &settings) {
         const QString units = value.toUpper();
         if (units != "F" && units != "C")
             return QString("must be F or C");
         ParameterSet &p = settings.session.parameters;
         p.units = units == "F" ? Units::Fahrenheit : Units::Celsius;
         // The limits' defaults in Celsius; --high and --low come later.
         if (p.units == Units::Celsius) {
             // Fahrenheit leaves the limits as they were. With "--units C --high 40" this sets 38
             // and 10, then the later high row makes it 40 and 10, whichever order the user typed
             // them in.
             p.highAlarm = 38.0;
             p.lowAlarm = 10.0;
         }
         return QString();
     }},
    {"speedup", "N", "Divide every wait by N (default 1).", "1",
     [](const QString &value, SimulatorSettings &settings) {
         const auto speedup = Number(value);
         // Written as a negated comparison so that NaN is refused too: every comparison with NaN
         // is false, and a plain "<= 0.0" would let it pass. Zero must stay out because waits are
         // divided by this number.
         if (!speedup || !(*speedup > 0.0) || *speedup > 10000.0)
             return QString("must be a number above 0 and at most 10000");
         settings.session.speedup = *speedup;
         return QString();
     }},
    {"records", "N",
     "Memory locations sent in memory mode (default 25; every seventh, or the last of fewer than seven, is empty).",
     "25",
     [](const QString &value, SimulatorSettings &settings) {
         const auto records = WholeNumber(value, 0, 100000);
         if (!records)
             return QString("must be a whole number from 0 to 100000");
         settings.session.records = static_cast<int>(*records);
         return QString();
     }},
    {"readings", "N", "Readings sent in realtime mode before the run ends, the line kept open (default 0: no end).",
     "0", [](const QString &value, SimulatorSettings &settings) { return SetCount(value, settings.session.readings); }},
    {"script", "FILE",
     "Send the script FILE instead of a mode: lines \"send TEXT\" (escapes \\r \\n \\t \\v \\a \\\\ \\xHH), "
     "\"pause MS\", \"block\", \"reading VALUE\", \"stored N VALUE\", \"empty\"; # starts a comment.",
     nullptr,
     [](const QString &value, SimulatorSettings &settings) {
         // The mode row has a default and so has already run; setting the mode here makes --script
         // win even over "--mode memory". Only the file's name is kept for now, because parsing it
         // needs the final parameters.
         settings.session.mode = SessionMode::Script;
         settings.scriptFile = value;
         return QString();
     }},
    {"high", "VALUE", "High alarm limit of the block (default 100 F / 38 C).", nullptr,
     SetLimit<&ParameterSet::highAlarm>},
    {"low", "VALUE", "Low alarm limit of the block (default 50 F / 10 C).", nullptr, SetLimit<&ParameterSet::lowAlarm>},
    {"seed", "N", "Seed of the readings' wander (default 1).", "1",
     [](const QString &value, SimulatorSettings &settings) {
         // The bound is the largest uint32_t, so 4294967295 is taken and 4294967296 is refused
         // instead of wrapping to 0.
         const auto seed = WholeNumber(value, 0, std::numeric_limits<uint32_t>::max());
         if (!seed)
             return QString("must be a whole number");
         settings.session.seed = static_cast<uint32_t>(*seed);
         return QString();
     }},
    {"unplug-after", "N",
     "Pull the cable after N records (the parameter block not counted) of each plugging in: the link and the "
     "pseudo-terminal go, as an unplugged USB adapter's device does (default 0: never).",
     "0",
     [](const QString &value, SimulatorSettings &settings) { return SetCount(value, settings.pulls.recordsBefore); }},
    {"replug-after", "SECS",
     "Plug the cable back in SECS seconds after a pull (not divided by --speedup), as a new pseudo-terminal "
     "at the same link; never: leave it out (default 2).",
     "2",
     [](const QString &value, SimulatorSettings &settings) {
         // An empty optional means the cable stays out. It has to be reset explicitly, as fresh
         // settings hold 2 seconds. The word is tested before the text is read as a number.
         if (value.toLower() == "never") {
             settings.pulls.replugSeconds.reset();
             return QString();
         }
         const auto seconds = Number(value);
         // Zero is allowed here, unlike for the speed-up; the negated test again refuses NaN.
         if (!seconds || !(*seconds >= 0.0) || *seconds > 86400.0)
             return QString("must be a number of seconds from 0 to 86400, or never");
         settings.pulls.replugSeconds = *seconds;
         return QString();
     }},
    {"unplugs", "K", "How many times the cable is pulled (default 1).", "1",
     [](const QString &value, SimulatorSettings &settings) {
         const auto count = WholeNumber(value, 1, 1000000);
         if (!count)
             return QString("must be a whole number from 1 to 1000000");
         settings.pulls.count = static_cast<int>(*count);
         return QString();
     }},
};

// The session statistics of the block sit around the middle of the limits.
void PlaceStatistics(ParameterSet &p)
{
    // Limits of 100 and 50 give a middle of 75 and a span of 50, hence maximum 83, minimum 67 and
    // average 76.
    const double middle = (p.highAlarm + p.lowAlarm) / 2.0;
    // The absolute value keeps the maximum from falling below the minimum when the high limit is
    // given lower than the low one.
    const double span = std::abs(p.highAlarm - p.lowAlarm);
    // Scaling by 10 around the rounding leaves one decimal: limits of 38 and 10 give 28.48, which
    // becomes 28.5.
    p.maximum = std::round((middle + 0.16 * span) * 10.0) / 10.0;
    p.minimum = std::round((middle - 0.16 * span) * 10.0) / 10.0;
    p.average = std::round((middle + 0.02 * span) * 10.0) / 10.0;
}

} // namespace

void DescribeSimulatorOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Emulates the infrared thermometer on a pseudo-terminal. Makes PATH a symbolic link to the device, waits "
        "until a program opens it, then transmits as the thermometer's operator would; stops when the port is "
        "closed and starts over on the next open. Nothing is sent while no program listens. On exit (Ctrl+C, "
        "SIGTERM) the link is removed, and a link it replaced is put back.");
    parser.addHelpOption();
    parser.addVersionOption();
    for (const SimulatorOption &row : rows) {
        // The value name decides the kind of option: with one, the parser expects a value after
        // the option; without one it is a switch.
        QCommandLineOption option = row.valueName ? QCommandLineOption(row.name, row.help, row.valueName)
                                                  : QCommandLineOption(row.name, row.help);
        // With the default registered here, parser.value() returns it for an option that was not
        // given, which ApplySimulatorOptions relies on.
        if (row.defaultValue)
            option.setDefaultValue(row.defaultValue);
        parser.addOption(option);
    }
}

// The parser must have been set up by DescribeSimulatorOptions and have parsed the command line
// already. After a problem the settings may be partly filled, as earlier rows have been applied by
// then.
QString ApplySimulatorOptions(const QCommandLineParser &parser, SimulatorSettings &settings)
{
    if (!parser.positionalArguments().isEmpty())
        return "unexpected argument " + parser.positionalArguments().front();
    for (const SimulatorOption &row : rows) {
        // A row with a default runs every time, so the table's default overrides the initial value
        // in the settings. A row without one is skipped unless given; otherwise an absent --high
        // would fail on empty text.
        if (!row.defaultValue && !parser.isSet(row.name))
            continue;
        // The first row with a problem ends the run, giving for example "--units must be F or C".
        const QString problem = row.apply(parser.value(row.name), settings);
        if (!problem.isEmpty())
            return QString("--%1 %2").arg(row.name, problem);
    }
    // A pull would put the replaced link back: the name would lead to the
    // thermometer it was taken from instead of vanishing.
    if (settings.pulls.recordsBefore > 0 && settings.existingLink == ExistingLink::Replace)
        return "--unplug-after cannot be used with --replace";
    ParameterSet &p = settings.session.parameters;
    // This waits until all rows have run, because the limits are final only then, and comes before
    // the script is loaded, because a "block" line there is built from these parameters.
    PlaceStatistics(p);
    if (settings.session.mode == SessionMode::Script) {
        try {
            settings.session.script = LoadScript(settings.scriptFile, p);
        } catch (const std::runtime_error &error) {
            // An unreadable file or a bad script line arrives as an exception and leaves as
            // returned text, so the caller has one way to learn of either kind of problem.
            return QString::fromLocal8Bit(error.what());
        }
    }
    return QString();
}

} // namespace simulator
