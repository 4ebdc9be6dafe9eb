// SPDX-License-Identifier: GPL-3.0-or-later
// Plot files: round trip, the trailer read from the end, damaged files, and the commands around them.
#include "chart/GraphingFunctions.h"

#include <cmath>
#include <cstring>

#include <functional>
#include <iostream>
#include <memory>

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "ChartTestHost.h"
#include "RecordingPanel.h"
#include "chart/ChartCommands.h"
#include "chart/PlotFileMessages.h"
#include "chart/PlotFileTrailer.h"
#include "platform/ChartDataFile.h"
#include "platform/Failure.h"
#include "platform/MsgBox.h"
#include "settings/SettingsEntries.h"
#include "support/FileCommandScripts.h"
#include "support/FileSizeLimit.h"
#include "support/OrdinaryUser.h"
#include "support/SmallDisk.h"
#include "support/WatchedProgress.h"

using namespace GraphingFunctions;

namespace {

// Compares representations, not values: 0.0 and -0.0 differ here though == calls them equal, and a
// NaN matches itself. A reading that comes back off by its last bit fails.
bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// FileCommandScripts supplies the folder and the scripted dialogs and message boxes. As a base
// class it is built before host and destroyed after it, so the scripts are in place for the
// chart's whole life.
class PlotFiles : public ::testing::Test, protected FileCommandScripts {
protected:
    // These four texts are what a save puts in the trailer, so the tests below can look for them
    // in the file and on the chart.
    PlotFiles()
    {
        host.Chart().SetAxisTitle(ChartAxis::Y, QStringLiteral("TEMPERATURE"));
        host.Chart().SetAxisTitle(ChartAxis::X, QStringLiteral("SECONDS"));
        host.SetParameterCaption(1, QStringLiteral("F"));
        host.SetParameterCaption(2, QStringLiteral("5"));
    }

    // Everything of series 1, open slot included.
    std::vector<std::pair<double, double>> Series1()
    {
        // Points count from 1 and PointCount includes the open slot: three readings give four
        // pairs here, where host.Readings() gives three.
        std::vector<std::pair<double, double>> out;
        for (int i = 1; i <= host.Chart().PointCount(1); ++i)
            out.emplace_back(host.Chart().X(1, i), host.Chart().Y(1, i));
        return out;
    }

    ChartTestHost host;
};

} // namespace

TEST_F(PlotFiles, ThreeReadingsComeBackWithTheirOpenSlotTitlesAndCaptions)
{
    // A step of 5/60 has no exact binary form, so the bit comparison below has rounding to catch;
    // whole seconds would survive a sloppy number format.
    TimeUnitsIndex = 1;
    host.Plot({25, 26, 27}, 5.0f); // minutes: X steps of 5/60 as 32-bit floats
    TimeUnitsIndex = 0;
    const auto saved = Series1();
    ASSERT_EQ(saved.size(), 4u);
    SavePlotFile(folder.File("three.rec"));

    // Readings, titles and captions are all replaced before the load. Otherwise the checks below
    // would pass on what was left from before the save.
    ChartCommands::ClearChart();
    host.Chart().SetAxisTitle(ChartAxis::Y, QStringLiteral("OTHER"));
    host.Chart().SetAxisTitle(ChartAxis::X, QStringLiteral("HOURS"));
    host.ClearParameterLabels();
    LoadPlotFile(folder.File("three.rec"));

    const auto loaded = Series1();
    ASSERT_EQ(loaded.size(), saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        // Both coordinates are compared by their bits, the open slot's included, since the loop
        // runs over all four points.
        EXPECT_TRUE(SameBits(loaded[i].first, saved[i].first)) << i;
        EXPECT_TRUE(SameBits(loaded[i].second, saved[i].second)) << i;
    }
    EXPECT_EQ(loaded.back().first, ChartHoleValue) << "the open slot after the readings";
    EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::Y), QStringLiteral("TEMPERATURE"));
    EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::X), QStringLiteral("SECONDS"));
    EXPECT_EQ(host.ParameterCaption(1), QStringLiteral("F"));
    EXPECT_EQ(host.ParameterCaption(2), QStringLiteral("5"));
    // A load that left either deferral switched on would leave later changes to the chart
    // unpainted.
    EXPECT_FALSE(host.Chart().ChartRedrawDeferred());
    EXPECT_FALSE(host.Chart().DataRedrawDeferred());
    EXPECT_FALSE(host.PointerBusy());
}

