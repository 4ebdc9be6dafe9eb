// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar's arithmetic and state: column, colours, caption, markers, scale.
#include "tempbar/TempBarModel.h"

#include <gtest/gtest.h>

#include "platform/AlarmWords.h"
#include "platform/Failure.h"
#include "tempbar/TempBarGeometry.h"

namespace {

using namespace TempBarGeometry;

// The two units captions the model shows when no warning takes their place. The wording is spelled
// out here rather than read from the model, so a changed caption fails the tests.
const QString DegF = QStringLiteral("TEMP. BAR - DEG F");
const QString DegC = QStringLiteral("TEMP. BAR - DEG C");

TEST(TempBarModel, NewBarHasItsCreationState)
{
    const TempBarModel bar;
    EXPECT_EQ(bar.GetMinTemp(), 0);
    EXPECT_EQ(bar.GetMaxTemp(), 100);
    EXPECT_EQ(bar.GetHighLimit(), 85);
    EXPECT_EQ(bar.GetLowLimit(), 25);
    // Code 1 goes with the DEG F caption expected below.
    EXPECT_EQ(bar.UnitsCode(), 1);
    EXPECT_TRUE(bar.IsAlarmOn());
    EXPECT_FALSE(bar.IsAutoRangeOn());
    EXPECT_EQ(bar.Caption(), DegF);
    EXPECT_EQ(bar.CaptionColour(), TempBarColours::Yellow);
    EXPECT_TRUE(bar.CaptionVisible());
    EXPECT_FALSE(bar.BlinkerRunning());
    // No reading has been set yet, so the column is empty, though the limits already have their
    // markers.
    EXPECT_EQ(bar.ColumnHeight(), 0);
    EXPECT_EQ(bar.ColumnColour(), TempBarColours::Yellow);
    // High: y(85) = 1080, less 307.5 and 40 gives 732.5, a half to the even 732.
    EXPECT_TRUE(bar.HighMarker().visible);
    EXPECT_EQ(bar.HighMarker().top, 732);
    // Low: y(25) = 3240, less 307.5 and 1.11 gives 2931.39.
    EXPECT_TRUE(bar.LowMarker().visible);
    EXPECT_EQ(bar.LowMarker().top, 2931);
}

// One reading on a new bar (scale 0 to 100, limits 25 and 85) and what it must show. Top and
// height are in twips, with top counted downwards from the upper edge, so a hotter reading has a
// smaller top.
struct ColumnCase {
    int16_t t;
    QColor colour;
    int top;
    int height;
    QString caption;
    bool blinking;
};

TEST(TempBarModel, ColumnColourAndCaptionFollowTheTemperature)
{
    // Both limits are tested at their edge: 85 is still green and 26 already green, while 25
    // counts as low. 100 fills the scale without a warning; 150 is held at the same top of 540 and
    // does warn. Example: 90 gives 4140 - 0.9 * 3600 = 900, and 4140 - 900 = 3240 high.
    const ColumnCase cases[] = {
        {50, TempBarColours::Green, 2340, 1800, DegF, false},
        {90, TempBarColours::Red, 900, 3240, DegF, false},
        {85, TempBarColours::Green, 1080, 3060, DegF, false},
        {26, TempBarColours::Green, 3204, 936, DegF, false},
        {25, TempBarColours::Yellow, 3240, 900, DegF, false},
        {100, TempBarColours::Red, 540, 3600, DegF, false},
        {150, TempBarColours::Red, 540, 3600, QStringLiteral("GRAPH SATURATED"), true},
    };
    for (const ColumnCase &c : cases) {
        SCOPED_TRACE(c.t);
        // A new bar for each case, because a column, caption or blinker left by the reading before
        // would carry over.
        TempBarModel bar;
        bar.SetTemp(c.t);
        EXPECT_EQ(bar.ColumnColour(), c.colour);
        EXPECT_EQ(bar.ColumnTop(), c.top);
        EXPECT_EQ(bar.ColumnHeight(), c.height);
        // Top and height are rounded to whole twips, yet together they must still reach the bottom
        // of the scale exactly.
        EXPECT_EQ(bar.ColumnTop() + bar.ColumnHeight(), ColumnBottom);
        EXPECT_EQ(bar.Caption(), c.caption);
        EXPECT_EQ(bar.BlinkerRunning(), c.blinking);
    }
}

TEST(TempBarModel, ColumnTopRoundsHalvesToEven)
{
    // On 0..7200 a degree is half a twip: y(3) = 4138.5 and y(5) = 4137.5.
    TempBarModel bar;
    // The scale is 3600 twips high, so a range of 7200 puts odd temperatures exactly on a half. 3
    // and 7 would fail if halves went up (4139 and 4137), and 5 would fail if they went down
    // (4137).
    bar.SetMaxTemp(7200);
    bar.SetTemp(3);
    EXPECT_EQ(bar.ColumnTop(), 4138);
    EXPECT_EQ(bar.ColumnHeight(), 2);
    bar.SetTemp(5);
    EXPECT_EQ(bar.ColumnTop(), 4138);
    bar.SetTemp(7);
    EXPECT_EQ(bar.ColumnTop(), 4136);
}

TEST(TempBarModel, AtOrBelowTheBottomTheColumnEmptiesAndKeepsItsTop)
{
    TempBarModel bar;
    bar.SetTemp(50);
    // Exactly the minimum empties the column but is no warning; only a reading below it is, as -5
    // shows further on. The top stays at the 2340 that 50 gave, since emptying changes the height
    // alone.
    bar.SetTemp(0);
    EXPECT_EQ(bar.ColumnHeight(), 0);
    EXPECT_EQ(bar.ColumnTop(), 2340);
    EXPECT_EQ(bar.ColumnColour(), TempBarColours::Yellow);
    EXPECT_EQ(bar.Caption(), DegF);
    EXPECT_FALSE(bar.BlinkerRunning());

    bar.SetTemp(-5);
    EXPECT_EQ(bar.ColumnHeight(), 0);
    EXPECT_EQ(bar.Caption(), QStringLiteral("TEMP. UNDER LIMIT"));
    EXPECT_EQ(bar.CaptionColour(), TempBarColours::Yellow);
    EXPECT_TRUE(bar.BlinkerRunning());
}

TEST(TempBarModel, SaturationWarnsInRedUntilTheTemperatureReturns)
{
    TempBarModel bar;
    // Celsius is chosen first, so the return to 50 proves that the caption goes back to the units
    // in use and not to the creation caption.
    bar.SetUnitsDegC();
    bar.SetTemp(150);
    EXPECT_EQ(bar.Caption(), QStringLiteral("GRAPH SATURATED"));
    EXPECT_EQ(bar.CaptionColour(), TempBarColours::Red);
    EXPECT_TRUE(bar.BlinkerRunning());

    bar.SetTemp(50);
    EXPECT_EQ(bar.Caption(), DegC);
    EXPECT_EQ(bar.CaptionColour(), TempBarColours::Yellow);
    EXPECT_FALSE(bar.BlinkerRunning());
    EXPECT_TRUE(bar.CaptionVisible());
}

TEST(TempBarModel, AutoRangeLeavesTheCaptionAlone)
{
    TempBarModel bar;
    // With auto range on, a reading under the scale changes no caption, and neither end of the
    // scale starts the blinker.
    bar.EnableAutoRange(true);
    bar.SetTemp(-5);
    EXPECT_EQ(bar.Caption(), DegF);
    EXPECT_FALSE(bar.BlinkerRunning());
    // The saturated column still names itself.
    bar.SetTemp(150);
    EXPECT_EQ(bar.Caption(), QStringLiteral("GRAPH SATURATED"));
    EXPECT_FALSE(bar.BlinkerRunning());
}

TEST(TempBarModel, WithAlarmColouringOffEveryColumnIsCyan)
{
    // The readings cover below the scale, its bottom, the low limit, the normal band, above the
    // high limit and above the scale, so no alarm colour can show through.
    for (int16_t t : {int16_t(-5), int16_t(0), int16_t(25), int16_t(50), int16_t(90), int16_t(150)}) {
        SCOPED_TRACE(t);
        TempBarModel bar;
        bar.EnableAlarmLimits(false);
        bar.SetTemp(t);
        EXPECT_EQ(bar.ColumnColour(), TempBarColours::Cyan);
    }
}

TEST(TempBarModel, CaptionBlinksOnlyWhileWarning)
{
    TempBarModel bar;
    bar.SetTemp(150);
    ASSERT_TRUE(bar.BlinkerRunning());
    EXPECT_TRUE(bar.CaptionVisible());
    // Each tick flips the visibility. Three ticks leave the caption hidden, which the units check
    // below needs as its starting point.
    bar.BlinkerTick();
    EXPECT_FALSE(bar.CaptionVisible());
    bar.BlinkerTick();
    EXPECT_TRUE(bar.CaptionVisible());
    bar.BlinkerTick();
    EXPECT_FALSE(bar.CaptionVisible());

    // A units caption is visible again at once.
    bar.SetUnitsDegF();
    EXPECT_TRUE(bar.CaptionVisible());

    // Hidden mid-blink, the caption comes back with the temperature.
    bar.BlinkerTick();
    ASSERT_FALSE(bar.CaptionVisible());
    bar.SetTemp(50);
    EXPECT_TRUE(bar.CaptionVisible());
    EXPECT_FALSE(bar.BlinkerRunning());
}

TEST(TempBarModel, ClearTempEmptiesTheColumnAndEndsTheWarning)
{
    TempBarModel bar;
    bar.SetTemp(-5);
    // One tick hides the warning caption, so clearing has to make it visible again as well as
    // restore its text.
    bar.BlinkerTick();
    bar.ClearTemp();
    EXPECT_EQ(bar.ColumnHeight(), 0);
    EXPECT_EQ(bar.Caption(), DegF);
    EXPECT_TRUE(bar.CaptionVisible());
    EXPECT_FALSE(bar.BlinkerRunning());
    EXPECT_FALSE(bar.ShowsReading());
}

TEST(TempBarModel, MarkerOffTheScaleIsHiddenUntilItsLimitIsSetAgain)
{
    TempBarModel bar;
    // The limit is stored even though 120 lies above the maximum of 100; only its marker is
    // hidden.
    bar.SetHighLimit(120);
    EXPECT_EQ(bar.GetHighLimit(), 120);
    EXPECT_FALSE(bar.HighMarker().visible);

    // 120 would now fit, but a change of range does not look at the markers again. Only setting
    // the limit does.
    bar.SetMaxTemp(150);
    EXPECT_FALSE(bar.HighMarker().visible);

    bar.SetHighLimit(120);
    EXPECT_TRUE(bar.HighMarker().visible);
    // y(120) on 0..150 is 1260; less 307.5 and 40 gives 912.5, to even 912.
    EXPECT_EQ(bar.HighMarker().top, 912);

    bar.SetLowLimit(-1);
    EXPECT_FALSE(bar.LowMarker().visible);
    // A limit exactly on the end of the scale still counts as on it.
    bar.SetLowLimit(0);
    EXPECT_TRUE(bar.LowMarker().visible);
    EXPECT_EQ(bar.LowMarker().top, MarkerTopFor(0, 0, 150, LowMarkerOffset));
}

TEST(TempBarModel, RangeChangesMoveNeitherColumnNorMarkers)
{
    TempBarModel bar;
    bar.SetTemp(50);
    // Column and markers keep the places worked out on 0..100. On -100..200 the limit 85 would put
    // its marker at 1920 - 347.5, to even 1572, so 732 shows it was not moved. 50 is the middle of
    // both ranges, so setting it again gives 2340 once more.
    bar.SetMaxTemp(200);
    bar.SetMinTemp(-100);
    EXPECT_EQ(bar.ColumnTop(), 2340);
    EXPECT_EQ(bar.HighMarker().top, 732);
    EXPECT_EQ(bar.LowMarker().top, 2931);
    bar.SetTemp(50);
    EXPECT_EQ(bar.ColumnTop(), 4140 - 1800);
}

TEST(TempBarModel, AlarmSwitchShowsOnlyMarkersThatLieOnTheScale)
{
    TempBarModel bar;
    bar.EnableAlarmLimits(false);
    EXPECT_FALSE(bar.HighMarker().visible);
    EXPECT_FALSE(bar.LowMarker().visible);

    // Placing a limit shows its marker even with the switch off.
    bar.SetHighLimit(90);
    EXPECT_TRUE(bar.HighMarker().visible);
    bar.EnableAlarmLimits(false);
    EXPECT_FALSE(bar.HighMarker().visible);

    // A limit above the scale has no place to point at, so switching the
    // alarms on does not bring back its old picture.
    bar.SetHighLimit(130);
    bar.EnableAlarmLimits(true);
    EXPECT_FALSE(bar.HighMarker().visible);
    EXPECT_TRUE(bar.LowMarker().visible);
}

TEST(TempBarModel, ScaleLabelsDivideTheRangeInSixSteps)
{
    TempBarModel bar;
    // Labels run from the maximum down to the minimum. The ends are whole numbers and the five
    // between have one decimal: 100 - 100 / 6 = 83.3.
    const std::array<QString, 7> creation = {QStringLiteral("100"),  QStringLiteral("83.3"), QStringLiteral("66.7"),
                                             QStringLiteral("50.0"), QStringLiteral("33.3"), QStringLiteral("16.7"),
                                             QStringLiteral("0")};
    EXPECT_EQ(bar.ScaleLabels(), creation);

    // The minimum goes first, so the range in between is -40..100 and not the upside-down 0..-9.
    // Each step is then 31 / 6 = 5.17, which takes -9 to -14.2.
    bar.SetMinTemp(-40);
    bar.SetMaxTemp(-9);
    const std::array<QString, 7> cold = {QStringLiteral("-9"),    QStringLiteral("-14.2"), QStringLiteral("-19.3"),
                                         QStringLiteral("-24.5"), QStringLiteral("-29.7"), QStringLiteral("-34.8"),
                                         QStringLiteral("-40")};
    EXPECT_EQ(bar.ScaleLabels(), cold);
}

TEST(TempBarModel, EmptyRangeNeitherFailsNorShowsMarkers)
{
    // What empty settings give: every number 0.
    TempBarModel bar;
    // ScaleY throws for a range of zero, so these calls must get by without a position: both
    // limits equal both ends of the scale and still get no marker.
    EXPECT_NO_THROW({
        bar.ClearTemp();
        bar.SetMaxTemp(0);
        bar.SetMinTemp(0);
        bar.SetHighLimit(0);
        bar.SetLowLimit(0);
        bar.EnableAlarmLimits(true);
    });
    EXPECT_FALSE(bar.HighMarker().visible);
    EXPECT_FALSE(bar.LowMarker().visible);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(bar.ScaleLabels()[i], QStringLiteral("0.0"));

    EXPECT_NO_THROW(bar.SetTemp(0));
    EXPECT_EQ(bar.ColumnHeight(), 0);
    EXPECT_EQ(bar.Caption(), DegF);

    // Above the maximum the column is simply full, so no division by the empty range is needed.
    EXPECT_NO_THROW(bar.SetTemp(72));
    EXPECT_EQ(bar.ColumnHeight(), ScaleHeight);
    EXPECT_EQ(bar.Caption(), QStringLiteral("GRAPH SATURATED"));

    EXPECT_NO_THROW(bar.SetTemp(-3));
    EXPECT_EQ(bar.ColumnHeight(), 0);
    EXPECT_EQ(bar.Caption(), QStringLiteral("TEMP. UNDER LIMIT"));

    EXPECT_NO_THROW(bar.ClearTemp());
    EXPECT_EQ(bar.Caption(), DegF);
    EXPECT_FALSE(bar.BlinkerRunning());

    // A real range and the limits again bring the markers back.
    bar.SetMaxTemp(100);
    bar.SetHighLimit(85);
    bar.SetLowLimit(25);
    EXPECT_TRUE(bar.HighMarker().visible);
    EXPECT_EQ(bar.HighMarker().top, 732);
    EXPECT_TRUE(bar.LowMarker().visible);
}

TEST(TempBarModel, RangeOverflowEndsTheOperationKeepingWhatWasStored)
{
    TempBarModel bar;
    // 0..30000 still fits a 16-bit number. With -30000 as the minimum the span would be 60000,
    // past 32767, and the call throws after storing the minimum and its end label.
    bar.SetMaxTemp(30000);
    EXPECT_THROW(bar.SetMinTemp(-30000), Failure);
    EXPECT_EQ(bar.GetMinTemp(), -30000);
    EXPECT_EQ(bar.ScaleLabels()[6], QStringLiteral("-30000"));
    // The inner labels still show the range before it.
    EXPECT_EQ(bar.ScaleLabels()[3], QStringLiteral("15000.0"));

    // A reading on that range: caption and colour are set, the column is not.
    bar.SetTemp(-31000);
    ASSERT_EQ(bar.Caption(), QStringLiteral("TEMP. UNDER LIMIT"));
    const int top = bar.ColumnTop();
    const int height = bar.ColumnHeight();
    // 50 lies between the limits 25 and 85, so colour and caption are settled first; the failure
    // comes at the column's position, which keeps its old top and height.
    EXPECT_THROW(bar.SetTemp(50), Failure);
    EXPECT_EQ(bar.ColumnColour(), TempBarColours::Green);
    EXPECT_EQ(bar.Caption(), DegF);
    EXPECT_FALSE(bar.BlinkerRunning());
    EXPECT_EQ(bar.ColumnTop(), top);
    EXPECT_EQ(bar.ColumnHeight(), height);

    // A limit on that range is stored, its marker stays where it was.
    const TempBarMarker before = bar.HighMarker();
    EXPECT_THROW(bar.SetHighLimit(100), Failure);
    EXPECT_EQ(bar.GetHighLimit(), 100);
    EXPECT_EQ(bar.HighMarker().top, before.top);
}

TEST(TempBarGeometry, ScaleRunsFromBottomToTopAndRefusesAnEmptyRange)
{
    // The minimum lies at 4140 and the maximum at 540; 55 is halfway along -20..130 and so at
    // 2340.
    EXPECT_DOUBLE_EQ(ScaleY(-20, -20, 130), 4140.0);
    EXPECT_DOUBLE_EQ(ScaleY(130, -20, 130), 540.0);
    EXPECT_DOUBLE_EQ(ScaleY(55, -20, 130), 2340.0);
    EXPECT_THROW(ScaleY(5, 5, 5), Failure);
    // The span of 102 is fine here; it is the distance 32767 + 2 = 32769 that does not fit 16
    // bits.
    EXPECT_THROW(ScaleY(32767, -2, 100), Failure);
}

TEST(TempBarModel, DescriptionTellsTheAlarmStateAndTheLimitsButNotTheTemperature)
{
    TempBarModel bar;
    EXPECT_TRUE(bar.Description().contains(QStringLiteral("No temperature")));
    // Two readings in each state: the same words for both, so only a change of state is heard.
    const struct {
        // The first readings are chosen so that their digits occur in neither limit, or the check
        // that the text leaves the temperature out would fail on 25 or 85.
        int16_t first, second;
        QString words;
    } cases[] = {
        {20, 24, AlarmWords::AtOrBelowLow(QStringLiteral("25"))},
        {56, 57, AlarmWords::Within(QStringLiteral("25"), QStringLiteral("85"))},
        {90, 96, AlarmWords::AboveHigh(QStringLiteral("85"))},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        bar.SetTemp(c.first);
        const QString text = bar.Description();
        EXPECT_TRUE(text.startsWith(DegF)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.words)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("high alarm limit 85"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::number(c.first))) << text.toStdString();
        bar.SetTemp(c.second);
        EXPECT_EQ(bar.Description(), text);
    }
    // A new limit is news.
    const QString before = bar.Description();
    // The last reading, 96, is above 95 too, so the alarm state stays the same and only the limit
    // in the words can make the difference.
    bar.SetHighLimit(95);
    EXPECT_NE(bar.Description(), before);
}

} // namespace
