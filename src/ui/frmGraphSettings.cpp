// SPDX-License-Identifier: GPL-3.0-or-later
// GRAPH SETTINGS: the window, its controls, loading and unloading, activation and the panel refresh.
#include "ui/frmGraphSettings.h"

#include <span>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/ChartCommands.h"
#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "platform/Desktop.h"
#include "platform/widgets/DialogOwner.h"
#include "settings/SettingsEntries.h"
#include "ui/CommandBinding.h"
#include "ui/ControlColors.h"
#include "ui/EscapeKey.h"
#include "ui/TabOrder.h"
#include "ui/UpDownButtons.h"
#include "ui/WindowPlacement.h"

using GraphSettingsRules::LimitField;

namespace {

// Builds the chart parameters dialog and keeps it in step with the chart while it is loaded.
// Construction makes the controls from two row tables, connects their signals and then loads
// values from the chart and the settings, so the load itself can set off the handlers. Each
// handler writes its change to the settings, the chart or the main window's menu, and where the
// chart may have changed the fields are read back from it. A chart follower triggers the same
// refresh until the unload, which runs once whether the dialog is closed or destroyed.
const QColor Green(0, 192, 0);
const QColor Red(255, 0, 0);

// The parent owns the button, so the returned pointer is only for reaching it. An ampersand in the
// caption marks the Alt shortcut letter, so "C&LEAR CHART" answers to Alt+L.
QPushButton *MakeButton(const char *name, const QString &caption, const QColor &back, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise. Left so, Enter in a limit
    // field would press a button as well as apply the field.
    button->setAutoDefault(false);
    SetBackColor(button, back);
    return button;
}

} // namespace

// Asks the menu's check mark at every call. No copy is kept here that could fall behind when
// sensing starts or stops.
bool frmGraphSettings::Sensing()
{
    return GraphingFunctions::Host().IsMenuChecked(ChartMenuItem::SenseTemperature);
}

// The order matters: the handlers can be connected only once the controls exist, and Form_Load
// relies on connected handlers to carry the loaded values on to the menu, the fields and the limit
// markers.
frmGraphSettings::frmGraphSettings(QWidget *owner) : QDialog(owner)
{
    // Anyone reaching for the dialog while it loads finds this one.
    GraphSettingsWindow.Attach(this);
    setObjectName(QStringLiteral("frmGraphSettings"));
    setWindowTitle(QStringLiteral("GRAPH SETTINGS"));
    // closeEvent schedules the deletion itself, after unloading.
    setAttribute(Qt::WA_DeleteOnClose, false);
    BuildControls();
    ConnectHandlers();
    GraphingFunctions::SetGraphSettingsPanel(this);
    Form_Load();
}

frmGraphSettings::~frmGraphSettings()
{
    // Covers a dialog destroyed without having been closed, for example together with its owner.
    // After a normal close unloaded_ is already set and this does nothing.
    Form_Unload();
}

// One row of an axis group: its caption, the list, field or check box beside
// it, and the arrow buttons of the row. The caption is the accessible name
// of every control of its row (trimmed of its trailing blank).
struct frmGraphSettings::AxisRow {
    const char *caption;
    const char *labelName;
    // Pointers to members let one table say which field of the dialog receives each new control.
    // The label is required in every row; the four below stay null where the row has no such
    // control.
    QLabel *frmGraphSettings::*label;
    QComboBox *frmGraphSettings::*list = nullptr;
    QLineEdit *frmGraphSettings::*field = nullptr;
    QCheckBox *frmGraphSettings::*check = nullptr;
    UpDownButtons *frmGraphSettings::*arrows = nullptr;
    // Object name of the list, field or check box, also null in a row of arrows only. The arrows
    // take theirs from arrowsName.
    const char *controlName = nullptr;
    const char *arrowsName = nullptr;
};

