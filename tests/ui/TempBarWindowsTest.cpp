// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar window and its settings dialog: set-up from settings, checks, OK, CANCEL, check boxes.
#include "ui/frmTempBar.h"

#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Desktop.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "support/ScriptedMessageBoxes.h"
#include "settings/SettingsEntries.h"
#include "support/NamedControls.h"
#include "support/SettingsScope.h"
#include "tempbar/TempBar.h"
#include "tempbar/TempBarGeometry.h"
#include "ui/ControlColors.h"
#include "MainWindowFixture.h"
#include "ui/frmMain.h"
#include "ui/frmTempBarSettings.h"

namespace {

// Runs the bar window and its dialog over a main window. Both are reached through global
// functions, so the helpers look them and their controls up again on each call instead of keeping
// pointers.
class TempBarWindows : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Globals::TempBarWindowOpen = false;
        window->setGeometry(200, 150, 800, 600);
        // In place of redrawing the chart, the hook notes the high-limit entry as it is at the
        // moment of the call. That lets a test count the redraws and see whether the entry was
        // stored before them.
        frmTempBarSettings::SetDrawLimitLines(
            [this] { limitLinesDrawnAt.push_back(Settings::Text(SettingsEntry::HighAlarm)); });
    }

    void TearDown() override
    {
        // The hook captures this, so it is removed while the fixture still exists; a later test
        // would otherwise call into a destroyed object.
        frmTempBarSettings::SetDrawLimitLines(nullptr);
        MainWindowTest::TearDown(); // takes both windows with it
        Globals::TempBarWindowOpen = false;
    }

    frmTempBar &Window() { return TempBarWindow(); }
    TempBar &Bar() { return *ControlOf<TempBar>(&Window(), "TempBar1"); }
    frmTempBarSettings &Dialog() { return TempBarSettingsWindow(); }

    // Opens the window and its dialog as the user does.
    frmTempBarSettings &OpenDialog()
    {
        // The bar window comes first: it is the dialog's parent and carries the menu item that
        // opens it.
        Window().ShowWindow();
        ControlOf<QAction>(&Window(), "mnuConfigure")->trigger();
        return Dialog();
    }

    // Call it after OpenDialog, since loading the dialog fills the text boxes from the bar and
    // would replace these texts.
    void Fill(const QString &high, const QString &low, const QString &max, const QString &min)
    {
        ControlOf<QLineEdit>(&Dialog(), "txtHighLimit")->setText(high);
        ControlOf<QLineEdit>(&Dialog(), "txtLowLimit")->setText(low);
        ControlOf<QLineEdit>(&Dialog(), "txtMaxTemp")->setText(max);
        ControlOf<QLineEdit>(&Dialog(), "txtMinTemp")->setText(min);
    }

    // Starting values the tests rely on, such as the 85 and 25 expected in the dialog's limit
    // boxes. A test that needs other entries writes them before the window is loaded.
    SettingsScope settings{{SettingsEntry::BarMax, "100"},        {SettingsEntry::BarMin, "0"},
                           {SettingsEntry::HighAlarm, "85"},      {SettingsEntry::LowAlarm, "25"},
                           {SettingsEntry::AlarmIndicators, "1"}, {SettingsEntry::AudibleAlarms, "1"}};
    ScriptedMessageBoxes boxes;
    std::vector<QString> limitLinesDrawnAt;
};

TEST_F(TempBarWindows, WindowHasItsCaptionMenuAndBar)
{
    EXPECT_EQ(Window().windowTitle(), QStringLiteral("TEMP BAR"));
    const QList<QAction *> items = Window().menuBar()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0], ControlOf<QAction>(&Window(), "mnuConfigure"));
    EXPECT_EQ(items[0]->text(), QStringLiteral("&CONFIGURE"));
    EXPECT_EQ(items[0]->menu(), nullptr);
    EXPECT_EQ(Window().centralWidget(), ControlOf<TempBar>(&Window(), "TempBar1"));
    EXPECT_EQ(Window().parentWidget(), window);
}