TEST_F(PlotFiles, TheFileIsTheChartDataFollowedBySixTrailerLines)
{
    host.Plot({25, 26});
    SavePlotFile(folder.File("two.rec"));
    const QByteArray bytes = folder.Read("two.rec");
    EXPECT_TRUE(bytes.startsWith("KORVANEX CHART DATA 1\r\n"));
    // The six lines are an empty one, the Y title, an empty one, the X title and captions 1 and 2.
    // Counted from the end, 5 is the first line, F the second, SECONDS the third and TEMPERATURE
    // the fifth, which are the places the loader reads.
    EXPECT_TRUE(bytes.endsWith("END CHART DATA\r\n\r\nTEMPERATURE\r\n\r\nSECONDS\r\nF\r\n5\r\n"));
    // Each CR LF holds one LF, so equal counts leave no bare LF in the file.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n")) << "CR LF line ends only";
}

TEST_F(PlotFiles, APlotSavedInMinutesShowsMinutesAfterLoadingWhileTheUnitStays)
{
    host.Plot({25, 26});
    // The word is set directly on the axis while TimeUnitsIndex is left alone: the file carries
    // the title as text and not the index behind it.
    host.Chart().SetAxisTitle(ChartAxis::X, QStringLiteral("MINUTES"));
    SavePlotFile(folder.File("m.rec"));
    host.Chart().SetAxisTitle(ChartAxis::X, QStringLiteral("SECONDS"));
    TimeUnitsIndex = 0;
    LoadPlotFile(folder.File("m.rec"));
    EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::X), QStringLiteral("MINUTES"));
    EXPECT_EQ(TimeUnitsIndex, 0);
}

TEST_F(PlotFiles, TheTrailerIsReadFromTheEndOfTheFile)
{
    host.Plot({25, 26});
    SavePlotFile(folder.File("edited.rec"));
    // Lines added by hand at the end shift what the trailer gives.
    folder.Write("edited.rec", folder.Read("edited.rec") + "NOTE\r\nLAST");
    // Counted from the end the lines are now LAST, NOTE, 5, F and SECONDS. The interval caption
    // takes the first, the units caption the second, the X title the third and the Y title the
    // fifth. The chart data ahead of the trailer still loads.
    LoadPlotFile(folder.File("edited.rec"));
    EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::Y), QStringLiteral("SECONDS"))
        << "whatever stands five lines from the end";
    EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::X), QStringLiteral("5"));
    EXPECT_EQ(host.ParameterCaption(1), QStringLiteral("NOTE"));
    EXPECT_EQ(host.ParameterCaption(2), QStringLiteral("LAST")) << "a last line without a break counts";
}

// Checks the parser on bare bytes, without a chart. A final line break ends the last line and does
// not begin another, so the first two rows give the same result.
TEST(PlotFileTrailer, LinesAreCountedFromTheEnd)
{
    // nullptr means the line is absent, "" that it is there but empty. In "empty last line" the
    // file has six lines: the empty one is the interval, E the units, D the X title, C is passed
    // over and B is the Y title. Three lines are enough for the X title, units and interval, the Y
    // title needs five, and with two nothing is given. The Latin-1 strings are split before F
    // because a hex escape would otherwise take the F as another digit.
    const struct {
        const char *what;
        QByteArray file;
        const char *y, *x, *units, *interval; // nullptr: not given
    } cases[] = {
        {"trailer", "DATA\r\n\r\nY\r\n\r\nX\r\nU\r\nI\r\n", "Y", "X", "U", "I"},
        {"no final break", "DATA\r\n\r\nY\r\n\r\nX\r\nU\r\nI", "Y", "X", "U", "I"},
        {"bare line feeds", "DATA\n\nY\n\nX\nU\nI\n", "Y", "X", "U", "I"},
        {"bare carriage returns", "DATA\r\rY\r\rX\rU\rI\r", "Y", "X", "U", "I"},
        {"empty last line", "A\r\nB\r\nC\r\nD\r\nE\r\n\r\n", "B", "D", "E", ""},
        {"three lines", "X\r\nU\r\nI\r\n", nullptr, "X", "U", "I"},
        {"four lines", "Z\r\nX\r\nU\r\nI", nullptr, "X", "U", "I"},
        {"two lines", "U\r\nI\r\n", nullptr, nullptr, nullptr, nullptr},
        {"empty file", "", nullptr, nullptr, nullptr, nullptr},
        {"Latin-1",
         "\xB0"
         "F\r\n\r\n\xE9t\xE9\r\nU\r\nI\r\n",
         "\xB0"
         "F",
         "\xE9t\xE9", "U", "I"},
    };
    // Tells an absent line from an empty one: a null want matches only an empty optional, and ""
    // only a string of no characters.
    auto same = [](const std::optional<QString> &got, const char *want) {
        return want ? got && *got == QString::fromLatin1(want) : !got;
    };
    for (const auto &c : cases) {
        const PlotFileTrailer::Lines lines = PlotFileTrailer::ReadFromEnd(c.file);
        EXPECT_TRUE(same(lines.yTitle, c.y)) << c.what;
        EXPECT_TRUE(same(lines.xTitle, c.x)) << c.what;
        EXPECT_TRUE(same(lines.units, c.units)) << c.what;
        EXPECT_TRUE(same(lines.interval, c.interval)) << c.what;
    }
}

