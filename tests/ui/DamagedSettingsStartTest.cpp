// SPDX-License-Identifier: GPL-3.0-or-later
// A start with damaged axis maxima and alarm limits in Settings.dat: the box
// tells them, readings from the port are plotted inside the shipped axes and
// coloured by the shipped limits, and the user's file is kept at the end.
#include <ostream>

#include <QAction>
#include <QDir>
#include <QLabel>

#include "LinkFixture.h"
#include "app/ShutDown.h"
#include "app/StartUp.h"
#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/MsgBox.h"
#include "settings/ProgramOptions.h"
#include "settings/SettingsFileIO.h"
#include "support/FakeSystemInfo.h"
#include "support/NamedControls.h"
#include "ui/ControlColors.h"
#include "ui/frmMain.h"

namespace {

// A damaged text and how the box shows it.
struct DamagedForm {
    // The raw bytes that go into the file, against the text expected between the quotes in the
    // box. They differ for a long value: 400 nines are shown as 24 nines and three dots.
    QByteArray text;
    QString shown;
};

// googletest finds this by argument-dependent lookup and uses it to print the parameter. Cutting
// at 12 bytes keeps the 400-digit form from flooding the output.
void PrintTo(const DamagedForm &form, std::ostream *out)
{
    *out << '"' << form.text.left(12).toStdString() << '"';
}

// Runs the real start-up and shut-down over a scratch folder. Both work on process-wide state,
// such as the current folder and the loaded options, so what is changed here has to be put back
// for the tests that follow.
class DamagedSettingsStart : public LinkFixture, public ::testing::WithParamInterface<DamagedForm> {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // The start-up takes the working folder from the current folder.
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder->Path()));
        // The test goes on to check files after ShutDownProgram(), so the program's end is
        // replaced by a handler that does nothing.
        ShutDown::SetProgramEnd([] {});
    }
    void TearDown() override
    {
        ShutDown::SetSettingsLoaded(false);
        SettingsFileIO::SetApplyCollectHandlers(nullptr, nullptr);
        LinkFixture::TearDown();
        QDir::setCurrent(previousFolder_);
        // Comes last, once the former current folder is back, so the options are not loaded again
        // with the scratch folder as the working one.
        ProgramOptions::Load();
    }

    FakeSystemInfo machine_{1ULL << 33, 1ULL << 32};

private:
    // The folder to return to; the current folder belongs to the whole process and not to one
    // test.
    QString previousFolder_;
};