// Creates the controls of each row, stores them in the members the row points to, and lays them
// out one grid line per row in table order. A list takes precedence over a field and a check box
// over arrows, so a row can have at most one middle and one right control.
QGroupBox *frmGraphSettings::BuildAxisGroup(const char *name, const QString &title, std::span<const AxisRow> rows)
{
    auto *group = new QGroupBox(title, this);
    group->setObjectName(QLatin1String(name));
    auto *grid = new QGridLayout(group);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const AxisRow &row = rows[static_cast<size_t>(r)];
        const QString caption = QLatin1String(row.caption);
        QLabel *label = new QLabel(caption, group);
        label->setObjectName(QLatin1String(row.labelName));
        // Fills the dialog's own member, for instance lblMinX for the "MIN. X " row. Until this
        // has run the member is null.
        this->*row.label = label;
        // The middle column holds a list or a field, the right one a check
        // box or arrow buttons. A row without a middle control gives its
        // caption that room; a row with nothing on the right gives it the
        // middle control.
        QWidget *middle = nullptr;
        if (row.list) {
            auto *list = new QComboBox(group);
            for (int i = 0; i < 4; ++i)
                list->addItem(GraphSettingsRules::TimeUnitsTitle(i));
            // A list that is filled selects its first entry on its own; it starts with none.
            list->setCurrentIndex(-1);
            middle = this->*row.list = list;
        } else if (row.field) {
            middle = this->*row.field = new QLineEdit(group);
        }
        QWidget *right = nullptr;
        if (row.check) {
            // A bare box, named by its caption.
            right = this->*row.check = new QCheckBox(group);
        } else if (row.arrows) {
            // The arrows receive the caption directly, since the naming step below covers only the
            // middle control or the check box.
            right = this->*row.arrows = new UpDownButtons(caption.trimmed(), group);
            right->setObjectName(QLatin1String(row.arrowsName));
        }
        // The middle control is preferred, then the check box. In a row of arrows only, such as X
        // AXIS SCROLL, this is null and the label gets no buddy.
        if (QWidget *named = middle ? middle : (row.check ? right : nullptr)) {
            named->setObjectName(QLatin1String(row.controlName));
            named->setAccessibleName(caption.trimmed());
            label->setBuddy(named);
        }
        if (middle) {
            grid->addWidget(label, r, 0);
            // TIME UNITS has nothing on the right, so its list spans columns 1 and 2; MIN. X has
            // arrows, so its field keeps to column 1 and the arrows take column 2.
            grid->addWidget(middle, r, 1, 1, right ? 1 : 2);
        } else {
            grid->addWidget(label, r, 0, 1, 2);
        }
        if (right)
            grid->addWidget(right, r, 2);
    }
    return group;
}

void frmGraphSettings::BuildControls()
{
    using G = frmGraphSettings;
    // The entries are positional and follow the member order of AxisRow: list, field, check,
    // arrows, then the two names. The tables hold member pointers rather than controls, so being
    // static they serve any instance of the dialog.
    static const AxisRow xRows[] = {
        {"TIME UNITS:", "lblTimeUnits", &G::lblTimeUnits, &G::comTimeUnits, nullptr, nullptr, nullptr, "comTimeUnits"},
        {"MIN. X ", "lblMinX", &G::lblMinX, nullptr, &G::txtMinX, nullptr, &G::XMinIncrement, "txtMinX",
         "XMinIncrement"},
        {"MAX. X", "lblMaxX", &G::lblMaxX, nullptr, &G::txtMaxX, nullptr, &G::XMaxIncrement, "txtMaxX",
         "XMaxIncrement"},
        {"X AXIS SCROLL", "lblXScroll", &G::lblXScroll, nullptr, nullptr, nullptr, &G::XDomainScroll, nullptr,
         "XDomainScroll"},
        {"DISPLAY ALARM LIMITS", "lblDispLimits", &G::lblDispLimits, nullptr, nullptr, &G::chkDispLimits, nullptr,
         "chkDispLimits"},
    };
    static const AxisRow yRows[] = {
        {"AUTO-RANGE", "lblAutoRange", &G::lblAutoRange, nullptr, nullptr, &G::chkAutoRange, nullptr, "chkAutoRange"},
        {"Y TITLE", "lblYTitle", &G::lblYTitle, nullptr, &G::txtYTitle, nullptr, nullptr, "txtYTitle"},
        {"MAX. Y ", "lblMaxY", &G::lblMaxY, nullptr, &G::txtMaxY, nullptr, &G::YMaxIncrement, "txtMaxY",
         "YMaxIncrement"},
        {"MIN. Y ", "lblMinY", &G::lblMinY, nullptr, &G::txtMinY, nullptr, &G::YMinIncrement, "txtMinY",
         "YMinIncrement"},
        {"Y AXIS SCROLL", "lblYScroll", &G::lblYScroll, nullptr, nullptr, nullptr, &G::YDomainScroll, nullptr,
         "YDomainScroll"},
    };

    auto *outer = new QVBoxLayout(this);
    fraXAxis = BuildAxisGroup("fraXAxis", QStringLiteral("X AXIS SETTINGS"), xRows);
    fraYAxis = BuildAxisGroup("fraYAxis", QStringLiteral("Y AXIS SETTINGS"), yRows);

    auto *groups = new QHBoxLayout;
    groups->addWidget(fraXAxis);
    groups->addWidget(fraYAxis);
    outer->addLayout(groups);

    cmdAccept = MakeButton("cmdAccept", QStringLiteral("&OK"), Green, this);
    cmdResetChartParameters = MakeButton("cmdResetChartParameters", QStringLiteral("C&LEAR CHART"), Green, this);
    cmdClose = MakeButton("cmdClose", QStringLiteral("&CANCEL"), Red, this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdAccept);
    buttons->addWidget(cmdResetChartParameters);
    buttons->addWidget(cmdClose);
    outer->addLayout(buttons);
    // Runs last because the tab order is taken from the layout, which has to be complete by then.
    OrderTabsAsLaidOut(this);
    CloseOnEscape(this);
    GiveFocusBackOnClose(this);
}