TEST_F(TempBarWindows, LoadSetsTheBarUpFromTheSettings)
{
    // The entries must be written before Load, which reads them. A leading blank is skipped in
    // -40, 12.4 degrees yields its leading number and so 12, and the halves 250.5 and 98.5 become
    // 251 and 99.
    Settings::SetText(SettingsEntry::BarMax, QStringLiteral("250.5"));
    Settings::SetText(SettingsEntry::BarMin, QStringLiteral(" -40"));
    Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("98.5"));
    Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("12.4 degrees"));
    Settings::SetText(SettingsEntry::AlarmIndicators, QStringLiteral("0"));
    // Gives the bar a reading first, so that a column height of 0 after Load means the column was
    // cleared and not that it had yet to be drawn.
    Bar().SetTemp(150);
    Window().Load();
    EXPECT_TRUE(Window().IsLoaded());
    // Halves go away from zero here.
    EXPECT_EQ(Bar().GetMaxTemp(), 251);
    EXPECT_EQ(Bar().GetMinTemp(), -40);
    EXPECT_EQ(Bar().GetHighLimit(), 99);
    EXPECT_EQ(Bar().GetLowLimit(), 12);
    EXPECT_FALSE(Bar().IsAlarmOn());
    EXPECT_FALSE(Bar().Model().HighMarker().visible);
    // The column was cleared.
    EXPECT_EQ(Bar().Model().ColumnHeight(), 0);
    EXPECT_FALSE(Bar().tmrBlinker->isActive());
    EXPECT_TRUE(LeavesMenuAndReadoutInView(Window(), *window));
    // A tool window of the main window, which keeps it in front.
    EXPECT_EQ(Window().parentWidget(), window);
    EXPECT_EQ(Window().windowType(), Qt::Tool);
    // Loading again while loaded does nothing.
    Bar().SetMaxTemp(300);
    // 300 differs from the stored 250.5, so a second reading of the entries would show up as 251.
    Window().Load();
    EXPECT_EQ(Bar().GetMaxTemp(), 300);
}

TEST_F(TempBarWindows, EmptySettingsGiveAnEmptyBarWithoutMarkers)
{
    // Empty texts read as 0, which makes maximum and minimum equal. A range of zero must not break
    // the scaling: 72 is then reported as saturated and nothing is thrown.
    for (SettingsEntry entry : {SettingsEntry::BarMax, SettingsEntry::BarMin, SettingsEntry::HighAlarm,
                                SettingsEntry::LowAlarm, SettingsEntry::AlarmIndicators})
        Settings::SetText(entry, QString());
    Window().Load();
    EXPECT_EQ(Bar().GetMaxTemp(), 0);
    EXPECT_EQ(Bar().GetMinTemp(), 0);
    EXPECT_FALSE(Bar().Model().HighMarker().visible);
    EXPECT_FALSE(Bar().Model().LowMarker().visible);
    EXPECT_NO_THROW(Bar().SetTemp(72));
    EXPECT_EQ(Bar().Model().Caption(), QStringLiteral("GRAPH SATURATED"));
    EXPECT_NO_THROW(Bar().ClearTemp());
    EXPECT_EQ(Bar().Model().ColumnHeight(), 0);
}

TEST_F(TempBarWindows, LoadStopsQuietlyAtAnEntryTheBarCannotHold)
{
    // 40000 exceeds 32767, the largest signed 16-bit value, and BarMax is read before
    // AlarmIndicators. The load ends there without an exception, so the 0 written for
    // AlarmIndicators does not reach the bar.
    Settings::SetText(SettingsEntry::BarMax, QStringLiteral("40000"));
    Settings::SetText(SettingsEntry::AlarmIndicators, QStringLiteral("0"));
    EXPECT_NO_THROW(Window().Load());
    EXPECT_TRUE(Window().IsLoaded());
    // Nothing after the failing entry was taken.
    EXPECT_TRUE(Bar().IsAlarmOn());
}

TEST_F(TempBarWindows, ConfigureShowsTheDialogModalOverTheWindow)
{
    frmTempBarSettings &dialog = OpenDialog();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.IsLoaded());
    // Window modality blocks input to the parent chain, here the bar window and the main window
    // above it.
    EXPECT_EQ(dialog.windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog.parentWidget(), &Window());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("TEMPERATURE BAR SETTINGS"));
}

