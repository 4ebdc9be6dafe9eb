// SPDX-License-Identifier: GPL-3.0-or-later
// GRAPH SETTINGS on the real chart: loading, Enter in the fields, OK, CANCEL, the units list, check boxes and arrows.
#include "ui/frmGraphSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ChartUiFixture.h"
#include "MainWindowFixture.h"
#include "chart/ChartCommands.h"
#include "chart/GraphSettingsRules.h"
#include "platform/ChartComponent.h"
#include "support/NamedControls.h"
#include "ui/ControlColors.h"
#include "ui/UpDownButtons.h"

namespace M = GraphSettingsMessages;

namespace {

// Each test works on the dialog owned by GraphSettingsWindow and on the chart of the main window.
// Enter and Type differ in one point that the tests rely on: Enter submits a single field, while
// Type leaves its text pending for OK, an arrow or the Enter of another field to find.
class GraphSettingsTest : public ChartUiTest {
protected:
    // Asking for the window loads it when it is not loaded, without showing it. Call this again
    // after a close instead of keeping the old reference, because the next use builds a new
    // dialog.
    frmGraphSettings &Dialog() { return GraphSettingsWindow(); }
    // Shown and made the active window, so focus checks see the real focus.
    frmGraphSettings &Shown()
    {
        // This is the same dialog that Dialog() returns, so a test may load it hidden, check it,
        // and show it later.
        frmGraphSettings &dialog = GraphSettingsWindow();
        dialog.show();
        dialog.activateWindow();
        // Activation arrives from the window system some time after the request, so the wait polls
        // for it. EXPECT is used because ASSERT needs a function returning void, and this one
        // returns the dialog.
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isActiveWindow(); }));
        return dialog;
    }

    // Types the text into the field (replacing what it held) and presses Enter.
    void Enter(QLineEdit *field, const QString &text)
    {
        // Focus goes to the field before typing, as it would for a user, so the later focus checks
        // describe what remains after the message was shown.
        field->setFocus();
        field->clear();
        QTest::keyClicks(field, text);
        // Return makes QLineEdit emit returnPressed, which clear and the typed characters do not.
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Replaces the text without Enter and without moving the focus. That lets a test hold a value
    // which is in the field but not on the chart, and lets the OK tests see the dialog move the
    // focus itself.
    void Type(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
    }
    // Serves the step arrows and the scroll arrows alike; the click goes through the real button,
    // so its handler runs before this returns.
    void ClickArrow(UpDownButtons *arrows, bool up)
    {
        QTest::mouseClick(up ? arrows->UpButton() : arrows->DownButton(), Qt::LeftButton);
    }
    // These four read the chart and not the fields, which keeps "applied" apart from "shown". They
    // also stay usable after the dialog has been unloaded.
    double XMin() const { return chart->AxisMin(ChartAxis::X); }
    double XMax() const { return chart->AxisMax(ChartAxis::X); }
    double YMin() const { return chart->AxisMin(ChartAxis::Y); }
    double YMax() const { return chart->AxisMax(ChartAxis::Y); }
};

} // namespace

