// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's command line: what each option sets, how options given in
// any order combine, and the message for each value it refuses.
#include "simulator/SimulatorOptions.h"

#include <gtest/gtest.h>

#include "support/QtPrinting.h"
#include "support/TempFolder.h"

namespace {

using namespace simulator;

// Reads arguments as the program does; the problem, or "" with settings.
QString Read(const QStringList &arguments, SimulatorSettings &settings)
{
    // A new parser for each call, so no option carries over from an earlier command line.
    QCommandLineParser parser;
    DescribeSimulatorOptions(parser);
    // QCommandLineParser takes the first argument as the program's name, so one is put in front.
    // parse() reports an error by returning false, where process() would end the test program.
    if (!parser.parse(QStringList{"ir-simulator"} + arguments))
        return parser.errorText();
    return ApplySimulatorOptions(parser, settings);
}

// The member defaults are what an empty command line gives, so a case names only what its options
// change. Designated initialisers must follow the order of these members.
struct Accepted {
    QStringList arguments;
    QString link = "COM1";
    ExistingLink existingLink = ExistingLink::Keep;
    SessionMode mode = SessionMode::Realtime;
    Units units = Units::Fahrenheit;
    int interval = 1;
    double high = 100.0, low = 50.0;
    double maximum = 83.0, minimum = 67.0, average = 76.0; // placed between the limits
    double speedup = 1.0;
    int records = 25;
    qint64 readings = 0;
    uint32_t seed = 1;
    qint64 pullAfter = 0;
    // Empty stands for never. 0.0 is a different value, a wait of no time, and the two must not be
    // confused.
    std::optional<double> replugSeconds = 2.0;
    int pulls = 1;
};

TEST(SimulatorOptions, EachOptionSetsItsPartOfTheSession)
{
    // Words are accepted in either case, as MEMORY, c and NEVER show, and several numbers sit on
    // the edge of what is allowed, such as 3600, 10000 and 4294967295. In one case the high limit
    // is below the low one, which is accepted and kept as given.
    const Accepted cases[] = {
        {.arguments = {}},
        {.arguments = {"--link", "demo/COM3"}, .link = "demo/COM3"},
        {.arguments = {"--replace"}, .existingLink = ExistingLink::Replace},
        {.arguments = {"--mode", "MEMORY", "--records", "0"}, .mode = SessionMode::Memory, .records = 0},
        {.arguments = {"--units", "c"},
         .units = Units::Celsius,
         .high = 38.0,
         .low = 10.0,
         .maximum = 28.5,
         .minimum = 19.5,
         .average = 24.6},
        // A limit given before the units still counts; the other takes the units' default.
        {.arguments = {"--high", "40", "--units", "C"},
         .units = Units::Celsius,
         .high = 40.0,
         .low = 10.0,
         .maximum = 29.8,
         .minimum = 20.2,
         .average = 25.6},
        {.arguments = {"--low", "-20", "--high", "-40"},
         .high = -40.0,
         .low = -20.0,
         .maximum = -26.8,
         .minimum = -33.2,
         .average = -29.6},
        {.arguments = {"--interval", "3600", "--speedup", "0.5", "--readings", "7", "--seed", "4294967295"},
         .interval = 3600,
         .speedup = 0.5,
         .readings = 7,
         .seed = 4294967295u},
        {.arguments = {"--speedup", "10000", "--records", "100000"}, .speedup = 10000.0, .records = 100000},
        {.arguments = {"--unplug-after", "5", "--replug-after", "0.5", "--unplugs", "20"},
         .pullAfter = 5,
         .replugSeconds = 0.5,
         .pulls = 20},
        {.arguments = {"--unplug-after", "1", "--replug-after", "NEVER"}, .pullAfter = 1, .replugSeconds = {}},
        {.arguments = {"--replace", "--replug-after", "0"},
         .existingLink = ExistingLink::Replace,
         .replugSeconds = 0.0},
    };
    for (const Accepted &expected : cases) {
        SCOPED_TRACE(expected.arguments.join(' ').toStdString());
        SimulatorSettings settings;
        // A null QString equals an empty one, so this means no problem. The assertion ends the
        // test at a refusal, before settings that may be half filled are compared.
        ASSERT_EQ(Read(expected.arguments, settings), QString());
        const SessionOptions &session = settings.session;
        const ParameterSet &p = session.parameters;
        EXPECT_EQ(settings.link, expected.link);
        EXPECT_EQ(settings.existingLink, expected.existingLink);
        EXPECT_EQ(session.mode, expected.mode);
        EXPECT_EQ(p.units, expected.units);
        EXPECT_EQ(p.intervalSeconds, expected.interval);
        EXPECT_DOUBLE_EQ(p.highAlarm, expected.high);
        EXPECT_DOUBLE_EQ(p.lowAlarm, expected.low);
        // The three values lie at 66, 34 and 52 hundredths of the way up from the lower limit, to
        // one decimal. For 10 and 38 the span is 28, so the maximum is 10 + 18.48 = 28.5. With the
        // limits reversed, -40 is the lower one and the maximum is -40 + 13.2 = -26.8.
        EXPECT_DOUBLE_EQ(p.maximum, expected.maximum);
        EXPECT_DOUBLE_EQ(p.minimum, expected.minimum);
        EXPECT_DOUBLE_EQ(p.average, expected.average);
        EXPECT_DOUBLE_EQ(session.speedup, expected.speedup);
        EXPECT_EQ(session.records, expected.records);
        EXPECT_EQ(session.readings, expected.readings);
        EXPECT_EQ(session.seed, expected.seed);
        EXPECT_EQ(settings.pulls.recordsBefore, expected.pullAfter);
        // Compares the optionals whole: an empty one equals only another empty one, so never is
        // not mistaken for 0 seconds.
        EXPECT_EQ(settings.pulls.replugSeconds, expected.replugSeconds);
        EXPECT_EQ(settings.pulls.count, expected.pulls);
    }
}

TEST(SimulatorOptions, AScriptsBlockUsesTheLimitsGivenAfterIt)
{
    TempFolder folder;
    folder.Write("run.txt", "block\nreading 30\n");
    SimulatorSettings settings;
    // The script comes first on the line and the units and limit after it. Its block has to be
    // built once every option is known, or it would carry Fahrenheit defaults.
    ASSERT_EQ(Read({"--script", folder.File("run.txt"), "--units", "C", "--low", "5"}, settings), QString());
    // Giving a script selects the mode by itself; no --mode is passed.
    EXPECT_EQ(settings.session.mode, SessionMode::Script);
    // Must hold before the steps are indexed below; each line of the script becomes one step.
    ASSERT_EQ(settings.session.script.size(), 2u);
    EXPECT_EQ(settings.session.script[0].bytes, ParameterBlock(settings.session.parameters));
    EXPECT_TRUE(settings.session.script[0].bytes.contains("  LAL 5.0\r\n")) << "the low limit given";
    // The high limit was not given, so it is the Celsius default of 38. The span from 5 is 33, and
    // 5 + 0.34 * 33 = 16.22.
    EXPECT_TRUE(settings.session.script[0].bytes.contains("  MIN 16.2\r\n")) << "placed between the limits";
    // The script names no units, so its reading takes those of the command line.
    EXPECT_EQ(settings.session.script[1].bytes, ReadingRecord(30.0, Units::Celsius));
}

TEST(SimulatorOptions, RefusedValuesAreNamedWithWhatIsAllowed)
{
    // Many values lie just outside a limit: 3601, 10001, 100001, and 4294967296, one more than 32
    // bits hold. Zero is refused as an interval, a speedup or a number of unplugs, though it is
    // valid for records. An empty value is not read as 0. The last cases are refused for other
    // reasons: two options that exclude each other, and a script that cannot be opened.
    const struct {
        QStringList arguments;
        QString problem;
    } cases[] = {
        {{"--mode", "remote"}, "--mode must be realtime or memory"},
        {{"--units", "K"}, "--units must be F or C"},
        {{"--interval", "0"}, "--interval must be a whole number of seconds from 1 to 3600"},
        {{"--interval", "3601"}, "--interval must be a whole number of seconds from 1 to 3600"},
        {{"--interval", "1.5"}, "--interval must be a whole number of seconds from 1 to 3600"},
        {{"--speedup", "0"}, "--speedup must be a number above 0 and at most 10000"},
        {{"--speedup", "10001"}, "--speedup must be a number above 0 and at most 10000"},
        {{"--speedup", "fast"}, "--speedup must be a number above 0 and at most 10000"},
        {{"--records", "100001"}, "--records must be a whole number from 0 to 100000"},
        {{"--records", "-1"}, "--records must be a whole number from 0 to 100000"},
        {{"--readings", "-1"}, "--readings must be a whole number from 0 up"},
        {{"--seed", "-1"}, "--seed must be a whole number"},
        {{"--seed", "4294967296"}, "--seed must be a whole number"},
        {{"--high", "warm"}, "--high must be a number"},
        {{"--low", ""}, "--low must be a number"},
        {{"extra"}, "unexpected argument extra"},
        {{"--unplug-after", "-1"}, "--unplug-after must be a whole number from 0 up"},
        {{"--replug-after", "soon"}, "--replug-after must be a number of seconds from 0 to 86400, or never"},
        {{"--replug-after", "-1"}, "--replug-after must be a number of seconds from 0 to 86400, or never"},
        {{"--unplugs", "0"}, "--unplugs must be a whole number from 1 to 1000000"},
        {{"--unplug-after", "3", "--replace"}, "--unplug-after cannot be used with --replace"},
        {{"--script", "/nonexistent/run.txt"}, "cannot read /nonexistent/run.txt: No such file or directory"},
    };
    for (const auto &[arguments, problem] : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        SimulatorSettings settings;
        // The whole message is compared, so a change to its wording or to an allowed range has to
        // be made here too.
        EXPECT_EQ(Read(arguments, settings), problem);
    }
}

} // namespace