TEST_F(TempBarWindows, DialogHasEveryControlWithItsCaptionAndColour)
{
    frmTempBarSettings &d = Dialog();
    const std::pair<QString, QString> captions[] = {
        {ControlOf<QLabel>(&d, "Label8")->text(), QStringLiteral("TEMPERATURE BAR GRAPH SETTINGS ")},
        {ControlOf<QLabel>(&d, "Label9")->text(),
         QStringLiteral("**These Settings Are For The Temperature Bar Graph Only,")},
        {ControlOf<QLabel>(&d, "Label10")->text(), QStringLiteral("**They Do Not Control The IR-System.")},
        {ControlOf<QGroupBox>(&d, "Frame2")->title(), QStringLiteral("ALARM SETTINGS")},
        {ControlOf<QLabel>(&d, "Label7")->text(), QStringLiteral("ENABLE AUDIBLE ALARMS")},
        {ControlOf<QLabel>(&d, "Label1")->text(), QStringLiteral("ENABLE VISIBLE INDICATORS")},
        {ControlOf<QLabel>(&d, "Label5")->text(), QStringLiteral("HIGH ALARM LIMIT")},
        {ControlOf<QLabel>(&d, "Label4")->text(), QStringLiteral("LOW ALARM LIMIT")},
        {ControlOf<QGroupBox>(&d, "Frame1")->title(), QStringLiteral("RANGE SETTINGS")},
        {ControlOf<QLabel>(&d, "Label2")->text(), QStringLiteral("MAX. TEMP.")},
        {ControlOf<QLabel>(&d, "Label3")->text(), QStringLiteral("MIN. TEMP.")},
        {ControlOf<QPushButton>(&d, "cmdAccept")->text(), QStringLiteral("&OK")},
        {ControlOf<QPushButton>(&d, "cmdCancel")->text(), QStringLiteral("&CANCEL")},
    };
    for (const auto &[shown, expected] : captions)
        EXPECT_EQ(shown, expected);

    EXPECT_EQ(BackColor(&d), QColor(128, 64, 0));
    EXPECT_EQ(BackColor(ControlOf<QGroupBox>(&d, "Frame1")), QColor(255, 192, 128));
    EXPECT_EQ(BackColor(ControlOf<QGroupBox>(&d, "Frame2")), QColor(255, 192, 128));
    for (QLabel *label :
         {ControlOf<QLabel>(&d, "Label8"), ControlOf<QLabel>(&d, "Label9"), ControlOf<QLabel>(&d, "Label10")})
        EXPECT_EQ(ForeColor(label), QColor(255, 255, 0));
    EXPECT_EQ(BackColor(ControlOf<QPushButton>(&d, "cmdAccept")), QColor(0, 255, 0));
    EXPECT_EQ(BackColor(ControlOf<QPushButton>(&d, "cmdCancel")), QColor(255, 0, 0));
    EXPECT_TRUE(ControlOf<QLineEdit>(&d, "txtHighLimit")->alignment() & Qt::AlignHCenter);

    // Controls sit in their frames, and the check boxes are named for screen readers.
    EXPECT_EQ(ControlOf<QCheckBox>(&d, "chkAudibleAlarms")->parentWidget(), ControlOf<QGroupBox>(&d, "Frame2"));
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtLowLimit")->parentWidget(), ControlOf<QGroupBox>(&d, "Frame2"));
    EXPECT_EQ(ControlOf<QLineEdit>(&d, "txtMinTemp")->parentWidget(), ControlOf<QGroupBox>(&d, "Frame1"));
    EXPECT_EQ(ControlOf<QCheckBox>(&d, "chkEnableAlarms")->accessibleName(),
              QStringLiteral("ENABLE VISIBLE INDICATORS"));
}