// Series 2 holds the high limit line and series 3 the low one.
TEST_F(PlotFiles, LimitLinesAfterALoadFollowTheCurrentAlarmLimits)
{
    host.Plot({25, 26});
    SavePlotFile(folder.File("limits.rec"));
    // The alarms change between save and load, so limit lines taken from the file would show the
    // old values and fail.
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("88"));
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("11"));
    LoadPlotFile(folder.File("limits.rec"));
    EXPECT_EQ(host.Chart().Y(2, 1), 88.0);
    EXPECT_EQ(host.Chart().Y(3, 2), 11.0);
}

TEST_F(PlotFiles, APlotOfMoreThan300ReadingsLoadsShowingTheFirst300)
{
    // The readings stand at X = 0, 2, 4 and so on, which puts number 300 at 299 x 2 = 598. The
    // axis maximum is 1.1 times that, 657.8, rounded to 658, although the last reading is at 898.
    host.PlotMany(450, 20, 2.0f);
    SavePlotFile(folder.File("long.rec"));
    ChartCommands::ClearChart();
    LoadPlotFile(folder.File("long.rec"));
    // All 450 readings are loaded, plus the open slot; the limit of 300 concerns the axis, not the
    // data.
    EXPECT_EQ(host.Chart().PointCount(1), 451);
    EXPECT_EQ(host.Chart().AxisMin(ChartAxis::X), 0.0);
    EXPECT_EQ(host.Chart().AxisMax(ChartAxis::X), 658.0) << "1.1 x 598, rounded";
}