// Covers one life of the dialog: load without show, captions, first values from the chart, then
// both ways of closing.
TEST_F(GraphSettingsTest, CaptionsAndLoadedStateFollowLoadAndUnload)
{
    // The flag has to be read before Dialog() is called, since that call loads the window and
    // raises it.
    EXPECT_FALSE(Globals::GraphSettingsWindowOpen);
    frmGraphSettings &dialog = Dialog();
    // Loaded while hidden: the flag is up and the fields come from the chart.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(Globals::GraphSettingsWindowOpen);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("GRAPH SETTINGS"));
    EXPECT_EQ(ControlOf<QGroupBox>(&dialog, "fraXAxis")->title(), QStringLiteral("X AXIS SETTINGS"));
    EXPECT_EQ(ControlOf<QGroupBox>(&dialog, "fraYAxis")->title(), QStringLiteral("Y AXIS SETTINGS"));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblTimeUnits")->text(), QStringLiteral("TIME UNITS:"));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblMinX")->text(), QStringLiteral("MIN. X "));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblMaxX")->text(), QStringLiteral("MAX. X"));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblXScroll")->text(), QStringLiteral("X AXIS SCROLL"));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblDispLimits")->text(), QStringLiteral("DISPLAY ALARM LIMITS"));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblAutoRange")->text(), QStringLiteral("AUTO-RANGE"));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblYTitle")->text(), QStringLiteral("Y TITLE"));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblMaxY")->text(), QStringLiteral("MAX. Y "));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblMinY")->text(), QStringLiteral("MIN. Y "));
    EXPECT_EQ(ControlOf<QLabel>(&dialog, "lblYScroll")->text(), QStringLiteral("Y AXIS SCROLL"));
    EXPECT_EQ(ControlOf<QPushButton>(&dialog, "cmdAccept")->text(), QStringLiteral("&OK"));
    EXPECT_EQ(ControlOf<QPushButton>(&dialog, "cmdResetChartParameters")->text(), QStringLiteral("C&LEAR CHART"));
    EXPECT_EQ(ControlOf<QPushButton>(&dialog, "cmdClose")->text(), QStringLiteral("&CANCEL"));
    EXPECT_EQ(BackColor(ControlOf<QPushButton>(&dialog, "cmdClose")), QColor(255, 0, 0));
    // The box has no caption of its own because a separate label shows it; the accessible name
    // carries the same words for screen readers.
    EXPECT_TRUE(ControlOf<QCheckBox>(&dialog, "chkAutoRange")->text().isEmpty());
    EXPECT_EQ(ControlOf<QCheckBox>(&dialog, "chkAutoRange")->accessibleName(), QStringLiteral("AUTO-RANGE"));
    // The item checks below need the full list, so a wrong count ends the test here.
    ASSERT_EQ(ControlOf<QComboBox>(&dialog, "comTimeUnits")->count(), 4);
    EXPECT_EQ(ControlOf<QComboBox>(&dialog, "comTimeUnits")->itemText(0), QStringLiteral("SECONDS"));
    EXPECT_EQ(ControlOf<QComboBox>(&dialog, "comTimeUnits")->itemText(3), QStringLiteral("DAYS"));
    EXPECT_EQ(ControlOf<QComboBox>(&dialog, "comTimeUnits")->currentIndex(), 0);
    // Whole numbers are shown with a trailing point, so 100 on the chart reads "100." in the
    // field. Comparisons with field text have to include it.
    EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMaxX")->text(), QStringLiteral("100."));
    EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMinX")->text(), QStringLiteral("0."));
    EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMaxY")->text(), QStringLiteral("120."));
    EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtYTitle")->text(), QStringLiteral("DEG F"));
    EXPECT_TRUE(LeavesMenuAndReadoutInView(dialog, *window));

    // The close box unloads it; the next use loads a fresh one.
    ControlOf<QLineEdit>(&dialog, "txtMaxX")->setText(QStringLiteral("typed"));
    // The text "typed" was not entered, so closing must drop it. The next load reads the chart
    // again and shows "100.".
    dialog.close();
    EXPECT_FALSE(Globals::GraphSettingsWindowOpen);
    EXPECT_FALSE(GraphSettingsWindow.Loaded());
    EXPECT_EQ(ControlOf<QLineEdit>(&Dialog(), "txtMaxX")->text(), QStringLiteral("100."));
    EXPECT_TRUE(Globals::GraphSettingsWindowOpen);
    // CANCEL lowers the flag just as the close box did above, this time on the dialog loaded by
    // the previous lines.
    QTest::mouseClick(ControlOf<QPushButton>(&Dialog(), "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(Globals::GraphSettingsWindowOpen);
}

// Both routes must lead to one dialog: the menu item loads and shows it, and the double click
// finds it already loaded.
TEST_F(GraphSettingsTest, MenuAndDoubleClickShowTheSameDialog)
{
    ItemOf(window, "mnuChartParameters")->trigger();
    // Checked before Dialog() is called, because that call would load the window itself and hide a
    // menu item that did nothing.
    ASSERT_TRUE(GraphSettingsWindow.Loaded());
    frmGraphSettings *shown = &Dialog();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->parentWidget(), window);
    QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, At(50, 60));
    // Equal addresses prove that the double click reused the loaded dialog and did not build a
    // second one.
    EXPECT_EQ(&Dialog(), shown);
    EXPECT_TRUE(shown->isVisible());
}

// An Enter that fails its check shows one message, keeps the focus in the field and puts the
// chart's value back. Because of that restoring, the cases do not disturb one another and can
// share one dialog.
TEST_F(GraphSettingsTest, EnterChecksShowTheirMessagesAndRestoreTheChartValues)
{
    frmGraphSettings &d = Shown();
    // The limits start at 0 to 100 for X and 0 to 120 for Y. "0.4" fails as an X maximum because
    // it rounds to 0, the minimum; "99.5" fails as an X minimum because it rounds to 100, the
    // maximum. The empty text of the Y minimum counts as not numeric.
    const struct {
        QLineEdit *field;
        const char *text;
        QString message;
        QLineEdit *focus;
        const char *restored;
    } cases[] = {
        {ControlOf<QLineEdit>(&d, "txtMaxX"), "abc", M::EnterMaxXNumeric, ControlOf<QLineEdit>(&d, "txtMaxX"), "100."},
        {ControlOf<QLineEdit>(&d, "txtMaxX"), "0.4", M::EnterMaxXAboveMin, ControlOf<QLineEdit>(&d, "txtMaxX"), "100."},
        {ControlOf<QLineEdit>(&d, "txtMinX"), "x1", M::EnterMinXNumeric, ControlOf<QLineEdit>(&d, "txtMinX"), "0."},
        {ControlOf<QLineEdit>(&d, "txtMinX"), "-5", M::EnterMinXNonNegative, ControlOf<QLineEdit>(&d, "txtMinX"), "0."},
        {ControlOf<QLineEdit>(&d, "txtMinX"), "99.5", M::EnterMinXBelowMax, ControlOf<QLineEdit>(&d, "txtMinX"), "0."},
        {ControlOf<QLineEdit>(&d, "txtMaxY"), "hot", M::EnterMaxYNumeric, ControlOf<QLineEdit>(&d, "txtMaxY"), "120."},
        {ControlOf<QLineEdit>(&d, "txtMaxY"), "-1", M::EnterMaxYAboveMin, ControlOf<QLineEdit>(&d, "txtMaxY"), "120."},
        {ControlOf<QLineEdit>(&d, "txtMinY"), "", M::EnterMinYNumeric, ControlOf<QLineEdit>(&d, "txtMinY"), "0."},
        {ControlOf<QLineEdit>(&d, "txtMinY"), "120", M::EnterMinYBelowMax, ControlOf<QLineEdit>(&d, "txtMinY"), "0."},
    };
    for (const auto &c : cases) {
        // Clearing first makes the count of 1 belong to this case alone.
        boxes.Clear();
        Enter(c.field, QString::fromLatin1(c.text));
        // Stops the test when no box came up, since the checks below read the last one.
        ASSERT_EQ(boxes.Count(), 1) << c.text;
        EXPECT_EQ(boxes.Last().text, c.message);
        EXPECT_EQ(boxes.Last().title, QStringLiteral("KORVANEX"));
        EXPECT_EQ(boxes.Last().style, 0);
        EXPECT_TRUE(c.focus->hasFocus()) << c.text;
        EXPECT_EQ(c.field->text(), QString::fromLatin1(c.restored)) << c.text;
    }
    // Nothing reached the chart.
    EXPECT_EQ(XMin(), 0.0);
    // The limits are still those the chart started with, so a refused value was not applied even
    // for a moment that left a trace.
    EXPECT_EQ(XMax(), 100.0);
    EXPECT_EQ(YMin(), 0.0);
    EXPECT_EQ(YMax(), 120.0);
    // The exact texts, blanks included, as the boxes showed them.
    EXPECT_EQ(boxes.Last().text, QStringLiteral(" Please Enter A Y Min. Value That Less Than Y Max."));
}

