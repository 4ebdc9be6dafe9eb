// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line: the help and the version are answered, the
// help names every option the program takes, and stray arguments are refused.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "support/QtPrinting.h"
#include "version/ProgramVersion.h"

namespace {

// Each test in the file hands a literal argument list straight to one of CommandLine's static
// functions and compares the text that comes back. Answer gives a text when the help or the
// version is asked for and nullopt when neither is.
TEST(CommandLine, AnswersTheHelpByEitherName)
{
    EXPECT_EQ(CommandLine::Answer({"--help"}), CommandLine::HelpText());
    // The search goes past arguments that are not its own: -platform and its value come first and
    // do not hide -h.
    EXPECT_EQ(CommandLine::Answer({"-platform", "offscreen", "-h"}), CommandLine::HelpText());
}

TEST(CommandLine, AnswersTheVersionOfTheProgram)
{
    EXPECT_EQ(CommandLine::Answer({"--version"}), QStringLiteral("korvanex %1\n").arg(ProgramVersion));
    // The version is answered alone here, without the help after it.
    EXPECT_EQ(CommandLine::Answer({"--version", "--help"}), QStringLiteral("korvanex %1\n").arg(ProgramVersion));
}

TEST(CommandLine, RunsWhenNeitherIsAskedFor)
{
    EXPECT_EQ(CommandLine::Answer({}), std::nullopt);
    // The whole word has to match, since a comparison by prefix would take --helpful for --help.
    EXPECT_EQ(CommandLine::Answer({"-platform", "offscreen", "--helpful"}), std::nullopt);
}

TEST(CommandLine, TheHelpNamesEachOptionAndWhatTheProgramDoes)
{
    const QString help = CommandLine::HelpText();
    EXPECT_TRUE(help.startsWith("Usage: korvanex "));
    for (const char *option : {"-h, --help", "--version", "-platform NAME"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    for (const char *fact : {"infrared thermometer", "working folder", "Settings.dat", "COM<N>", "korvanex-launch"})
        EXPECT_TRUE(help.contains(QLatin1String(fact))) << fact;
    // Lines are held to 80 characters; the empty piece after a final line feed passes as well.
    for (const QString &line : help.split('\n'))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

TEST(CommandLine, RefusesWhatQtLeftOver)
{
    EXPECT_EQ(CommandLine::Refusal({}), QString());
    const QString refusal = CommandLine::Refusal({"Settings.dat", "more"});
    // The line feed directly after the name shows that only the first of the two leftovers is
    // named on this line.
    EXPECT_TRUE(refusal.startsWith("korvanex: unexpected argument Settings.dat\n")) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains("korvanex --help"));
}

TEST(CommandLine, TakesTheArgumentsAfterTheProgramsName)
{
    char program[] = "korvanex";
    char first[] = "--version";
    char second[] = "-platform";
    // The count of 3 includes the program's name but not the closing null pointer, so two
    // arguments remain.
    char *argv[] = {program, first, second, nullptr};
    EXPECT_EQ(CommandLine::ArgumentsOf(3, argv), QStringList({"--version", "-platform"}));
}

} // namespace