// Each damaged file is loaded twice: directly, where the Failure must reach the caller, and
// through the menu command, which must turn it into one message box. After both the chart has to
// be as it was.
TEST_F(PlotFiles, DamagedFilesAreRefusedAndTheChartStaysAsItWas)
{
    host.Plot({25, 26, 27});
    SavePlotFile(folder.File("good.rec"));
    // A real saved file is the raw material for the truncated and the long-trailer case, so those
    // are sound up to the point of damage.
    const QByteArray good = folder.Read("good.rec");
    // A well-formed trailer, so that the files built with it can be refused only for their chart
    // data.
    const QByteArray trailer = "\r\nT\r\n\r\nSECONDS\r\nF\r\n5\r\n";
    // forged.rec and billions.rec announce far more points than follow, the second more than a
    // 32-bit int can count, so the announced number cannot be taken as a size to allocate. In
    // no-slot.rec series 1 lacks even the open slot that an empty chart has. The 16 added in
    // long-trailer.rec is the length of "END CHART DATA" with its CR LF, which keeps the chart
    // data whole and damages the trailer alone.
    const struct {
        const char *name;
        QByteArray bytes;
    } files[] = {
        {"truncated.rec", good.left(good.size() / 2)},
        {"garbage.rec", QByteArray("\x7f"
                                   "ELF\x02\x01\x01 binary junk\r\n\r\nT\r\n\r\nX\r\nU\r\nI\r\n")},
        {"forged.rec", "KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 3\r\nPOINTS 2147483647\r\n0 1\r\n" + trailer},
        {"billions.rec", "KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 3\r\nPOINTS 9000000000\r\n" + trailer},
        {"words.rec", "KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 3\r\nPOINTS 1\r\nzero one\r\nPOINTS "
                      "0\r\nPOINTS 0\r\nEND CHART DATA\r\n" +
                          trailer},
        {"no-slot.rec", "KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 3\r\nPOINTS 0\r\nPOINTS 0\r\nPOINTS "
                        "0\r\nEND CHART DATA\r\n" +
                            trailer},
        {"empty.rec", QByteArray()},
        // Values the reader takes but no chart arithmetic can: refused before the chart changes.
        {"huge-x.rec", "KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 3\r\nPOINTS 3\r\n0 25\r\n1e+300 26\r\n2 "
                       "27\r\nPOINTS 0\r\nPOINTS 0\r\nEND CHART DATA\r\n" +
                           trailer},
        {"infinite-y.rec", "KORVANEX CHART DATA 1\r\nHOLE 999999999\r\nSERIES 3\r\nPOINTS 3\r\n0 25\r\n1 "
                           "0x7FF0000000000000\r\n2 27\r\nPOINTS 0\r\nPOINTS 0\r\nEND CHART DATA\r\n" +
                               trailer},
        {"nan-hole.rec", "KORVANEX CHART DATA 1\r\nHOLE 0x7FF8000000000000\r\nSERIES 3\r\nPOINTS 1\r\n0 "
                         "0\r\nPOINTS 0\r\nPOINTS 0\r\nEND CHART DATA\r\n" +
                             trailer},
        // A trailer line far longer than any title or caption.
        {"long-trailer.rec", good.left(good.indexOf("END CHART DATA\r\n") + 16) + "\r\nT\r\n\r\nSECONDS\r\nF\r\n" +
                                 QByteArray(10 * 1024 * 1024, '5') + "\r\n"},
    };
    // Cleared before the loop, so that a refused load which set it would show in the check below.
    GraphingFunctions::ChartHoldsPlot = false;
    for (const auto &f : files) {
        folder.Write(QString::fromLatin1(f.name), f.bytes);
        host.SetParameterCaption(1, QStringLiteral("F"));
        EXPECT_THROW(LoadPlotFile(folder.File(QString::fromLatin1(f.name))), Failure) << f.name;
        // Plot steps by one second unless told otherwise, hence X = 0, 1, 2. One host serves the
        // whole loop, so damage done by one file would also show in the rounds after it.
        EXPECT_EQ(host.Readings(), (std::vector<std::pair<double, double>>{{0, 25}, {1, 26}, {2, 27}})) << f.name;
        EXPECT_EQ(host.Chart().AxisTitle(ChartAxis::Y), QStringLiteral("TEMPERATURE")) << f.name;
        EXPECT_FALSE(host.Chart().ChartRedrawDeferred()) << f.name;
        EXPECT_FALSE(host.Chart().DataRedrawDeferred()) << f.name;

        // Through the command: one box names the file, the panel keeps its
        // captions and the arrow pointer is back.
        host.SetParameterCaption(2, QStringLiteral("5"));
        // Caption 5 is not in the trailer and a successful load empties it, so finding it
        // unchanged shows that the captions were not cleared before the file was accepted.
        host.SetParameterCaption(5, QStringLiteral("0.95"));
        // The list of boxes runs on from file to file; without this the count of one would hold
        // for the first file only.
        messages.Clear();
        dialogs.Choose(folder.File(QString::fromLatin1(f.name)));
        ChartCommands::LoadPlotFile();
        // Three readings and the open slot.
        EXPECT_EQ(host.Chart().PointCount(1), 4) << f.name;
        EXPECT_FALSE(host.PointerBusy()) << f.name;
        EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot) << f.name;
        // An ASSERT, because the checks after it read Last(), which needs a box to have been
        // shown.
        ASSERT_EQ(messages.Count(), 1) << f.name;
        EXPECT_EQ(messages.Last().title, PlotFileMessages::NotLoadedTitle) << f.name;
        EXPECT_EQ(messages.Last().text, PlotFileMessages::NotAPlotText(folder.File(QString::fromLatin1(f.name))))
            << f.name;
        EXPECT_EQ(messages.Last().style, MsgStyle::Exclamation) << f.name;
        EXPECT_EQ(host.ParameterCaption(1), QStringLiteral("F")) << f.name;
        EXPECT_EQ(host.ParameterCaption(2), QStringLiteral("5")) << f.name;
        EXPECT_EQ(host.ParameterCaption(5), QStringLiteral("0.95")) << f.name;
    }
}

