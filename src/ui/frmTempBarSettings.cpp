// SPDX-License-Identifier: GPL-3.0-or-later
// The temperature bar settings dialog: range, alarm limits and the two alarm switches.
#include "ui/frmTempBarSettings.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/Failure.h"
#include "platform/MsgBox.h"
#include "platform/NumberRules.h"
#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/FixedSizeFrame.h"
#include "settings/SettingsEntries.h"
#include "tempbar/TempBar.h"
#include "ui/ControlColors.h"
#include "ui/DesignNames.h"
#include "ui/EscapeKey.h"
#include "ui/TabOrder.h"
#include "ui/TempBarSettingsChecks.h"
#include "ui/WindowPlacement.h"

namespace {

// Kept outside the class because SetDrawLimitLines is static and may run before any dialog exists.
// It is empty until then, so cmdAccept_Click tests it before the call.
std::function<void()> drawLimitLines;

const QColor Brown{128, 64, 0};
const QColor LightOrange{255, 192, 128};
const QColor Yellow{255, 255, 0};
const QColor Green{0, 255, 0};
const QColor Red{255, 0, 0};

} // namespace

void frmTempBarSettings::SetDrawLimitLines(std::function<void()> draw)
{
    drawLimitLines = std::move(draw);
}

// Load fills the check box only when the dialog was not loaded yet, so the box is set here again
// for a dialog that already was. If that changes the box, toggled fires and chkAudibleAlarms_Click
// writes the entry back and repaints the bar window.
void frmTempBarSettings::ApplyAudibleAlarmSetting()
{
    frmTempBarSettings &dialog = TempBarSettingsWindow();
    dialog.Load();
    dialog.chkAudibleAlarms->setChecked(Settings::Flag(SettingsEntry::AudibleAlarms));
}

// Loading first matters: it fills the check box from the stored entry, so a save without the
// dialog ever having been opened does not store the unchecked design state.
void frmTempBarSettings::CollectAudibleAlarmSetting()
{
    frmTempBarSettings &dialog = TempBarSettingsWindow();
    dialog.Load();
    Settings::SetFlag(SettingsEntry::AudibleAlarms, dialog.chkAudibleAlarms->isChecked());
}