// The comparison rounds both limits, but the value that is applied keeps its decimals. Each part
// types the minimum without Enter, so the check has to read the field: against the chart's own
// minimum of 0 these maxima would pass.
TEST_F(GraphSettingsTest, EnterComparesLimitsAsWholeNumbers)
{
    frmGraphSettings &d = Shown();
    Type(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("10.2"));
    // 10.2 and 10.4 both round to 10, so the maximum is not above the minimum and is refused.
    Enter(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("10.4"));
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, QStringLiteral("Please Enter An X Max Value That is Greater Than X Min."));
    // The minimum is typed again so that this comparison does not depend on what the refused Enter
    // left in the fields. 9.5 rounds to 10, equal to the rounded 10.4, which gives the second
    // message.
    Type(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("9.5"));
    Enter(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("10.4"));
    EXPECT_EQ(boxes.Count(), 2);
    // These two stay apart after rounding, so no third message is added to the count of 2.
    Type(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("10.5"));
    Enter(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("11.5"));
    EXPECT_EQ(boxes.Count(), 2);
    // 11.5 arrives unrounded, which shows that whole numbers serve the comparison and not the
    // result.
    EXPECT_EQ(XMax(), 11.5);
    // Only the maximum was applied by its Enter.
    EXPECT_EQ(XMin(), 0.0);
}

// Enter applies its own field at once and leaves the dialog open. The two stored maxima differ in
// form: the Y maximum is saved as typed, the X maximum with its trailing point.
TEST_F(GraphSettingsTest, EnterAppliesEachFieldAndWritesItsSettingsEntry)
{
    frmGraphSettings &d = Shown();
    Settings::SetText(SettingsEntry::ChartXMax, QStringLiteral("old"));
    Enter(ControlOf<QLineEdit>(&d, "txtMaxY"), QStringLiteral("100"));
    EXPECT_EQ(YMax(), 100.0);
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMax), QStringLiteral("100")) << "Enter stores the text as typed";
    // The field is rewritten from the applied value, so it shows the point although the stored
    // text has none.
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxY")->text(), QStringLiteral("100."));

    // A negative minimum is accepted on the Y axis, unlike Enter on the X minimum, which refuses
    // values below 0.
    Enter(ControlOf<QLineEdit>(&d, "txtMinY"), QStringLiteral("-20"));
    EXPECT_EQ(YMin(), -20.0);
    Enter(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("50"));
    EXPECT_EQ(XMax(), 50.0);
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMax), QStringLiteral("50."));
    // The limit lines follow the new range: 0 - 0 to 50 + 10.
    EXPECT_EQ(chart->X(2, 2), 60.0);
    Enter(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("10"));
    EXPECT_EQ(XMin(), 10.0);
    // The left end of a limit line lies a fifth of the minimum below it: 10 - 2 = 8. The right end
    // lies a fifth of the maximum above it, as 50 + 10 = 60 showed.
    EXPECT_EQ(chart->X(2, 1), 8.0);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinX")->text(), QStringLiteral("10."));
    Enter(ControlOf<QLineEdit>(&d, "txtYTitle"), QStringLiteral("DEG C"));
    EXPECT_EQ(chart->AxisTitle(ChartAxis::Y), QStringLiteral("DEG C"));
    EXPECT_EQ(boxes.Count(), 0);
    // A negative X minimum passes OK, which has no such test.
    Type(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("-5"));
    QTest::mouseClick(ControlOf<QPushButton>(&d, "cmdAccept"), Qt::LeftButton);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(XMin(), -5.0);
}