// One pass through a whole session: start, warning box, readings from the port, shut-down. The
// stages build on each other, so the order of the blocks matters.
TEST_P(DamagedSettingsStart, ReadingsArePlottedAndColouredWithTheShippedValues)
{
    const DamagedForm &form = GetParam();
    // The shipped file, with both axis maxima and both alarm limits damaged.
    const QList<QByteArray> shipped = {"120", "0", "120", "0",  "",    "",   "TEMPERATURE", "SECONDS", "0",
                                       "0",   "1", "120", "40", "100", "60", "1",           "0",       "0",
                                       "0",   "1", "300", "1",  "1"};
    // Indexes 0, 2, 13 and 14 are the lines the box calls 1, 3, 14 and 15, because it counts from
    // one. The other lines keep their shipped text, and each line ends in CR LF.
    QByteArray file;
    for (int i = 0; i < shipped.size(); ++i)
        file += (i == 0 || i == 2 || i == 13 || i == 14 ? form.text : shipped[i]) + "\r\n";
    folder->Write(QStringLiteral("Settings.dat"), file);

    // Destroying the window leaves the fixture's pointer dangling, so it is fetched again after
    // the start-up has run.
    MainWindow.Destroy();
    StartUp::LoadMainWindow();
    window = &MainWindow();

    // Four damaged lines must be gathered into one box, not four.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, QStringLiteral("WARNING - SETTINGS.DAT DAMAGED"));
    const QString held = QStringLiteral(" HELD \"") + form.shown + QStringLiteral("\" - ");
    // Only the first four lines of the message are compared; what follows them is left open.
    EXPECT_EQ(
        boxes.Last().text.split(QStringLiteral("\r\n")).mid(0, 4),
        (QStringList{
            QStringLiteral("SETTINGS.DAT LINE 1 (Y AXIS MAXIMUM)") + held + QStringLiteral("120 IS USED INSTEAD."),
            QStringLiteral("SETTINGS.DAT LINE 3 (X AXIS MAXIMUM)") + held + QStringLiteral("120 IS USED INSTEAD."),
            QStringLiteral("SETTINGS.DAT LINE 14 (HIGH ALARM LIMIT)") + held + QStringLiteral("100 IS USED INSTEAD."),
            QStringLiteral("SETTINGS.DAT LINE 15 (LOW ALARM LIMIT)") + held + QStringLiteral("60 IS USED INSTEAD."),
        }));

    StartSensing();
    Send(simulator::ParameterBlock(parameters));
    const QColor Yellow(255, 255, 0);
    const QColor Green(0, 255, 0);
    const QColor Red(255, 0, 0);
    struct Step {
        const char *reading;
        QColor colour;
    };
    // The readings straddle the shipped limits of 60 and 100, and both limits count as in range:
    // 59 is yellow, 60 and 100 are green, 101 is red. The final 5 checks that the colour also
    // comes back down from red.
    const Step steps[] = {{"59", Yellow}, {"60", Green}, {"72", Green}, {"100", Green}, {"101", Red}, {"5", Yellow}};
    for (const Step &step : steps) {
        Send(Reading(step.reading));
        EXPECT_EQ(ForeColor(ControlOf<QLabel>(window, "lblCurrentTemp")), step.colour) << step.reading;
    }

    // Each reading on the chart, inside the shipped axes.
    ChartComponent &chart = GraphingFunctions::Chart();
    EXPECT_EQ(chart.AxisMin(ChartAxis::X), 0);
    EXPECT_EQ(chart.AxisMax(ChartAxis::X), 120);
    EXPECT_EQ(chart.AxisMin(ChartAxis::Y), 0);
    EXPECT_EQ(chart.AxisMax(ChartAxis::Y), 120);
    // Six readings make 8 points: point 1 from the parameter block, 2 to 7 from the steps, and 8
    // the open slot.
    ASSERT_EQ(chart.PointCount(1), static_cast<int>(std::size(steps)) + 2); // the block's reading, the open slot
    for (size_t i = 0; i < std::size(steps); ++i) {
        // Points count from 1 and the first is taken by the block, so step 0 is point 2.
        const int point = static_cast<int>(i) + 2;
        EXPECT_EQ(chart.Y(1, point), QByteArray(steps[i].reading).toDouble());
        EXPECT_GE(chart.X(1, point), chart.AxisMin(ChartAxis::X));
        EXPECT_LE(chart.X(1, point), chart.AxisMax(ChartAxis::X));
        EXPECT_GE(chart.Y(1, point), chart.AxisMin(ChartAxis::Y));
        EXPECT_LE(chart.Y(1, point), chart.AxisMax(ChartAxis::Y));
    }

    // Leaving keeps the user's file and saves the values in use.
    ShutDownProgram();
    // The kept copy must match the damaged file byte for byte.
    EXPECT_EQ(folder->Read(QStringLiteral("Settings.dat.damaged")), file);
    const QList<QByteArray> saved = folder->Read(QStringLiteral("Settings.dat")).split('\n');
    // Each of the 23 lines ends in a line feed, so the split yields 23 parts plus an empty one
    // after the last, 24 in all. The carriage returns stay on the parts.
    ASSERT_EQ(saved.size(), 24);
    EXPECT_EQ(saved[0], "120\r");
    EXPECT_EQ(saved[2], "120\r");
    EXPECT_EQ(saved[13], "100\r");
    EXPECT_EQ(saved[14], "60\r");
}

// 1e309 lies beyond the largest double, about 1.8e308, and 400 nines overflow without any
// exponent. NaN and inf are words that number parsers may accept although they are no usable
// limit.
INSTANTIATE_TEST_SUITE_P(EachDamagedForm, DamagedSettingsStart,
                         ::testing::Values(DamagedForm{"1e309", QStringLiteral("1e309")},
                                           DamagedForm{"-1e309", QStringLiteral("-1e309")},
                                           DamagedForm{QByteArray(400, '9'), QString(24, u'9') + QStringLiteral("...")},
                                           DamagedForm{"NaN", QStringLiteral("NaN")},
                                           DamagedForm{"inf", QStringLiteral("inf")}));

} // namespace