// Members are initialised in the order the class declares them, not in the order of this list.
// Frame2 and Frame1 must stay declared ahead of the controls that take them as parent, or those
// controls would be given an uninitialised pointer.
frmTempBarSettings::frmTempBarSettings(QWidget *owner, TempBarSettingsOwner &barWindow)
    : QDialog(owner, Qt::Dialog), Label8(new QLabel(QStringLiteral("TEMPERATURE BAR GRAPH SETTINGS "), this)),
      Label9(new QLabel(QStringLiteral("**These Settings Are For The Temperature Bar Graph Only,"), this)),
      Label10(new QLabel(QStringLiteral("**They Do Not Control The IR-System."), this)),
      Frame2(new QGroupBox(QStringLiteral("ALARM SETTINGS"), this)), chkAudibleAlarms(new QCheckBox(Frame2)),
      Label7(new QLabel(QStringLiteral("ENABLE AUDIBLE ALARMS"), Frame2)), chkEnableAlarms(new QCheckBox(Frame2)),
      Label1(new QLabel(QStringLiteral("ENABLE VISIBLE INDICATORS"), Frame2)), txtHighLimit(new QLineEdit(Frame2)),
      Label5(new QLabel(QStringLiteral("HIGH ALARM LIMIT"), Frame2)), txtLowLimit(new QLineEdit(Frame2)),
      Label4(new QLabel(QStringLiteral("LOW ALARM LIMIT"), Frame2)),
      Frame1(new QGroupBox(QStringLiteral("RANGE SETTINGS"), this)), txtMaxTemp(new QLineEdit(Frame1)),
      Label2(new QLabel(QStringLiteral("MAX. TEMP."), Frame1)), txtMinTemp(new QLineEdit(Frame1)),
      Label3(new QLabel(QStringLiteral("MIN. TEMP."), Frame1)), cmdAccept(new QPushButton(QStringLiteral("&OK"), this)),
      cmdCancel(new QPushButton(QStringLiteral("&CANCEL"), this)), barWindow_(barWindow)
{
    TempBarSettingsWindow.Attach(this);
    setObjectName(QStringLiteral("frmTempBarSettings"));
    setWindowTitle(QStringLiteral("TEMPERATURE BAR SETTINGS"));
    setWindowModality(Qt::WindowModal);

    SetDesignNames({{Label8, "Label8"},
                    {Label9, "Label9"},
                    {Label10, "Label10"},
                    {Frame2, "Frame2"},
                    {chkAudibleAlarms, "chkAudibleAlarms"},
                    {Label7, "Label7"},
                    {chkEnableAlarms, "chkEnableAlarms"},
                    {Label1, "Label1"},
                    {txtHighLimit, "txtHighLimit"},
                    {Label5, "Label5"},
                    {txtLowLimit, "txtLowLimit"},
                    {Label4, "Label4"},
                    {Frame1, "Frame1"},
                    {txtMaxTemp, "txtMaxTemp"},
                    {Label2, "Label2"},
                    {txtMinTemp, "txtMinTemp"},
                    {Label3, "Label3"},
                    {cmdAccept, "cmdAccept"},
                    {cmdCancel, "cmdCancel"}});

    SetBackColor(this, Brown);
    for (QLabel *label : {Label8, Label9, Label10})
        SetForeColor(label, Yellow);
    for (QGroupBox *frame : {Frame1, Frame2})
        SetBackColor(frame, LightOrange);
    SetBackColor(cmdAccept, Green);
    SetBackColor(cmdCancel, Red);
    txtHighLimit->setAlignment(Qt::AlignCenter);

    // The check boxes carry no text of their own; their labels name them.
    chkAudibleAlarms->setAccessibleName(Label7->text());
    chkEnableAlarms->setAccessibleName(Label1->text());
    // On the orange frames the desktop's own marks of focus are faint.
    for (QWidget *control : std::initializer_list<QWidget *>{chkAudibleAlarms, chkEnableAlarms, txtHighLimit,
                                                             txtLowLimit, txtMaxTemp, txtMinTemp})
        ShowFocusAround(control);
    // These captions hold no &, so the buddies add no Alt shortcut; they only tie each label to
    // its control.
    Label7->setBuddy(chkAudibleAlarms);
    Label1->setBuddy(chkEnableAlarms);
    Label5->setBuddy(txtHighLimit);
    Label4->setBuddy(txtLowLimit);
    Label2->setBuddy(txtMaxTemp);
    Label3->setBuddy(txtMinTemp);

    // Enter in a text box means OK, and nothing else: no button presses
    // itself on Enter as well.
    for (QPushButton *button : {cmdAccept, cmdCancel}) {
        // Push buttons inside a QDialog are auto-default from the start, so leaving this out would
        // bring the extra press back.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    for (QLineEdit *box : {txtHighLimit, txtLowLimit, txtMaxTemp, txtMinTemp})
        connect(box, &QLineEdit::returnPressed, this, &frmTempBarSettings::cmdAccept_Click);

    // toggled also fires when code changes a box through setChecked, not just on a user's click.
    // Load and Form_Load depend on knowing this.
    connect(chkEnableAlarms, &QCheckBox::toggled, this, &frmTempBarSettings::chkEnableAlarms_Click);
    connect(chkAudibleAlarms, &QCheckBox::toggled, this, &frmTempBarSettings::chkAudibleAlarms_Click);
    connect(cmdAccept, &QPushButton::clicked, this, &frmTempBarSettings::cmdAccept_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmTempBarSettings::cmdCancel_Click);

    BuildLayout();
}

void frmTempBarSettings::BuildLayout()
{
    auto *alarms = new QGridLayout(Frame2);
    alarms->addWidget(chkAudibleAlarms, 0, 0, Qt::AlignRight);
    alarms->addWidget(Label7, 0, 1);
    alarms->addWidget(chkEnableAlarms, 1, 0, Qt::AlignRight);
    alarms->addWidget(Label1, 1, 1);
    alarms->addWidget(txtHighLimit, 2, 0);
    alarms->addWidget(Label5, 2, 1);
    alarms->addWidget(txtLowLimit, 3, 0);
    alarms->addWidget(Label4, 3, 1);

    auto *range = new QGridLayout(Frame1);
    range->addWidget(txtMaxTemp, 0, 0);
    range->addWidget(Label2, 0, 1);
    range->addWidget(txtMinTemp, 1, 0);
    range->addWidget(Label3, 1, 1);
    // The range frame fills rows 0 and 1 only, beside four rows of alarm controls. The empty row 2
    // takes the spare height and keeps the two boxes at the top.
    range->setRowStretch(2, 1);

    // The width is that of a nine-character sample in the box's own font plus 12 pixels, so it
    // follows the font size. The longest 16-bit number, -32768, has six characters and fits.
    for (QLineEdit *box : {txtHighLimit, txtLowLimit, txtMaxTemp, txtMinTemp})
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")) + 12);

    auto *frames = new QHBoxLayout;
    frames->addWidget(Frame2);
    frames->addWidget(Frame1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdCancel);
    buttons->addStretch(1);

    auto *dialog = new QVBoxLayout(this);
    dialog->addWidget(Label8, 0, Qt::AlignHCenter);
    dialog->addLayout(frames);
    dialog->addWidget(Label9);
    dialog->addWidget(Label10);
    dialog->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by hand.
    dialog->setSizeConstraint(QLayout::SetFixedSize);
    GiveFixedSizeFrame(this);
    OrderTabsAsLaidOut(this);
    CloseOnEscape(this);
    GiveFocusBackOnClose(this);
}

bool frmTempBarSettings::IsLoaded() const
{
    return TempBarSettingsWindow.IsLoaded(this);
}

void frmTempBarSettings::Load()
{
    if (IsLoaded())
        return;
    // A freshly loaded dialog starts from its design state; setting it
    // raises no change handlers.
    {
        // Without the blockers, unchecking a box left on by the last load would run its handler,
        // which stores false. Form_Load would then read that false back and the saved choice would
        // be lost.
        const QSignalBlocker blockEnable(chkEnableAlarms);
        const QSignalBlocker blockAudible(chkAudibleAlarms);
        chkEnableAlarms->setChecked(false);
        chkAudibleAlarms->setChecked(false);
    }
    for (QLineEdit *box : {txtHighLimit, txtLowLimit, txtMaxTemp, txtMinTemp})
        box->clear();
    // Marked before Form_Load runs, so that a Load reached from inside it returns at once instead
    // of clearing the controls again.
    TempBarSettingsWindow.SetLoaded(this, true);
    Form_Load();
}

// The controls are filled before the dialog appears. When it is loaded already, Load does nothing,
// so texts being edited survive a second call, and a visible dialog keeps its place.
void frmTempBarSettings::ShowModal()
{
    Load();
    if (!isVisible())
        PlaceToolWindow(this, ChartCorner::Centre);
    ShowInFront(this);
}

// The four numbers come from the bar and not from the settings entries, so the boxes show what is
// in force even if the bar did not take a stored value. The two switches come from the entries.
void frmTempBarSettings::Form_Load()
{
    // The bar's window is loaded along with the bar it holds.
    barWindow_.Load();
    TempBar &bar = Bar();
    txtMaxTemp->setText(QString::number(bar.GetMaxTemp()));
    txtMinTemp->setText(QString::number(bar.GetMinTemp()));
    // After Load the box is off. Checking it therefore fires toggled, and chkEnableAlarms_Click
    // already enables the limits, stores the flag and repaints. In the other branch the box does
    // not change and no handler runs, so the direct call is what turns the limits off.
    if (Settings::FlagByValue(SettingsEntry::AlarmIndicators)) {
        chkEnableAlarms->setChecked(true);
        bar.EnableAlarmLimits(true);
    } else {
        bar.EnableAlarmLimits(false);
        chkEnableAlarms->setChecked(false);
    }
    chkAudibleAlarms->setChecked(Settings::FlagByValue(SettingsEntry::AudibleAlarms));
    txtHighLimit->setText(QString::number(bar.GetHighLimit()));
    txtLowLimit->setText(QString::number(bar.GetLowLimit()));
}

// Stores what the bar holds, never what the text boxes say, so numbers typed and then cancelled
// are not saved. After OK it also replaces the HighAlarm and LowAlarm texts stored by
// cmdAccept_Click with the bar's whole numbers.
void frmTempBarSettings::Form_Unload()
{
    const TempBar &bar = Bar();
    Settings::SetWhole(SettingsEntry::BarMax, bar.GetMaxTemp());
    Settings::SetWhole(SettingsEntry::BarMin, bar.GetMinTemp());
    Settings::SetWhole(SettingsEntry::HighAlarm, bar.GetHighLimit());
    Settings::SetWhole(SettingsEntry::LowAlarm, bar.GetLowLimit());
    Settings::SetFlag(SettingsEntry::AlarmIndicators, bar.IsAlarmOn());
}

TempBar &frmTempBarSettings::Bar()
{
    return barWindow_.Bar();
}

// The bar is changed before the repaint, so Refresh draws the new state. Nothing here waits for
// OK, and CANCEL does not undo it.
void frmTempBarSettings::chkEnableAlarms_Click()
{
    const bool on = chkEnableAlarms->isChecked();
    Bar().EnableAlarmLimits(on);
    Settings::SetFlag(SettingsEntry::AlarmIndicators, on);
    barWindow_.Refresh();
}

void frmTempBarSettings::chkAudibleAlarms_Click()
{
    Settings::SetFlag(SettingsEntry::AudibleAlarms, chkAudibleAlarms->isChecked());
    barWindow_.Refresh();
}

void frmTempBarSettings::cmdAccept_Click()
{
    // Copied once, so that the check, the bar and the stored entries all work from the same
    // strings.
    const TempBarSettingsTexts texts{txtHighLimit->text(), txtLowLimit->text(), txtMaxTemp->text(), txtMinTemp->text()};
    if (const std::optional<TempBarSettingsProblem> problem = CheckTempBarSettings(texts)) {
        MsgBox(problem->text, MsgStyle::OKOnly, problem->title);
        QLineEdit *const boxes[] = {txtHighLimit, txtLowLimit, txtMaxTemp, txtMinTemp};
        // The problem's focus value is used as the index, so the order of this array must match
        // it: 0 picks txtHighLimit, 3 picks txtMinTemp.
        boxes[static_cast<int>(problem->focus)]->setFocus();
        return;
    }
    // A Failure raised in this block skips accept(), so the dialog stays open with the typed
    // texts.
    try {
        TempBar &bar = Bar();
        // The range first, so that the limits are placed on the new scale.
        bar.SetMaxTemp(NumberRules::ToInt16(texts.maxTemp));
        bar.SetMinTemp(NumberRules::ToInt16(texts.minTemp));
        bar.SetHighLimit(NumberRules::ToInt16(texts.highLimit));
        bar.SetLowLimit(NumberRules::ToInt16(texts.lowLimit));
        // Placing the limits showed their markers; with the indicators off
        // they are hidden again.
        bar.EnableAlarmLimits(bar.IsAlarmOn());
        // Stored before the redraw because the chart's lines are drawn at these two entries.
        // Form_Unload writes them too, but only after accept(), which would be too late for the
        // drawing.
        Settings::SetText(SettingsEntry::HighAlarm, texts.highLimit);
        Settings::SetText(SettingsEntry::LowAlarm, texts.lowLimit);
        // Calling an empty std::function throws std::bad_function_call, which the handler below is
        // not written for.
        if (drawLimitLines)
            drawLimitLines();
    } catch (const Failure &) {
        return;
    }
    // Leads to done(), where Form_Unload stores BarMax and BarMin; they are not written in this
    // method.
    accept();
}

// Ends in done() as well, so the bar's entries are stored on CANCEL too, with the numbers the bar
// already had.
void frmTempBarSettings::cmdCancel_Click()
{
    reject();
}

// The loaded mark makes the store happen once per load: a second call finds it cleared and goes
// straight to QDialog::done. With the mark off, the next ShowModal fills the controls anew.
void frmTempBarSettings::done(int result)
{
    if (IsLoaded()) {
        TempBarSettingsWindow.SetLoaded(this, false);
        Form_Unload();
    }
    QDialog::done(result);
}