// OK checks the same kinds of fault as Enter but treats the text differently: it stays as typed,
// the dialog remains loaded and the focus moves to the field at fault.
TEST_F(GraphSettingsTest, AcceptChecksFocusTheFieldAndKeepTheTypedText)
{
    frmGraphSettings &d = Shown();
    // Each case holds a single fault, so the table does not fix the order of the checks. 50
    // against 50.4 and 10.2 against 10.4 are refused because each pair rounds to one whole number.
    const struct {
        const char *minX, *maxX, *minY, *maxY;
        QString message;
        QLineEdit *focus;
    } cases[] = {
        {"0", "100", "cold", "120", M::AcceptMinYNumeric, ControlOf<QLineEdit>(&d, "txtMinY")},
        {"0", "100", "0", "hot", M::AcceptMaxYNumeric, ControlOf<QLineEdit>(&d, "txtMaxY")},
        {"0", "100", "50", "50.4", M::AcceptMaxYAboveMin, ControlOf<QLineEdit>(&d, "txtMaxY")},
        {"a", "100", "0", "120", M::AcceptMinXNumeric, ControlOf<QLineEdit>(&d, "txtMinX")},
        {"0", "b", "0", "120", M::AcceptMaxXNumeric, ControlOf<QLineEdit>(&d, "txtMaxX")},
        {"10.2", "10.4", "0", "120", M::AcceptMaxXAboveMin, ControlOf<QLineEdit>(&d, "txtMaxX")},
    };
    for (const auto &c : cases) {
        boxes.Clear();
        // A refused OK keeps the texts, so the four fields are typed again to remove the fault of
        // the previous case.
        Type(ControlOf<QLineEdit>(&d, "txtMinX"), QString::fromLatin1(c.minX));
        Type(ControlOf<QLineEdit>(&d, "txtMaxX"), QString::fromLatin1(c.maxX));
        Type(ControlOf<QLineEdit>(&d, "txtMinY"), QString::fromLatin1(c.minY));
        Type(ControlOf<QLineEdit>(&d, "txtMaxY"), QString::fromLatin1(c.maxY));
        QTest::mouseClick(ControlOf<QPushButton>(&d, "cmdAccept"), Qt::LeftButton);
        ASSERT_EQ(boxes.Count(), 1) << c.message.toStdString();
        EXPECT_EQ(boxes.Last().text, c.message);
        EXPECT_TRUE(c.focus->hasFocus()) << c.message.toStdString();
        // A refused OK must not unload the dialog; the pointers in the table would otherwise refer
        // to fields that are gone.
        EXPECT_TRUE(GraphSettingsWindow.Loaded());
        EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinY")->text(), QString::fromLatin1(c.minY));
        EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxX")->text(), QString::fromLatin1(c.maxX));
    }
    // The refused limits include numbers that are valid by themselves, such as 10.4 and 50.4, and
    // these did not reach the chart either.
    EXPECT_EQ(XMax(), 100.0);
    EXPECT_EQ(YMax(), 120.0);
}

// The values are typed without Enter, so whatever reaches the chart or the settings here was put
// there by OK.
TEST_F(GraphSettingsTest, AcceptAppliesAllLimitsAndStoresThemWithAPoint)
{
    frmGraphSettings &d = Shown();
    Type(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("5"));
    Type(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("60"));
    Type(ControlOf<QLineEdit>(&d, "txtMinY"), QStringLiteral("-10"));
    Type(ControlOf<QLineEdit>(&d, "txtMaxY"), QStringLiteral("100"));
    Type(ControlOf<QLineEdit>(&d, "txtYTitle"), QStringLiteral("KELVIN"));
    QTest::mouseClick(ControlOf<QPushButton>(&d, "cmdAccept"), Qt::LeftButton);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(XMin(), 5.0);
    EXPECT_EQ(XMax(), 60.0);
    EXPECT_EQ(YMin(), -10.0);
    EXPECT_EQ(YMax(), 100.0);
    // OK stores the formatted text, "100.", where Enter on the same field stores "100".
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartYMax), QStringLiteral("100."));
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMax), QStringLiteral("60."));
    EXPECT_EQ(chart->AxisTitle(ChartAxis::Y), QStringLiteral("KELVIN"));
    // An accepted OK unloads the dialog, so from here on the test reads the chart, the settings
    // and the flags and no longer uses d.
    EXPECT_FALSE(GraphSettingsWindow.Loaded());
    EXPECT_FALSE(Globals::GraphSettingsWindowOpen);
    // Neither redraw may still be marked as deferred once OK has finished.
    EXPECT_FALSE(chart->ChartRedrawDeferred());
    EXPECT_FALSE(chart->DataRedrawDeferred());
}

// With more than 300 readings in the requested range, the limit just entered is kept and the other
// one is moved to 300 units away. The readings lie one unit apart, so units and readings can be
// compared directly.
TEST_F(GraphSettingsTest, RangeOfThreeHundredReadingsIsNarrowedToTheWindow)
{
    PutManyReadings(1200, 1.0, 70.0);
    frmGraphSettings &d = Shown();
    // The marker text shows later whether an Enter wrote the entry or left it alone.
    Settings::SetText(SettingsEntry::ChartXMax, QStringLiteral("old"));
    // A new maximum keeps itself and moves the minimum up.
    Enter(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("1000"));
    // 0 to 1000 would take in far more than 300 readings, so the minimum becomes 1000 - 300 = 700.
    EXPECT_EQ(XMax(), 1000.0);
    EXPECT_EQ(XMin(), 700.0);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxX")->text(), QStringLiteral("1000."));
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinX")->text(), QStringLiteral("700."));
    // A narrowed maximum is applied to the chart but not stored, so the marker is still there.
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMax), QStringLiteral("old"));
    // The limit lines span the applied range: 700 - 140 to 1000 + 200.
    EXPECT_EQ(chart->X(2, 1), 560.0);
    EXPECT_EQ(chart->X(2, 2), 1200.0);
    // A new minimum keeps itself and moves the maximum.
    Enter(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("100"));
    // The range 100 to 1000 is too wide again. This time the minimum was entered, so the maximum
    // gives way: 100 + 300 = 400.
    EXPECT_EQ(XMin(), 100.0);
    EXPECT_EQ(XMax(), 400.0);
    // Below 300 readings the value is applied as entered.
    Enter(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("350"));
    // 100 to 350 holds about 250 readings, so nothing is moved, and the maximum is stored as well.
    EXPECT_EQ(XMin(), 100.0);
    EXPECT_EQ(XMax(), 350.0);
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMax), QStringLiteral("350."));
    // OK narrows the same way and leaves ChartXMax alone.
    Type(ControlOf<QLineEdit>(&d, "txtMinX"), QStringLiteral("0"));
    Type(ControlOf<QLineEdit>(&d, "txtMaxX"), QStringLiteral("900"));
    // OK receives both limits and keeps the maximum: 900 - 300 = 600 replaces the typed minimum of
    // 0.
    QTest::mouseClick(ControlOf<QPushButton>(&d, "cmdAccept"), Qt::LeftButton);
    EXPECT_EQ(XMin(), 600.0);
    EXPECT_EQ(XMax(), 900.0);
    EXPECT_EQ(Settings::Text(SettingsEntry::ChartXMax), QStringLiteral("350."));
    EXPECT_EQ(boxes.Count(), 0);
}