TEST_F(TempBarWindows, DialogLoadShowsWhatTheBarHolds)
{
    // entry15 is the text for AlarmIndicators and entry22 the one for AudibleAlarms; the two flags
    // are the check box states expected from them.
    struct Case {
        QString entry15;
        QString entry22;
        bool enableChecked;
        bool audibleChecked;
    };
    // A text counts as on when it reads as the number 1: the blanks and the zero decimal of " 1.0
    // " are accepted, while 1x and yes leave the box unchecked.
    const Case cases[] = {
        {QStringLiteral("1"), QStringLiteral("1"), true, true},
        {QStringLiteral(" 1.0 "), QStringLiteral("0"), true, false},
        {QStringLiteral("0"), QStringLiteral("yes"), false, false},
        {QStringLiteral("1x"), QStringLiteral("1"), false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry15.toStdString());
        Settings::SetText(SettingsEntry::AlarmIndicators, c.entry15);
        Settings::SetText(SettingsEntry::AudibleAlarms, c.entry22);
        // The bar window is not unloaded between passes, so the bar has to follow the changed
        // AlarmIndicators entry when the dialog is opened again.
        frmTempBarSettings &dialog = OpenDialog();
        EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMaxTemp")->text(), QStringLiteral("100"));
        EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtMinTemp")->text(), QStringLiteral("0"));
        EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtHighLimit")->text(), QStringLiteral("85"));
        EXPECT_EQ(ControlOf<QLineEdit>(&dialog, "txtLowLimit")->text(), QStringLiteral("25"));
        EXPECT_EQ(ControlOf<QCheckBox>(&dialog, "chkEnableAlarms")->isChecked(), c.enableChecked);
        EXPECT_EQ(ControlOf<QCheckBox>(&dialog, "chkAudibleAlarms")->isChecked(), c.audibleChecked);
        EXPECT_EQ(Bar().IsAlarmOn(), c.enableChecked);
        EXPECT_EQ(Bar().Model().HighMarker().visible, c.enableChecked);
        // Closes the dialog so that the next pass loads it anew; range and limits stay at the
        // fixture's values.
        ControlOf<QPushButton>(&dialog, "cmdCancel")->click();
        EXPECT_FALSE(dialog.isVisible());
    }
}

// One press of OK: the four typed texts and the message box expected for them. An empty title
// marks a row that must be accepted, and its text and focus are then ignored.
struct CheckCase {
    const char *name;
    QString high, low, max, min;
    QString title; // empty: the values are accepted
    QString text;
    // Index into the fields array in OkChecksTheValuesInOrder, so the two must keep the same
    // order.
    int focus; // 0 high, 1 low, 2 max, 3 min
};

// Must stay above CheckCases: these objects are initialised in the order of their definitions, and
// the table's texts are built from this one.
const QString Disable = QStringLiteral("\nDisable the Enable Alarms Check Box.");

// 8O and 1OO contain the letter O, so they are not numbers; a single blank counts as not numeric,
// not as empty. -32768.6 rounds to -32769, just outside 16 bits, while 30000 and -30000 fit singly
// but lie 60000 apart. The row with 79, 80 and empty range boxes shows that the alarm limits are
// compared before the range is looked at.
const CheckCase CheckCases[] = {
    {"high empty", "", "25", "100", "0", "HIGH ALARM LIMIT ERROR",
     "Please Enter Value for The High Alarm Limit, or" + Disable, 0},
    {"high not numeric", "8O", "25", "100", "0", "HIGH ALARM LIMIT ERROR",
     "Please Enter Numeric Value for The High Alarm Limit, or" + Disable, 0},
    {"high a blank", " ", "25", "100", "0", "HIGH ALARM LIMIT ERROR",
     "Please Enter Numeric Value for The High Alarm Limit, or" + Disable, 0},
    {"low empty", "85", "", "100", "0", "LOW ALARM LIMIT ERROR",
     "Please Enter Value for The Low Alarm Limit, or" + Disable, 1},
    {"low not numeric", "85", "2 5", "100", "0", "LOW ALARM LIMIT ERROR",
     "Please Enter Numeric Value for The Low Alarm Limit, or" + Disable, 1},
    {"high below low", "79", "80", "100", "0", "ALARM LIMITS ERROR",
     "Your Low Alarm Limit is Greater Than Your High Alarm Limit. Please Correct.", 0},
    {"max empty", "85", "25", "", "0", "RANGE MAX. TEMP. LIMIT ERROR",
     "Please Enter Value for The Range Max. Temp., or" + Disable, 2},
    {"max not numeric", "85", "25", "1OO", "0", "RANGE MAX. TEMP. LIMIT ERROR",
     "Please Enter Numeric Value for The Range Max. Temp., or" + Disable, 2},
    {"min empty", "85", "25", "100", "", "RANGE MIN. TEMP. LIMIT ERROR",
     "Please Enter Value for The Range Min. Temp. , or" + Disable, 3},
    {"min not numeric", "85", "25", "100", "zero", "RANGE MIN. TEMP. LIMIT ERROR",
     "Please Enter Numeric Value for The Range Min. Temp. , or" + Disable, 3},
    {"max below min", "85", "25", "0", "100", "RANGE LIMITS ERROR",
     "Your Range Min. Temp. is Greater Than Your Max. Temp. Please Correct.", 2},
    {"range 29.5", "20", "10", "29.5", "0", "RANGE LIMITS ERROR - GRAPH RESOLUTION",
     "Difference Between Max. Temp. and Min. Temp. Cannot\n Be Less Than 30, Due To Accuracy Of The IR-System "
     "And\n Graphical Scaling of Temp. Bar Graph.",
     2},
    {"limits checked before the range", "79", "80", "", "", "ALARM LIMITS ERROR",
     "Your Low Alarm Limit is Greater Than Your High Alarm Limit. Please Correct.", 0},
    {"high beyond 16 bits", "40000", "25", "100", "0", "HIGH ALARM LIMIT ERROR",
     "Please Enter a Value From -32768 To 32767 for The High Alarm Limit", 0},
    {"min beyond 16 bits", "85", "25", "100", "-32768.6", "RANGE MIN. TEMP. LIMIT ERROR",
     "Please Enter a Value From -32768 To 32767 for The Range Min. Temp.", 3},
    {"range wider than 16 bits", "85", "25", "30000", "-30000", "RANGE LIMITS ERROR",
     "Difference Between Max. Temp. and Min. Temp. Cannot\n Be Greater Than 32767.", 2},
    {"equal limits", "80", "80", "100", "0", "", "", 0},
    {"range of exactly 30", "20", "10", "30", "0", "", "", 0},
    {"blanks and signs", " +85 ", "-5.", " 100.0", "-20", "", "", 0},
};