void frmGraphSettings::ConnectHandlers()
{
    using AxisStepping::Arrow;
    using AxisStepping::ArrowControl;
    // Every handler is a command: a failure inside ends it quietly.
    auto command = [this](auto handler) {
        // The returned lambda takes no arguments, so the index or check state sent by the signal
        // is dropped. Handlers read the control itself, which already holds the new value.
        return [this, handler] { RunCommand(this, [this, handler] { (this->*handler)(); }); };
    };

    // currentIndexChanged and toggled fire on every change of the value, by
    // the user or by code, and not when the value stays the same.
    connect(comTimeUnits, &QComboBox::currentIndexChanged, this, command(&frmGraphSettings::comTimeUnits_Click));
    connect(chkAutoRange, &QCheckBox::toggled, this, command(&frmGraphSettings::chkAutoRange_Click));
    connect(chkDispLimits, &QCheckBox::toggled, this, command(&frmGraphSettings::chkDispLimits_Click));

    const std::pair<QLineEdit *, LimitField> limitFields[] = {{txtMinX, LimitField::MinX},
                                                              {txtMaxX, LimitField::MaxX},
                                                              {txtMinY, LimitField::MinY},
                                                              {txtMaxY, LimitField::MaxY}};
    for (const auto &[field, which] : limitFields) {
        // The connection outlives this local table, so the lambda carries its own copy of the
        // value.
        const LimitField limit = which;
        // Only Enter runs the handler; typing, and setText during a refresh, do not. That lets
        // UpdatePanelWithCurrentChartSettings write the fields without applying them back to the
        // chart.
        connect(field, &QLineEdit::returnPressed, this,
                [this, limit] { RunCommand(this, [this, limit] { LimitField_Enter(limit); }); });
    }
    connect(txtYTitle, &QLineEdit::returnPressed, this, command(&frmGraphSettings::txtYTitle_Enter));

    const std::pair<UpDownButtons *, ArrowControl> arrows[] = {
        {XMinIncrement, ArrowControl::XMinIncrement}, {XMaxIncrement, ArrowControl::XMaxIncrement},
        {YMinIncrement, ArrowControl::YMinIncrement}, {YMaxIncrement, ArrowControl::YMaxIncrement},
        {XDomainScroll, ArrowControl::XDomainScroll}, {YDomainScroll, ArrowControl::YDomainScroll}};
    for (const auto &[buttons, which] : arrows) {
        const ArrowControl control = which;
        connect(buttons, &UpDownButtons::UpClick, this,
                [this, control] { RunCommand(this, [this, control] { Arrow_Click(control, Arrow::Up); }); });
        connect(buttons, &UpDownButtons::DownClick, this,
                [this, control] { RunCommand(this, [this, control] { Arrow_Click(control, Arrow::Down); }); });
    }

    ConnectCommand(cmdAccept, this, &frmGraphSettings::cmdAccept_Click);
    ConnectCommand(cmdClose, this, &frmGraphSettings::cmdClose_Click);
    ConnectCommand(cmdResetChartParameters, this, &frmGraphSettings::cmdResetChartParameters_Click);
}