// The units list is locked by readings on the chart, by a loaded plot or by sensing. The first two
// leave the limit fields usable; sensing locks those too. Form_Activate is called directly to
// apply the rule again after each change of state.
TEST_F(GraphSettingsTest, UnitsListFollowsReadingsPlotsAndSensing)
{
    frmGraphSettings &d = Shown();
    d.Form_Activate();
    EXPECT_TRUE(ControlOf<QComboBox>(&d, "comTimeUnits")->isEnabled());

    PutReadings({70, 71});
    d.Form_Activate();
    EXPECT_FALSE(ControlOf<QComboBox>(&d, "comTimeUnits")->isEnabled()) << "readings on the chart";
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtMaxX")->isEnabled());

    // The readings go first, so that the plot flag is the one remaining reason for the lock.
    GraphingFunctions::ResetChartData();
    GraphingFunctions::ChartHoldsPlot = true;
    d.Form_Activate();
    EXPECT_FALSE(ControlOf<QComboBox>(&d, "comTimeUnits")->isEnabled()) << "a plot loaded";
    // The flag is shared by the whole program and would otherwise still lock the list in the steps
    // below.
    GraphingFunctions::ChartHoldsPlot = false;

    // The check mark on this item is enough for the dialog to behave as if sensing were running;
    // no run is started here.
    ItemOf(window, "mnuSenseTemperature")->setChecked(true);
    d.Form_Activate();
    for (QWidget *w : std::initializer_list<QWidget *>{
             ControlOf<QComboBox>(&d, "comTimeUnits"), ControlOf<QLineEdit>(&d, "txtMaxX"),
             ControlOf<QLineEdit>(&d, "txtMinX"), ControlOf<QLineEdit>(&d, "txtMaxY"),
             ControlOf<QLineEdit>(&d, "txtMinY"), ControlOf<QPushButton>(&d, "cmdResetChartParameters")})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // The Y title does not limit the chart range and stays editable during sensing.
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtYTitle")->isEnabled());
    ItemOf(window, "mnuSenseTemperature")->setChecked(false);
    // Activation comes with the window itself becoming active, too.
    window->activateWindow();
    // The main window must really be active first. If the dialog still were, activating it below
    // would bring no change and no activation event.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
    // Locking the fields by hand makes the effect visible: they can be enabled again below only if
    // the activation handler ran.
    d.SetLimitFieldsEnabled(false);
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return d.isActiveWindow(); }));
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtMaxX")->isEnabled());
    EXPECT_TRUE(ControlOf<QPushButton>(&d, "cmdResetChartParameters")->isEnabled());
    // The Y fields come back even with AUTO-RANGE checked.
    ControlOf<QCheckBox>(&d, "chkAutoRange")->setChecked(true);
    EXPECT_FALSE(ControlOf<QLineEdit>(&d, "txtMaxY")->isEnabled());
    d.Form_Activate();
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtMaxY")->isEnabled());

    // What sensing start and STOP do to an open dialog.
    ChartCommands::SensingStarted();
    EXPECT_FALSE(ControlOf<QLineEdit>(&d, "txtMinX")->isEnabled());
    EXPECT_FALSE(ControlOf<QPushButton>(&d, "cmdResetChartParameters")->isEnabled());
    // The reading gives the units list a reason to stay locked after the stop, while the limit
    // fields are released.
    PutReadings({70});
    ChartCommands::SensingStopped();
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtMinX")->isEnabled());
    EXPECT_FALSE(ControlOf<QComboBox>(&d, "comTimeUnits")->isEnabled());
    GraphingFunctions::ResetChartData();
    // With the readings gone, a second stop evaluates the rule again and now releases the list.
    ChartCommands::SensingStopped();
    EXPECT_TRUE(ControlOf<QComboBox>(&d, "comTimeUnits")->isEnabled());
}