TEST_F(TempBarWindows, OkChecksTheValuesInOrder)
{
    for (const CheckCase &c : CheckCases) {
        SCOPED_TRACE(c.name);
        Settings::SetText(SettingsEntry::BarMax, QStringLiteral("100"));
        Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("85"));
        frmTempBarSettings &dialog = OpenDialog();
        // Accepted rows leave their own values in the bar, which stays loaded from row to row, so
        // its range and limits are put back by hand.
        Bar().SetMaxTemp(100);
        Bar().SetMinTemp(0);
        Bar().SetHighLimit(85);
        Bar().SetLowLimit(25);
        // The range check uses the typed numbers before rounding: 29.5 down to 0 is refused as
        // less than 30, although 29.5 rounded to the even neighbour would be 30.
        Fill(c.high, c.low, c.max, c.min);
        boxes.Clear();
        limitLinesDrawnAt.clear();
        ControlOf<QPushButton>(&dialog, "cmdAccept")->click();

        if (c.title.isEmpty()) {
            EXPECT_TRUE((boxes.Count() == 0));
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(limitLinesDrawnAt.size(), 1u);
            // An accepted OK has already closed the dialog, so the checks and the CANCEL below do
            // not apply.
            continue;
        }
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].title, c.title);
        EXPECT_EQ(boxes.Shown()[0].text, c.text);
        EXPECT_EQ(boxes.Shown()[0].style, MsgStyle::OKOnly);
        QLineEdit *const fields[] = {
            ControlOf<QLineEdit>(&dialog, "txtHighLimit"), ControlOf<QLineEdit>(&dialog, "txtLowLimit"),
            ControlOf<QLineEdit>(&dialog, "txtMaxTemp"), ControlOf<QLineEdit>(&dialog, "txtMinTemp")};
        // focusWidget() tells which child holds the focus within the dialog even when the dialog
        // is not the active window, so the check does not hang on the window system.
        EXPECT_EQ(dialog.focusWidget(), fields[c.focus]);
        // Nothing was applied and the dialog stays open.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(limitLinesDrawnAt.empty());
        EXPECT_EQ(Bar().GetMaxTemp(), 100);
        EXPECT_EQ(Bar().GetHighLimit(), 85);
        EXPECT_EQ(Settings::Text(SettingsEntry::BarMax), QStringLiteral("100"));
        EXPECT_EQ(Settings::Text(SettingsEntry::HighAlarm), QStringLiteral("85"));
        // CANCEL closes the dialog for the next row. It also stores what the bar holds, so it has
        // to come after the checks on the stored entries.
        ControlOf<QPushButton>(&dialog, "cmdCancel")->click();
    }
}