// Fills the dialog in stages, each in its own RunCommand so that a failure in one does not stop
// the next. If the X title names a unit, the first stage selects it and the handler stores it in
// TimeUnitsIndex, so the second stage sets the same index and runs nothing. With any other title
// the list is still at -1, and the second stage runs the handler, which writes the unit word to
// the chart.
void frmGraphSettings::Form_Load()
{
    PlaceToolWindow(this, ChartCorner::TopLeft);
    // Each step may run the list's or a box's handler (see the class comment):
    // a unit word in the X title selects that unit, any other title is
    // replaced by the word of the current unit.
    RunCommand(this, [this] { UpdatePanelWithCurrentChartSettings(); });
    RunCommand(this, [this] {
        const int index = GraphingFunctions::TimeUnitsIndex;
        // An index that has no title is not selected, which leaves the list as the first stage
        // left it.
        if (!GraphSettingsRules::TimeUnitsTitle(index).isEmpty())
            comTimeUnits->setCurrentIndex(index);
    });
    GraphSettingsWindow.SetLoaded(this, true);
    // Following starts only after the first fill; from here on chart changes refresh the panel.
    chartFollower_.emplace([this] { UpdatePanelWithCurrentChartSettings(); });
    RunCommand(this, [this] {
        comTimeUnits->setEnabled(!Sensing());
        // The boxes are built unchecked, so only a stored true toggles one and runs its handler,
        // which ticks the menu item and disables the Y limits or shows the markers. A stored false
        // changes nothing and runs nothing.
        chkAutoRange->setChecked(Settings::FlagByValue(SettingsEntry::AutoScale));
        chkDispLimits->setChecked(Settings::FlagByValue(SettingsEntry::LimitMarkers));
    });
}

// Reached from both closeEvent and the destructor, and acts only the first time.
void frmGraphSettings::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    // Dropped first, so that no chart change refreshes a dialog that is going away.
    chartFollower_.reset();
    // The slot and the panel pointer are cleared only while the slot still holds this dialog;
    // otherwise they are left for whichever dialog it holds.
    if (GraphSettingsWindow.Existing() == this) {
        GraphSettingsWindow.Release(this);
        GraphingFunctions::SetGraphSettingsPanel(nullptr);
    }
}

void frmGraphSettings::closeEvent(QCloseEvent *event)
{
    // Closing discards the dialog; what it applied stays on the chart and in the settings.
    Form_Unload();
    event->accept();
    // Deletion waits for the event loop, because this object is still handling its own close
    // event.
    deleteLater();
}

void frmGraphSettings::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The event arrives on losing activation as well as on gaining it, hence the isActiveWindow
    // test. An unloaded dialog can still get it while awaiting deletion, and must not touch its
    // state then.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !unloaded_)
        RunCommand(this, [this] { Form_Activate(); });
}

// Sensing locks the units and the limits together. Otherwise the limits are open, but the units
// can be changed only while the chart has no points and holds no plot.
void frmGraphSettings::Form_Activate()
{
    if (Sensing()) {
        comTimeUnits->setEnabled(false);
        SetLimitFieldsEnabled(false);
        return;
    }
    // The Y fields come back even with AUTO-RANGE checked.
    SetLimitFieldsEnabled(true);
    comTimeUnits->setEnabled(!GraphingFunctions::ChartHasPoints() && !GraphingFunctions::ChartHoldsPlot);
}

void frmGraphSettings::SetLimitFieldsEnabled(bool enabled)
{
    txtMaxX->setEnabled(enabled);
    txtMinX->setEnabled(enabled);
    txtMaxY->setEnabled(enabled);
    txtMinY->setEnabled(enabled);
    cmdResetChartParameters->setEnabled(enabled);
}

void frmGraphSettings::SetTimeUnitsEnabled(bool enabled)
{
    comTimeUnits->setEnabled(enabled);
}

void frmGraphSettings::SetAutoRangeChecked(bool checked)
{
    chkAutoRange->setChecked(checked);
}

void frmGraphSettings::SetDisplayLimitsChecked(bool checked)
{
    chkDispLimits->setChecked(checked);
}

bool frmGraphSettings::AutoRangeChecked() const
{
    return chkAutoRange->isChecked();
}

bool frmGraphSettings::DisplayLimitsChecked() const
{
    return chkDispLimits->isChecked();
}