// The handler hangs on the change of the selection, so it runs for code as well as for a user, and
// in a hidden dialog too.
TEST_F(GraphSettingsTest, UnitsHandlerRunsOnEveryChangeOfTheSelection)
{
    frmGraphSettings &d = Dialog();
    // Index 2 is HOURS. One change updates the shared index, the stored setting and the X axis
    // title.
    ControlOf<QComboBox>(&d, "comTimeUnits")->setCurrentIndex(2);
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 2);
    EXPECT_EQ(Settings::Text(SettingsEntry::TimeUnits), QStringLiteral("2"));
    EXPECT_EQ(chart->AxisTitle(ChartAxis::X), QStringLiteral("HOURS"));
    // Choosing the entry it already has runs nothing.
    Settings::SetText(SettingsEntry::TimeUnits, QStringLiteral("unchanged"));
    // QComboBox reports no change for an index it already has, so the marker text is not
    // overwritten.
    ControlOf<QComboBox>(&d, "comTimeUnits")->setCurrentIndex(2);
    EXPECT_EQ(Settings::Text(SettingsEntry::TimeUnits), QStringLiteral("unchanged"));
    // A chart title naming a unit selects it when the panel is refreshed.
    chart->SetAxisTitle(ChartAxis::X, QStringLiteral("MINUTES"));
    // The refresh selects MINUTES, index 1, and that change runs the same handler, which is why
    // the shared index and the setting follow.
    d.UpdatePanelWithCurrentChartSettings();
    EXPECT_EQ(ControlOf<QComboBox>(&d, "comTimeUnits")->currentIndex(), 1);
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 1);
    EXPECT_EQ(Settings::Text(SettingsEntry::TimeUnits), QStringLiteral("1"));
    // Any other title leaves the selection unchanged.
    chart->SetAxisTitle(ChartAxis::X, QStringLiteral("ELAPSED"));
    d.UpdatePanelWithCurrentChartSettings();
    EXPECT_EQ(ControlOf<QComboBox>(&d, "comTimeUnits")->currentIndex(), 1);
    // No change of selection means no run of the handler, so the title is not replaced by a unit
    // name.
    EXPECT_EQ(chart->AxisTitle(ChartAxis::X), QStringLiteral("ELAPSED"));
}

// On load a title that names a unit wins over the stored index; otherwise the index wins and its
// unit becomes the title. A refresh of a loaded dialog differs, as it leaves an unknown title
// alone.
TEST_F(GraphSettingsTest, LoadTakesTheUnitFromTheTitleOrGivesTheTitleTheUnit)
{
    chart->SetAxisTitle(ChartAxis::X, QStringLiteral("DAYS"));
    // The index is set to disagree with the title on purpose: DAYS is index 3, so a result of 1
    // would mean that the title was ignored.
    GraphingFunctions::TimeUnitsIndex = 1;
    EXPECT_EQ(ControlOf<QComboBox>(&Dialog(), "comTimeUnits")->currentIndex(), 3);
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 3);
    EXPECT_EQ(Settings::Text(SettingsEntry::TimeUnits), QStringLiteral("3"));
    // Unloading is needed here, because the next case must go through the load again and not
    // through a refresh.
    Dialog().close();

    chart->SetAxisTitle(ChartAxis::X, QStringLiteral("TIME"));
    GraphingFunctions::TimeUnitsIndex = 1;
    EXPECT_EQ(ControlOf<QComboBox>(&Dialog(), "comTimeUnits")->currentIndex(), 1);
    EXPECT_EQ(chart->AxisTitle(ChartAxis::X), QStringLiteral("MINUTES"));
}