TEST_F(TempBarWindows, OkAppliesRoundsAndStoresTheValues)
{
    frmTempBarSettings &dialog = OpenDialog();
    // 12.5 becomes 12, -3.5 becomes -4 and 150.5 becomes 150. Load rounds differently, taking 98.5
    // to 99, so giving both paths the same rounding would break one of the two tests.
    Fill(QStringLiteral("12.5"), QStringLiteral("-3.5"), QStringLiteral("150.5"), QStringLiteral("-20"));
    ControlOf<QPushButton>(&dialog, "cmdAccept")->click();
    EXPECT_TRUE((boxes.Count() == 0));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.IsLoaded());
    // Halves to the even neighbour.
    EXPECT_EQ(Bar().GetHighLimit(), 12);
    EXPECT_EQ(Bar().GetLowLimit(), -4);
    EXPECT_EQ(Bar().GetMaxTemp(), 150);
    EXPECT_EQ(Bar().GetMinTemp(), -20);
    // The markers were placed on the new scale.
    EXPECT_TRUE(Bar().Model().HighMarker().visible);
    // The expected top is worked out from the rounded limit 12 on the new range of -20 to 150; a
    // marker left where the old 0 to 100 scale put it would fail.
    EXPECT_EQ(Bar().Model().HighMarker().top,
              TempBarGeometry::MarkerTopFor(12, -20, 150, TempBarGeometry::HighMarkerOffset));
    // The chart's limit lines were drawn while HighAlarm held the typed text;
    // on closing the entries hold what the bar holds.
    ASSERT_EQ(limitLinesDrawnAt.size(), 1u);
    // Shows the order of steps in OK: the typed text is stored, the lines are drawn, and closing
    // then replaces the entry with the bar's rounded 12.
    EXPECT_EQ(limitLinesDrawnAt[0], QStringLiteral("12.5"));
    EXPECT_EQ(Settings::Text(SettingsEntry::BarMax), QStringLiteral("150"));
    EXPECT_EQ(Settings::Text(SettingsEntry::BarMin), QStringLiteral("-20"));
    EXPECT_EQ(Settings::Text(SettingsEntry::HighAlarm), QStringLiteral("12"));
    EXPECT_EQ(Settings::Text(SettingsEntry::LowAlarm), QStringLiteral("-4"));
    EXPECT_EQ(Settings::Text(SettingsEntry::AlarmIndicators), QStringLiteral("1"));
}

TEST_F(TempBarWindows, OkWithIndicatorsOffKeepsTheMarkersHidden)
{
    Settings::SetText(SettingsEntry::AlarmIndicators, QStringLiteral("0"));
    frmTempBarSettings &dialog = OpenDialog();
    Fill(QStringLiteral("90"), QStringLiteral("20"), QStringLiteral("100"), QStringLiteral("0"));
    ControlOf<QPushButton>(&dialog, "cmdAccept")->click();
    EXPECT_EQ(Bar().GetHighLimit(), 90);
    // OK sets new limits for the markers, but doing so must not bring them into view while the
    // indicators are off.
    EXPECT_FALSE(Bar().Model().HighMarker().visible);
    EXPECT_FALSE(Bar().Model().LowMarker().visible);
    EXPECT_EQ(Settings::Text(SettingsEntry::AlarmIndicators), QStringLiteral("0"));
}