// A file that cannot be opened gets another text than a damaged one: the box gives the system's
// reason instead of saying that it is no plot.
TEST_F(PlotFiles, AFileThatCannotBeOpenedIsToldWithTheSystemsReason)
{
    host.Plot({25, 26});
    const QString missing = folder.File(QStringLiteral("gone.rec"));
    dialogs.Choose(missing);
    ChartCommands::LoadPlotFile();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().title, PlotFileMessages::NotLoadedTitle);
    EXPECT_TRUE(
        messages.Last().text.startsWith(QStringLiteral("THE FILE ") + missing + QStringLiteral(" CANNOT BE READ")))
        << messages.Last().text.toStdString();
    // The system's wording for ENOENT, so the check depends on messages being in English.
    EXPECT_TRUE(messages.Last().text.contains(QLatin1String("No such file or directory")))
        << messages.Last().text.toStdString();
    EXPECT_EQ(host.ParameterCaption(1), QStringLiteral("F"));
    EXPECT_EQ(host.Readings(), (std::vector<std::pair<double, double>>{{0, 25}, {1, 26}}));
}

// Where a save can fail: a disk that is full, a file size the system will not
// let the file pass, a folder the user may not write to.
TEST_F(PlotFiles, ASaveThatFailsIsToldWithTheFileAndTheReasonAndKeepsTheOldFile)
{
    host.Plot({25, 26, 27});
    SmallDisk disk(folder.Path());
    const QString locked = folder.File(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    // 0555 leaves nobody the write bit, but root is not held back by mode bits. That is why the
    // case for this folder also holds an OrdinaryUser while it saves.
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    // Each trouble begins when its function is called and ends when the returned pointer is
    // released. shared_ptr<void> lets three unrelated kinds of trouble share one column.
    const struct {
        const char *what;
        QString fileName;
        const char *reason;
        std::function<std::shared_ptr<void>()> trouble; // held while saving
    } cases[] = {
        {"full disk", disk.File(QStringLiteral("full.rec")), "No space left on device",
         [&disk] {
             // The shared_ptr below holds a null pointer, yet still runs its deleter when
             // released, and that is what makes room on the disk again.
             disk.Fill();
             return std::shared_ptr<void>(nullptr, [&disk](void *) { disk.MakeRoom(); });
         }},
        {"file size limit", folder.File(QStringLiteral("limit.rec")), "File too large",
         [] { return std::make_shared<FileSizeLimit>(16); }},
        {"unwritable folder", locked + QStringLiteral("/locked.rec"), "Permission denied",
         [] { return std::make_shared<OrdinaryUser>(); }},
    };
    for (const auto &c : cases) {
        // Without the small disk only the cases on it are passed over; the file size and folder
        // cases still run.
        if (c.fileName.startsWith(disk.Path()) && !disk.Mounted()) {
            std::cout << c.what << " skipped: " << disk.Refusal().toStdString() << "\n";
            continue;
        }
        // The plot can be saved by the command or by the offer made at STOP, and both must report
        // the failure in the same way.
        for (const bool throughStop : {false, true}) {
            const std::string what = std::string(c.what) + (throughStop ? ", saved at STOP" : "");
            messages.Clear();
            GraphingFunctions::ChartHoldsPlot = false;
            {
                // Lives to the end of this inner block, so the trouble covers the save and is over
                // before the results are checked.
                const std::shared_ptr<void> trouble = c.trouble();
                dialogs.Choose(c.fileName);
                if (throughStop) {
                    // Answers the offer to save. No second answer is needed, since the file does
                    // not exist and nothing asks about overwriting.
                    messages.Answer(MsgAnswer::Yes);
                    ChartCommands::OfferToSavePlot();
                } else {
                    ChartCommands::SavePlotToFile();
                }
            }
            // Counted by title because the STOP round also records the question that offers the
            // save.
            ASSERT_EQ(messages.CountWithTitle(PlotFileMessages::NotSavedTitle), 1) << what;
            const ShownMessageBox &told = messages.Last();
            EXPECT_TRUE(told.text.startsWith(QStringLiteral("THE PLOT COULD NOT BE SAVED TO ") + c.fileName))
                << what << ": " << told.text.toStdString();
            EXPECT_TRUE(told.text.contains(QLatin1String(c.reason))) << what << ": " << told.text.toStdString();
            EXPECT_EQ(told.style, MsgStyle::Exclamation) << what;
            EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot) << what << ": nothing holds the plot";
            // No partly written file may stay behind. One left by the first round would also bring
            // up the overwrite question in the second.
            EXPECT_FALSE(QFileInfo::exists(c.fileName)) << what;
            EXPECT_FALSE(host.PointerBusy()) << what;
        }
    }
    EXPECT_EQ(host.Chart().PointCount(1), 4);
}