// The check boxes act on a change of state, whoever makes it: the load, a call or a click.
TEST_F(GraphSettingsTest, CheckBoxesRunTheirHandlersForCodeAndClicks)
{
    // Both settings have to be in place before the dialog is loaded, since the load takes the
    // state of the boxes from them.
    Settings::SetText(SettingsEntry::LimitMarkers, QStringLiteral("1"));
    Settings::SetText(SettingsEntry::AutoScale, QStringLiteral("0"));
    frmGraphSettings &d = Dialog();
    // Loading with LimitMarkers = "1" checks the box, which shows the lines and checks the menu item.
    EXPECT_TRUE(d.DisplayLimitsChecked());
    EXPECT_TRUE(ItemOf(window, "mnuDispLimits")->isChecked());
    EXPECT_TRUE(chart->SeriesShown(2));
    EXPECT_TRUE(chart->SeriesShown(3));
    EXPECT_FALSE(d.AutoRangeChecked());

    // The dialog was loaded hidden; it is shown now so that the clicks below land on a visible
    // box.
    Shown();
    QTest::mouseClick(ControlOf<QCheckBox>(&d, "chkDispLimits"), Qt::LeftButton);
    EXPECT_FALSE(chart->SeriesShown(2));
    EXPECT_FALSE(ItemOf(window, "mnuDispLimits")->isChecked());
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), QStringLiteral("0"));

    // AUTO-RANGE takes over the Y limits, so checking it locks both Y fields besides storing the
    // setting and marking the menu item.
    d.SetAutoRangeChecked(true);
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), QStringLiteral("1"));
    EXPECT_TRUE(ItemOf(window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_FALSE(ControlOf<QLineEdit>(&d, "txtMaxY")->isEnabled());
    EXPECT_FALSE(ControlOf<QLineEdit>(&d, "txtMinY")->isEnabled());
    // Setting the state it already has runs nothing.
    Settings::SetText(SettingsEntry::AutoScale, QStringLiteral("kept"));
    d.SetAutoRangeChecked(true);
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), QStringLiteral("kept"));
    // The box was checked, so one click clears it and undoes the three effects above.
    QTest::mouseClick(ControlOf<QCheckBox>(&d, "chkAutoRange"), Qt::LeftButton);
    EXPECT_EQ(Settings::Text(SettingsEntry::AutoScale), QStringLiteral("0"));
    EXPECT_FALSE(ItemOf(window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtMaxY")->isEnabled());
}

// Enter, the arrows, the units list and the check boxes act at once. CANCEL therefore has nothing
// to take back and just closes the dialog.
TEST_F(GraphSettingsTest, CancelKeepsWhatWasAlreadyApplied)
{
    frmGraphSettings &d = Shown();
    Enter(ControlOf<QLineEdit>(&d, "txtMaxY"), QStringLiteral("90"));
    // One step up adds a fifth to the X maximum: 100 becomes 120.
    ClickArrow(ControlOf<UpDownButtons>(&d, "XMaxIncrement"), true);
    ControlOf<QComboBox>(&d, "comTimeUnits")->setCurrentIndex(1);
    QTest::mouseClick(ControlOf<QCheckBox>(&d, "chkDispLimits"), Qt::LeftButton);
    QTest::mouseClick(ControlOf<QPushButton>(&d, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(GraphSettingsWindow.Loaded());
    EXPECT_EQ(YMax(), 90.0);
    EXPECT_EQ(XMax(), 120.0);
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 1);
    EXPECT_EQ(Settings::Text(SettingsEntry::LimitMarkers), QStringLiteral("1"));
    EXPECT_TRUE(chart->SeriesShown(2));
}

TEST_F(GraphSettingsTest, ClearChartEmptiesTheChartAndRefreshesTheFields)
{
    PutReadings({70, 71, 72});
    frmGraphSettings &d = Shown();
    // A limit other than 100 is set so that the return to the default can be seen on the chart and
    // in the field.
    chart->SetAxisMax(ChartAxis::X, 33);
    GraphingFunctions::ChartHoldsPlot = true;
    // The list is locked by hand, so finding it enabled at the end shows that clearing released
    // it.
    d.SetTimeUnitsEnabled(false);
    QTest::mouseClick(ControlOf<QPushButton>(&d, "cmdResetChartParameters"), Qt::LeftButton);
    EXPECT_FALSE(GraphingFunctions::ChartHasPoints());
    EXPECT_FALSE(GraphingFunctions::ChartHoldsPlot);
    EXPECT_EQ(XMax(), 100.0);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxX")->text(), QStringLiteral("100."));
    EXPECT_TRUE(ControlOf<QComboBox>(&d, "comTimeUnits")->isEnabled());
}

// A step changes a limit by a fifth of its size, and the result is rounded for the field and
// applied in that rounded form. Each direct change of the chart is followed by a refresh, so that
// the fields agree with it before the next click.
TEST_F(GraphSettingsTest, ArrowsStepTheLimitsAndApplyThemAtOnce)
{
    frmGraphSettings &d = Shown();
    // 120 and a fifth of it give 144; the step down then takes a fifth off 144 and gives 115.2, so
    // up and down do not cancel out.
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMaxIncrement"), true);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxY")->text(), QStringLiteral("144."));
    EXPECT_EQ(YMax(), 144.0);
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMaxIncrement"), false);
    EXPECT_DOUBLE_EQ(YMax(), 115.2);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxY")->text(), QStringLiteral("115.2"));

    // Up from 1 on the X maximum: 1.2, 1.4, 1.7.
    chart->SetAxisMax(ChartAxis::X, 1);
    d.UpdatePanelWithCurrentChartSettings();
    // 1 gives 1.2, then 1.44 is shown as 1.4, and a fifth more than 1.4 is 1.68, shown as 1.7.
    for (const char *expected : {"1.2", "1.4", "1.7"}) {
        ClickArrow(ControlOf<UpDownButtons>(&d, "XMaxIncrement"), true);
        EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxX")->text(), QString::fromLatin1(expected));
    }
    EXPECT_DOUBLE_EQ(XMax(), 1.7);

    // Down on an X minimum of 0.6: the lines were drawn for 0.6 (rounded 1) first.
    chart->SetAxisMax(ChartAxis::X, 100);
    chart->SetAxisMin(ChartAxis::X, 0.6);
    d.UpdatePanelWithCurrentChartSettings();
    ClickArrow(ControlOf<UpDownButtons>(&d, "XMinIncrement"), false);
    // A fifth off 0.6 leaves 0.48, applied as 0.5. The next step goes straight to 0 and not to
    // 0.4.
    EXPECT_DOUBLE_EQ(XMin(), 0.5);
    // The line start belongs to the value before the step: 0.6 rounds to 1, and 1 less a fifth is
    // 0.8.
    EXPECT_DOUBLE_EQ(chart->X(2, 1), 0.8);
    ClickArrow(ControlOf<UpDownButtons>(&d, "XMinIncrement"), false);
    EXPECT_EQ(XMin(), 0.0);

    // The Y minimum steps towards zero, jumps across it and away again.
    chart->SetAxisMin(ChartAxis::Y, -10);
    d.UpdatePanelWithCurrentChartSettings();
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMinIncrement"), true);
    // For a negative limit, up means a smaller magnitude: -10 loses a fifth and becomes -8.
    EXPECT_EQ(YMin(), -8.0);
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMinIncrement"), false);
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMinIncrement"), false);
    EXPECT_DOUBLE_EQ(YMin(), -11.5); // -8 -> -9.6 -> -11.52, shown and applied as -11.5
    chart->SetAxisMin(ChartAxis::Y, 0);
    d.UpdatePanelWithCurrentChartSettings();
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMinIncrement"), false);
    // A fifth of 0 is 0, so a proportional step could not leave zero; the step down goes to the
    // fixed value -0.6.
    EXPECT_DOUBLE_EQ(YMin(), -0.6);
    EXPECT_EQ(boxes.Count(), 0);
}