TEST_F(TempBarWindows, EnterInAnyTextBoxDoesOkOnce)
{
    for (int box = 0; box < 4; ++box) {
        SCOPED_TRACE(box);
        frmTempBarSettings &dialog = OpenDialog();
        QLineEdit *const fields[] = {
            ControlOf<QLineEdit>(&dialog, "txtHighLimit"), ControlOf<QLineEdit>(&dialog, "txtLowLimit"),
            ControlOf<QLineEdit>(&dialog, "txtMaxTemp"), ControlOf<QLineEdit>(&dialog, "txtMinTemp")};
        // A different maximum on each pass, 200 to 203, shows that this very key press applied the
        // values and not an earlier one.
        ControlOf<QLineEdit>(&dialog, "txtMaxTemp")->setText(QString::number(200 + box));
        limitLinesDrawnAt.clear();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(fields[box], &press);
        EXPECT_FALSE(dialog.isVisible());
        // A key press that a text box leaves unhandled passes on to its parent, where a default
        // button may react as well. A single redraw rules out a second OK for the same key.
        EXPECT_EQ(limitLinesDrawnAt.size(), 1u);
        EXPECT_EQ(Bar().GetMaxTemp(), 200 + box);
    }
    // A refused value keeps the dialog open after Enter too.
    frmTempBarSettings &dialog = OpenDialog();
    ControlOf<QLineEdit>(&dialog, "txtLowLimit")->clear();
    // This is the Enter key of the number pad, which has its own key code and modifier; the Return
    // presses above do not cover it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"));
    QApplication::sendEvent(ControlOf<QLineEdit>(&dialog, "txtLowLimit"), &press);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(TempBarWindows, CheckBoxesActWithoutOk)
{
    frmTempBarSettings &dialog = OpenDialog();
    // click() acts as the user does: it flips the box and sends its signals, so the effects on bar
    // and entry are due without OK.
    ControlOf<QCheckBox>(&dialog, "chkEnableAlarms")->click();
    EXPECT_FALSE(ControlOf<QCheckBox>(&dialog, "chkEnableAlarms")->isChecked());
    EXPECT_FALSE(Bar().IsAlarmOn());
    EXPECT_FALSE(Bar().Model().HighMarker().visible);
    EXPECT_FALSE(Bar().Model().LowMarker().visible);
    EXPECT_EQ(Settings::Text(SettingsEntry::AlarmIndicators), QStringLiteral("0"));

    ControlOf<QCheckBox>(&dialog, "chkAudibleAlarms")->click();
    EXPECT_EQ(Settings::Text(SettingsEntry::AudibleAlarms), QStringLiteral("0"));

    // CANCEL keeps what the check boxes did.
    ControlOf<QPushButton>(&dialog, "cmdCancel")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Settings::Text(SettingsEntry::AlarmIndicators), QStringLiteral("0"));
    EXPECT_EQ(Settings::Text(SettingsEntry::AudibleAlarms), QStringLiteral("0"));
    Bar().SetTemp(50);
    EXPECT_EQ(Bar().Model().ColumnColour(), TempBarColours::Cyan);

    // The reopened dialog has to come up unchecked from the stored 0; the two clicks then turn
    // both options on again.
    frmTempBarSettings &again = OpenDialog();
    EXPECT_FALSE(ControlOf<QCheckBox>(&again, "chkEnableAlarms")->isChecked());
    ControlOf<QCheckBox>(&again, "chkEnableAlarms")->click();
    ControlOf<QCheckBox>(&again, "chkAudibleAlarms")->click();
    EXPECT_TRUE(Bar().Model().HighMarker().visible);
    EXPECT_EQ(Settings::Text(SettingsEntry::AlarmIndicators), QStringLiteral("1"));
    EXPECT_EQ(Settings::Text(SettingsEntry::AudibleAlarms), QStringLiteral("1"));
}

TEST_F(TempBarWindows, EveryWayOfClosingStoresWhatTheBarHolds)
{
    enum class Way { Cancel, CloseBox, Escape };
    for (Way way : {Way::Cancel, Way::CloseBox, Way::Escape}) {
        SCOPED_TRACE(static_cast<int>(way));
        // These texts are not in the form the bar writes: 100.4, 0.0 and 85 with a trailing blank
        // must come back as plain whole numbers. twenty-five is not a number, so that entry is
        // compared with whatever limit the bar holds.
        Settings::SetText(SettingsEntry::BarMax, QStringLiteral("100.4"));
        Settings::SetText(SettingsEntry::BarMin, QStringLiteral("0.0"));
        Settings::SetText(SettingsEntry::HighAlarm, QStringLiteral("85 "));
        Settings::SetText(SettingsEntry::LowAlarm, QStringLiteral("twenty-five"));
        frmTempBarSettings &dialog = OpenDialog();
        // Typed but not accepted, so 500 must reach neither the bar nor the entry.
        ControlOf<QLineEdit>(&dialog, "txtMaxTemp")->setText(QStringLiteral("500"));
        switch (way) {
        case Way::Cancel:
            ControlOf<QPushButton>(&dialog, "cmdCancel")->click();
            break;
        case Way::CloseBox:
            dialog.close();
            break;
        case Way::Escape: {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
            break;
        }
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.IsLoaded());
        EXPECT_EQ(Settings::Text(SettingsEntry::BarMax), QString::number(Bar().GetMaxTemp()));
        EXPECT_EQ(Settings::Text(SettingsEntry::BarMin), QStringLiteral("0"));
        EXPECT_EQ(Settings::Text(SettingsEntry::HighAlarm), QStringLiteral("85"));
        EXPECT_EQ(Settings::Text(SettingsEntry::LowAlarm), QString::number(Bar().GetLowLimit()));
        EXPECT_EQ(Settings::Text(SettingsEntry::AlarmIndicators), QStringLiteral("1"));
        EXPECT_NE(Bar().GetMaxTemp(), 500);
        // Load does nothing while the window is loaded, so it is unloaded here for the next pass
        // to read the entries written at its start.
        Window().Unload();
    }
}