TEST_F(PlotFiles, ASpecialFileChosenAsAPlotIsRefusedWithoutWaiting)
{
    host.Plot({25, 26});
    const QString fifo = folder.File(QStringLiteral("pipe.rec"));
    // Opening a FIFO for reading normally blocks until a writer comes. There is none here, so a
    // loader that simply opened the file would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The folder itself is the second name: a directory can be chosen as a path but holds no plot.
    for (const QString &name : {fifo, folder.Path()}) {
        EXPECT_THROW(LoadPlotFile(name), Failure) << name.toStdString();
        EXPECT_EQ(host.Readings(), (std::vector<std::pair<double, double>>{{0, 25}, {1, 26}}));
    }
}

TEST_F(PlotFiles, SavePlotToFileAsksWithTheSaveDialogAndMarksThePlotSaved)
{
    host.Plot({25, 26, 27});
    // The chosen name has no extension; the file is looked for below as run1.rec.
    dialogs.Choose(QStringLiteral("run1"));
    ChartCommands::SavePlotToFile();
    ASSERT_EQ(dialogs.Count(), 1);
    const ShownFileDialog &shown = dialogs.Shown().front();
    EXPECT_TRUE(shown.save);
    EXPECT_EQ(shown.title, QStringLiteral("SAVE PLOT DATA TO FILE"));
    EXPECT_EQ(shown.filter, QStringLiteral("*.rec"));
    EXPECT_EQ(shown.flags, 1);
    EXPECT_EQ(shown.defaultExt, QStringLiteral("rec"));
    EXPECT_EQ(shown.initDir, folder.Path());
    EXPECT_EQ(shown.fileName, QString());
    EXPECT_TRUE(folder.Read("run1.rec").startsWith("KORVANEX CHART DATA 1"));
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);
    // One busy period that has ended: the count shows that the pointer was set, PointerBusy that
    // it was put back.
    EXPECT_EQ(host.BusyCount(), 1);
    EXPECT_FALSE(host.PointerBusy());

    // The plot is still on the chart, so it is the ChartHoldsPlot flag set by the save that keeps
    // the offer away.
    ChartCommands::OfferToSavePlot();
    EXPECT_EQ(messages.Count(), 0) << "a saved plot is not offered again";
}

TEST_F(PlotFiles, ANoToTheOverwriteQuestionLeavesTheFileAndTheFlag)
{
    host.Plot({25, 26});
    // Contents that are no plot, so a single changed byte shows that the file was written to in
    // spite of the No.
    folder.Write("old.rec", "precious");
    dialogs.Choose(folder.File("old.rec"));
    messages.Answer(MsgAnswer::No);
    ChartCommands::SavePlotToFile();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().text, QStringLiteral("THIS ALREADY EXISTS, DO YOU WISH TO OVERWRITE THE DATA?"));
    EXPECT_EQ(messages.Last().title, QStringLiteral("DUPLICATE FILE FOUND"));
    EXPECT_EQ(messages.Last().style, MsgStyle::YesNo);
    EXPECT_EQ(folder.Read("old.rec"), QByteArray("precious"));
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);

    // The same path again, now with a Yes: the earlier refusal must not block a later save.
    dialogs.Choose(folder.File("old.rec"));
    messages.Answer(MsgAnswer::Yes);
    ChartCommands::SavePlotToFile();
    EXPECT_TRUE(folder.Read("old.rec").startsWith("KORVANEX CHART DATA 1"));
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);
}

TEST_F(PlotFiles, AnEmptyChartIsNotSavedAndACancelledDialogWritesNothing)
{
    ChartCommands::SavePlotToFile();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().text, QStringLiteral("THERE IS NO PLOT DATA TO SAVE"));
    EXPECT_EQ(messages.Last().title, QStringLiteral("PLOT IS EMPTY NOTIFICATION"));
    EXPECT_EQ(messages.Last().style, MsgStyle::OKOnly);
    // The empty chart is noticed before the file dialog opens, so the user is not asked for a name
    // in vain.
    EXPECT_EQ(dialogs.Count(), 0);

    host.Plot({25, 26});
    dialogs.Cancel();
    ChartCommands::SavePlotToFile();
    EXPECT_EQ(dialogs.Count(), 1);
    // The listing covers the whole folder, so a temporary file left after the cancel would be
    // found as well.
    EXPECT_TRUE(QDir(folder.Path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);
}