// The arrows apply the same whole-number comparison as Enter, but a refused step stays silent: the
// fields go back to the chart's values and no box appears.
TEST_F(GraphSettingsTest, RefusedStepRestoresTheFieldsWithoutAMessage)
{
    frmGraphSettings &d = Shown();
    chart->SetAxisMin(ChartAxis::Y, 99.6);
    chart->SetAxisMax(ChartAxis::Y, 100);
    d.UpdatePanelWithCurrentChartSettings();
    // Up on the Y minimum would reach the maximum once both are whole numbers.
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMinIncrement"), true);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinY")->text(), QStringLiteral("99.6"));
    EXPECT_DOUBLE_EQ(YMin(), 99.6);
    // Down on a Y maximum of -10 gives 0, refused against a minimum of 0 or more.
    chart->SetAxisMin(ChartAxis::Y, 0);
    // The reversed range is set on the chart directly, because the dialog's own checks refuse a
    // maximum below the minimum.
    chart->SetAxisMax(ChartAxis::Y, -10);
    d.UpdatePanelWithCurrentChartSettings();
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMaxIncrement"), false);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxY")->text(), QStringLiteral("-10."));
    EXPECT_EQ(YMax(), -10.0);
    // A minimum typed but not entered that is no number cannot be compared with.
    chart->SetAxisMax(ChartAxis::Y, 100);
    d.UpdatePanelWithCurrentChartSettings();
    Type(ControlOf<QLineEdit>(&d, "txtMinY"), QStringLiteral("x"));
    // The step reads the minimum from the field, finds "x" and gives up: the maximum stays at 100
    // instead of dropping to 80, and the typed text is replaced as well.
    ClickArrow(ControlOf<UpDownButtons>(&d, "YMaxIncrement"), false);
    EXPECT_EQ(YMax(), 100.0);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinY")->text(), QStringLiteral("0."));
    EXPECT_EQ(boxes.Count(), 0);
}

// The limit of 300 readings holds for arrow steps too. 0 to 280 is still within it; the step to
// 336 is not, so the minimum moves to 336 - 300 = 36.
TEST_F(GraphSettingsTest, ArrowUpOnTheXMaximumKeepsTheWindowOfThreeHundredReadings)
{
    PutManyReadings(1200, 1.0, 70.0);
    chart->SetAxisMin(ChartAxis::X, 0);
    // The range is set before the dialog is loaded, so the fields start from 280 without a
    // refresh.
    chart->SetAxisMax(ChartAxis::X, 280);
    frmGraphSettings &d = Shown();
    ClickArrow(ControlOf<UpDownButtons>(&d, "XMaxIncrement"), true); // 336: 337 readings from 0
    EXPECT_EQ(XMax(), 336.0);
    EXPECT_EQ(XMin(), 36.0);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinX")->text(), QStringLiteral("36."));
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxX")->text(), QStringLiteral("336."));
}

// A scroll moves both limits by the full width of the range, so the new view begins where the old
// one ended.
TEST_F(GraphSettingsTest, ScrollArrowsMoveTheWindowAndReloadTheFields)
{
    frmGraphSettings &d = Shown();
    ClickArrow(ControlOf<UpDownButtons>(&d, "XDomainScroll"), true);
    EXPECT_EQ(XMin(), 100.0);
    EXPECT_EQ(XMax(), 200.0);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinX")->text(), QStringLiteral("100."));
    ClickArrow(ControlOf<UpDownButtons>(&d, "XDomainScroll"), false);
    EXPECT_EQ(XMin(), 0.0);
    EXPECT_EQ(XMax(), 100.0);
    ClickArrow(ControlOf<UpDownButtons>(&d, "YDomainScroll"), true);
    EXPECT_EQ(YMin(), 120.0);
    EXPECT_EQ(YMax(), 240.0);
    ClickArrow(ControlOf<UpDownButtons>(&d, "YDomainScroll"), false);
    // The first click down returns to 0 to 120, and the second goes on to -120 to 0, so Y
    // scrolling does not stop at zero.
    ClickArrow(ControlOf<UpDownButtons>(&d, "YDomainScroll"), false);
    EXPECT_EQ(YMin(), -120.0);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinY")->text(), QStringLiteral("-120."));
}

// Commands given in the main window must show up in a dialog that is already open, without closing
// or activating it again.
TEST_F(GraphSettingsTest, ChartMenuCommandsReachTheOpenDialog)
{
    frmGraphSettings &d = Shown();
    // AUTO SCALE Y AXIS and DISPLAY LIMIT MARKERS set the boxes, whose handlers run.
    ItemOf(window, "mnuAutoScaleYAxis")->trigger();
    EXPECT_TRUE(d.AutoRangeChecked());
    EXPECT_FALSE(ControlOf<QLineEdit>(&d, "txtMaxY")->isEnabled());
    // The menu item toggles, so a second trigger clears the box and frees the Y fields.
    ItemOf(window, "mnuAutoScaleYAxis")->trigger();
    EXPECT_FALSE(d.AutoRangeChecked());
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtMaxY")->isEnabled());
    ItemOf(window, "mnuDispLimits")->trigger();
    EXPECT_TRUE(d.DisplayLimitsChecked());
    EXPECT_TRUE(chart->SeriesShown(2));
    // A zoomed view put back by RESET CHART is shown in the fields.
    PutReadings({50, 20, 30}, 5);
    ItemOf(window, "mnuShowAllPts")->trigger();
    QTest::mouseClick(ControlOf<QPushButton>(window, "cmdResetChart"), Qt::LeftButton);
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxX")->text(), QStringLiteral("11."));
    // The Y limits leave a tenth of room around the readings: 50 + 5 = 55 above and 20 - 2 = 18
    // below.
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMaxY")->text(), QStringLiteral("55."));
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinY")->text(), QStringLiteral("18."));
}