TEST_F(TempBarWindows, SettingsLoaderStepsUseTheAudibleAlarmCheckBox)
{
    Settings::SetText(SettingsEntry::AudibleAlarms, QStringLiteral("1"));
    // Loads the dialog without showing it, and the bar window along with it, so the setting can be
    // applied with no window appearing.
    frmTempBarSettings::ApplyAudibleAlarmSetting();
    EXPECT_TRUE(Dialog().IsLoaded());
    EXPECT_FALSE(Dialog().isVisible());
    EXPECT_TRUE(ControlOf<QCheckBox>(&Dialog(), "chkAudibleAlarms")->isChecked());
    // The bar behind the hidden dialog was set up from the settings as well.
    EXPECT_TRUE(Window().IsLoaded());
    EXPECT_FALSE(Window().isVisible());

    Settings::SetText(SettingsEntry::AudibleAlarms, QStringLiteral("true"));
    frmTempBarSettings::ApplyAudibleAlarmSetting();
    // The text true is not the number 1, so the box ends up unchecked and the entry is rewritten
    // as 0.
    EXPECT_FALSE(ControlOf<QCheckBox>(&Dialog(), "chkAudibleAlarms")->isChecked());
    EXPECT_EQ(Settings::Text(SettingsEntry::AudibleAlarms), QStringLiteral("0"));

    ControlOf<QCheckBox>(&Dialog(), "chkAudibleAlarms")->setChecked(true);
    // Written after setChecked, because toggling the box may itself store the entry. With junk in
    // place, the 1 found below must come from CollectAudibleAlarmSetting.
    Settings::SetText(SettingsEntry::AudibleAlarms, QStringLiteral("junk"));
    frmTempBarSettings::CollectAudibleAlarmSetting();
    EXPECT_EQ(Settings::Text(SettingsEntry::AudibleAlarms), QStringLiteral("1"));
}

TEST_F(TempBarWindows, TempBarCommandOpensAndClosesTheWindow)
{
    // The menu item works as a switch: the first trigger loads and shows the window, the second
    // hides and unloads it, and the check mark and the global flag go along.
    ItemOf(window, "mnuViewTempBar")->trigger();
    EXPECT_TRUE(ItemOf(window, "mnuViewTempBar")->isChecked());
    EXPECT_TRUE(Globals::TempBarWindowOpen);
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(Window().IsLoaded());

    ItemOf(window, "mnuViewTempBar")->trigger();
    EXPECT_FALSE(ItemOf(window, "mnuViewTempBar")->isChecked());
    EXPECT_FALSE(Globals::TempBarWindowOpen);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoaded());
}

TEST_F(TempBarWindows, ClosingTheWindowByItsCloseBoxUnchecksTempBar)
{
    ItemOf(window, "mnuViewTempBar")->trigger();
    ASSERT_TRUE(Window().isVisible());
    // Closing from the window's own side has to reach the main window's menu too, or the check
    // mark would stay on and the next trigger would act on a window already closed.
    Window().close();
    EXPECT_FALSE(ItemOf(window, "mnuViewTempBar")->isChecked());
    EXPECT_FALSE(Globals::TempBarWindowOpen);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().IsLoaded());

    // It opens again from the menu, set up afresh from the settings.
    Settings::SetText(SettingsEntry::BarMax, QStringLiteral("250"));
    // The window was unloaded on closing, so this opening reads the entry again and gets 250
    // instead of the fixture's 100.
    ItemOf(window, "mnuViewTempBar")->trigger();
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(ItemOf(window, "mnuViewTempBar")->isChecked());
    EXPECT_EQ(Bar().GetMaxTemp(), 250);
}

TEST_F(TempBarWindows, LoadAndUnloadAtStartUpLeaveTheMenuAlone)
{
    // Load sets the window up without showing it. The check mark and the flag stand for an open
    // window, so this pair of calls must not change them.
    Window().Load();
    Window().Unload();
    EXPECT_FALSE(ItemOf(window, "mnuViewTempBar")->isChecked());
    EXPECT_FALSE(Globals::TempBarWindowOpen);
    EXPECT_FALSE(Window().isVisible());
}

} // namespace