TEST_F(PlotFiles, LoadPlotFileCommandMarksThePlotAndRefreshesAnOpenDialog)
{
    host.Plot({25, 26, 27});
    SavePlotFile(folder.File("p.rec"));
    ChartCommands::ClearChart();
    // Set by hand because it is not stored in the file; the load has to empty it, while captions 1
    // and 2 come from the trailer.
    host.SetParameterCaption(5, QStringLiteral("0.95"));
    // Created after the plotting and clearing above, so its counts concern the load alone.
    RecordingPanel panel;
    dialogs.Choose(folder.File("p.rec"));
    ChartCommands::LoadPlotFile();
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_FALSE(dialogs.Shown().front().save);
    EXPECT_EQ(dialogs.Shown().front().title, QStringLiteral("LOAD FILE"));
    EXPECT_EQ(dialogs.Shown().front().initDir, folder.Path());
    EXPECT_EQ(host.Chart().PointCount(1), 4);
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);
    EXPECT_EQ(host.ParameterCaption(2), QStringLiteral("5"));
    EXPECT_EQ(host.ParameterCaption(5), QString()) << "the other captions are emptied";
    EXPECT_EQ(panel.updates, 1);
    // Exactly one call, with false: the choice of time units is switched off once a loaded plot is
    // shown.
    EXPECT_EQ(panel.timeUnitsEnabled, std::vector<bool>{false});
    EXPECT_FALSE(host.PointerBusy());

    // Loading sets the same flag as saving, because in both cases a file already holds the plot.
    ChartCommands::OfferToSavePlot();
    EXPECT_EQ(messages.Count(), 0) << "STOP does not offer to save a loaded plot";
}

TEST_F(PlotFiles, ACancelledOpenDialogLoadsNothingAndLeavesTheCaptions)
{
    host.Plot({25, 26});
    dialogs.Cancel();
    ChartCommands::LoadPlotFile();
    EXPECT_EQ(host.Chart().PointCount(1), 3);
    // The captions outside the trailer are emptied by a load that succeeds; a cancel has to return
    // before any caption is touched.
    EXPECT_EQ(host.ParameterCaption(1), QStringLiteral("F"));
    EXPECT_EQ(host.ParameterCaption(2), QStringLiteral("5"));
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);
}

TEST_F(PlotFiles, StopOffersToSaveANewPlot)
{
    ChartCommands::OfferToSavePlot();
    EXPECT_EQ(messages.Count(), 0) << "nothing to offer on an empty chart";

    host.Plot({25, 26});
    // A No leaves ChartHoldsPlot clear, so the same plot is offered again by the second call
    // below.
    messages.Answer(MsgAnswer::No);
    ChartCommands::OfferToSavePlot();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Last().text, QStringLiteral("DO YOU WISH TO SAVE THIS PLOT DATA TO A FILE?"));
    EXPECT_EQ(messages.Last().title, QStringLiteral("SAVE PLOTTED DATA TO FILE?"));
    EXPECT_EQ(messages.Last().style, MsgStyle::YesNo);
    EXPECT_EQ(dialogs.Count(), 0);

    messages.Answer(MsgAnswer::Yes);
    dialogs.Choose(QStringLiteral("stopped"));
    ChartCommands::OfferToSavePlot();
    // Still one in total: the No opened no dialog and the Yes opened the first.
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(dialogs.Shown().front().title, QStringLiteral("SAVE PLOT DATA TO FILE"));
    EXPECT_TRUE(folder.Read("stopped.rec").startsWith("KORVANEX CHART DATA 1"));
    EXPECT_TRUE(GraphingFunctions::ChartHoldsPlot);
    // SavePlotToFile counts one busy period for the same work, so the pointer belongs to that
    // command and not to the saving they share.
    EXPECT_EQ(host.BusyCount(), 0) << "the offer leaves the pointer alone";
}