// Copies one way, from chart to controls, except that selecting a different unit runs
// comTimeUnits_Click, which calls back here. The nested call finds the list already on that unit,
// so the signal does not fire again and the recursion ends.
void frmGraphSettings::UpdatePanelWithCurrentChartSettings()
{
    const ChartComponent &chart = GraphingFunctions::Chart();
    txtYTitle->setText(chart.AxisTitle(ChartAxis::Y));
    txtMinX->setText(GraphSettingsRules::FieldText(chart.AxisMin(ChartAxis::X)));
    txtMaxX->setText(GraphSettingsRules::FieldText(chart.AxisMax(ChartAxis::X)));
    txtMinY->setText(GraphSettingsRules::FieldText(chart.AxisMin(ChartAxis::Y)));
    txtMaxY->setText(GraphSettingsRules::FieldText(chart.AxisMax(ChartAxis::Y)));
    const int index = GraphSettingsRules::TimeUnitsIndexOfTitle(chart.AxisTitle(ChartAxis::X));
    // A title that is no unit word gives a negative index and leaves the selection alone.
    if (index >= 0)
        comTimeUnits->setCurrentIndex(index);
}

void frmGraphSettings::UpdateTimeUnitsAndPanel()
{
    // With nothing selected the list reports -1, which must not replace the current unit. The cast
    // loses nothing, as the list has four entries, 0 to 3.
    if (comTimeUnits->currentIndex() >= 0)
        GraphingFunctions::TimeUnitsIndex = static_cast<int16_t>(comTimeUnits->currentIndex());
    UpdatePanelWithCurrentChartSettings();
}

void frmGraphSettings::comTimeUnits_Click()
{
    const int index = comTimeUnits->currentIndex();
    // Clearing the selection also fires the signal, and there is no unit to store then.
    if (index < 0)
        return;
    GraphingFunctions::TimeUnitsIndex = static_cast<int16_t>(index);
    Settings::SetWhole(SettingsEntry::TimeUnits, index);
    // Must come before the refresh, which selects the unit named by the X title. If HOURS were
    // chosen while the title still read SECONDS, the refresh would put the list back to SECONDS.
    GraphingFunctions::Chart().SetAxisTitle(ChartAxis::X, GraphSettingsRules::TimeUnitsTitle(index));
    UpdateTimeUnitsAndPanel();
}

void frmGraphSettings::chkAutoRange_Click()
{
    const bool on = chkAutoRange->isChecked();
    Settings::SetFlag(SettingsEntry::AutoScale, on);
    GraphingFunctions::Host().SetMenuChecked(ChartMenuItem::AutoScaleYAxis, on);
    // Typed Y limits are closed while the range is automatic. Form_Activate opens them again
    // without looking at this box.
    txtMaxY->setEnabled(!on);
    txtMinY->setEnabled(!on);
}

void frmGraphSettings::chkDispLimits_Click()
{
    const bool on = chkDispLimits->isChecked();
    Settings::SetFlag(SettingsEntry::LimitMarkers, on);
    GraphingFunctions::Host().SetMenuChecked(ChartMenuItem::DispLimits, on);
    if (on)
        GraphingFunctions::ShowLimitMarkers();
    else
        GraphingFunctions::HideLimitMarkers();
}

void frmGraphSettings::cmdClose_Click()
{
    // Goes through closeEvent, so CANCEL and the close box unload alike, and nothing already
    // applied is undone.
    close();
}

void frmGraphSettings::cmdResetChartParameters_Click()
{
    // The main window's CLEAR CHART command.
    ChartCommands::ClearChart();
    // Reads the fields back, so they show the axes as the clearing left them.
    UpdatePanelWithCurrentChartSettings();
}

// Returns null for LimitField::None, so a caller that may hold None has to check before using the
// result.
QLineEdit *frmGraphSettings::Field(LimitField field) const
{
    switch (field) {
    case LimitField::MinX:
        return txtMinX;
    case LimitField::MaxX:
        return txtMaxX;
    case LimitField::MinY:
        return txtMinY;
    case LimitField::MaxY:
        return txtMaxY;
    case LimitField::None:
        break;
    }
    return nullptr;
}

GraphSettingsRules::LimitTexts frmGraphSettings::Texts() const
{
    // Raw text in the order minimum X, maximum X, minimum Y, maximum Y. Nothing is parsed here, so
    // a field may be empty or hold no number.
    return GraphSettingsRules::LimitTexts{txtMinX->text(), txtMaxX->text(), txtMinY->text(), txtMaxY->text()};
}

// A dialog that is already visible is not placed again, so it stays where the user has moved it
// and only comes to the front.
void frmGraphSettings::ShowWindow()
{
    // Loaded hidden earlier, it opens where the main window is now.
    if (!isVisible())
        PlaceToolWindow(this, ChartCorner::TopLeft);
    ShowInFront(this);
}