TEST_F(PlotFiles, AFailedSaveKeepsTheOldFile)
{
    host.Plot({25, 26});
    folder.Write("keep.rec", "old contents");
    // SavePlotFile is called directly, so the Failure arrives here as an exception and not as a
    // message box. The first path lies in a folder that does not exist, the second is empty.
    EXPECT_THROW(SavePlotFile(folder.File("no-such-folder/x.rec")), Failure);
    EXPECT_THROW(SavePlotFile(QString()), Failure);
    EXPECT_EQ(folder.Read("keep.rec"), QByteArray("old contents"));
}

TEST_F(PlotFiles, SavingAndLoadingRunOffTheWindowThreadUnderTheirProgressDialog)
{
    WatchedProgress progress;
    // The timer belongs to the window thread and ticks only while that thread's event loop runs.
    // Nothing in the test itself runs the loop, so a tick means that the save or load kept the
    // window alive.
    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    host.Plot({25, 26, 27});
    const auto saved = Series1();
    ticker.start(1);
    // Longer than the 1 ms interval, so the timer is already due when the save begins and even a
    // very short save leaves time for a tick.
    QThread::msleep(2);
    dialogs.Choose(folder.File("run.rec"));
    ChartCommands::SavePlotToFile();
    // Noted here so that ticks during the load can be told from those during the save.
    const int ticksWhileSaving = ticks;
    // Makes the chart differ from the file, so the comparison with saved cannot pass unless the
    // load replaced the readings.
    host.Plot({28});
    dialogs.Choose(folder.File("run.rec"));
    // Due before the load begins: it can only tick inside the load.
    QThread::msleep(2);
    ChartCommands::LoadPlotFile();
    EXPECT_GT(ticksWhileSaving, 0);
    EXPECT_GT(ticks, ticksWhileSaving);
    EXPECT_EQ(Series1(), saved);
    // One dialog for each of the two operations, in the order they ran; the indexing below relies
    // on both being there.
    ASSERT_EQ(progress.seen.size(), 2u);
    EXPECT_EQ(progress.seen[0].title, QStringLiteral("SAVE PLOT DATA TO FILE"));
    EXPECT_EQ(progress.seen[1].title, QStringLiteral("LOAD FILE"));
    for (const SeenProgress &seen : progress.seen)
        EXPECT_EQ(seen.lastValue, seen.maximum) << seen.title.toStdString();
}

TEST_F(PlotFiles, ACancelledSaveOrLoadLeavesTheFileTheChartAndTheFlag)
{
    WatchedProgress progress;
    // No cancelUnit is named yet, so the first save runs to its end, as the ASSERT below requires.
    progress.cancelAtOpen = true;
    host.Plot({25, 26, 27});
    dialogs.Choose(folder.File("first.rec"));
    ChartCommands::SavePlotToFile();
    ASSERT_TRUE(GraphingFunctions::ChartHoldsPlot);
    ChartCommands::ClearChart();
    // Another plot than the one in first.rec, so chart and file can be told apart after each
    // cancel.
    host.Plot({30, 31});
    const auto shown = Series1();
    // Taken before the cancelled save, so that a temporary file it left behind would show as an
    // extra entry.
    const QStringList entries = FolderEntries();

    // Saving reports its progress in POINTS and loading in BYTES; the unit picks which of the two
    // is cancelled.
    progress.cancelUnit = QStringLiteral("POINTS");
    dialogs.Choose(folder.File("first.rec"));
    // first.rec exists, so the overwrite question comes before the progress dialog. Even after
    // this Yes a cancel has to keep the old file.
    messages.Answer(MsgAnswer::Yes);
    ChartCommands::SavePlotToFile();
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot) << "a cancelled save holds no plot";
    EXPECT_EQ(FolderEntries(), entries);

    progress.cancelUnit = QStringLiteral("BYTES");
    dialogs.Choose(folder.File("first.rec"));
    ChartCommands::LoadPlotFile();
    // The load is stopped while the file is being read, and the chart still shows 30 and 31 with
    // the open slot.
    EXPECT_EQ(Series1(), shown);
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);
    EXPECT_EQ(FolderEntries(), entries);
    EXPECT_EQ(messages.Count(), 1) << "the overwrite question only: a cancel is no failure to tell";
    // The file still holds the first plot.
    progress.cancelUnit.clear();
    // Reading back 25, 26 and 27 instead of 30 and 31 shows that the cancelled save never replaced
    // the contents, which the folder listing alone could not tell.
    LoadPlotFile(folder.File("first.rec"));
    EXPECT_EQ(host.Readings(), (std::vector<std::pair<double, double>>{{0, 25}, {1, 26}, {2, 27}}));
}
