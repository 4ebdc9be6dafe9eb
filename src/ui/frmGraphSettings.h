// SPDX-License-Identifier: GPL-3.0-or-later
// GRAPH SETTINGS: the chart parameters dialog with its limit fields, units list, check boxes and arrow buttons.
#pragma once

#include <optional>
#include <span>

#include <QDialog>

#include "chart/AxisStepping.h"
#include "chart/ChartChanges.h"
#include "chart/GraphSettingsPanel.h"
#include "chart/GraphSettingsRules.h"
#include "ui/WindowSlot.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class UpDownButtons;

// The dialog exists once. It is loaded on first use (shown, or only touched
// by another window) and stays loaded, visible or hidden, until OK, CANCEL or
// its close box unloads it; GraphSettingsWindowOpen is set exactly while it
// is loaded. While loaded it mirrors the chart: it follows the chart
// engine's changes (chart/ChartChanges.h), and a window that changes the
// axes itself calls UpdatePanelWithCurrentChartSettings.
//
// Its controls are private members under their design names (and object
// names); their texts, check states and enabled states are the dialog's
// state, which other windows reach only through the operations below. The list's and the check
// boxes' handlers run whenever their value changes, whether the user or code
// changes it; setting the value they already have runs nothing.
class frmGraphSettings : public QDialog, public GraphSettingsPanel {
    Q_OBJECT
public:
    // Loads the dialog (hidden) as a window owned by owner.
    explicit frmGraphSettings(QWidget *owner);
    ~frmGraphSettings() override;

    // Shows the dialog modeless in front of its owner and makes it the
    // active window.
    void ShowWindow();

    // ----- What other windows call while it is loaded ------------------------

    // Reloads the title, the four limit fields and the units list from the chart.
    void UpdatePanelWithCurrentChartSettings();
    // The check boxes; a change runs the box's handler as a click does.
    void SetAutoRangeChecked(bool checked) override;
    void SetDisplayLimitsChecked(bool checked) override;
    bool AutoRangeChecked() const;
    bool DisplayLimitsChecked() const;
    void SetTimeUnitsEnabled(bool enabled) override;
    // The four limit fields and CLEAR CHART, disabled while real-time sensing runs.
    void SetLimitFieldsEnabled(bool enabled) override;

    // Activation of the dialog: the fields follow the mode and the chart.
    void Form_Activate();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // ----- Controls ----------------------------------------------------------
    QGroupBox *fraXAxis = nullptr; // "X AXIS SETTINGS"
    QGroupBox *fraYAxis = nullptr; // "Y AXIS SETTINGS"
    QLabel *lblTimeUnits = nullptr;
    QComboBox *comTimeUnits = nullptr; // "SECONDS", "MINUTES", "HOURS", "DAYS"
    QLabel *lblMinX = nullptr;
    QLineEdit *txtMinX = nullptr;
    QLabel *lblMaxX = nullptr;
    QLineEdit *txtMaxX = nullptr;
    UpDownButtons *XMinIncrement = nullptr;
    UpDownButtons *XMaxIncrement = nullptr;
    QLabel *lblXScroll = nullptr;
    UpDownButtons *XDomainScroll = nullptr;
    QLabel *lblDispLimits = nullptr;
    QCheckBox *chkDispLimits = nullptr; // a bare box named by lblDispLimits
    QLabel *lblAutoRange = nullptr;
    QCheckBox *chkAutoRange = nullptr; // a bare box named by lblAutoRange
    QLabel *lblYTitle = nullptr;
    QLineEdit *txtYTitle = nullptr;
    QLabel *lblMaxY = nullptr;
    QLineEdit *txtMaxY = nullptr;
    QLabel *lblMinY = nullptr;
    QLineEdit *txtMinY = nullptr;
    UpDownButtons *YMaxIncrement = nullptr;
    UpDownButtons *YMinIncrement = nullptr;
    QLabel *lblYScroll = nullptr;
    UpDownButtons *YDomainScroll = nullptr;
    QPushButton *cmdAccept = nullptr;               // "&OK", green
    QPushButton *cmdResetChartParameters = nullptr; // "C&LEAR CHART", green
    QPushButton *cmdClose = nullptr;                // "&CANCEL", red

    // ----- Handlers ----------------------------------------------------------
    void comTimeUnits_Click();
    void chkAutoRange_Click();
    void chkDispLimits_Click();
    // Enter in a limit field or in the Y title.
    void LimitField_Enter(GraphSettingsRules::LimitField field);
    void txtYTitle_Enter();
    void cmdAccept_Click();
    void cmdClose_Click();
    void cmdResetChartParameters_Click();
    void Arrow_Click(AxisStepping::ArrowControl control, AxisStepping::Arrow arrow);

    QLineEdit *Field(GraphSettingsRules::LimitField field) const;

    // SEND DATA IN REALTIME is checked.
    static bool Sensing();
    // The X and Y groups, each built from its table of rows.
    struct AxisRow;
    QGroupBox *BuildAxisGroup(const char *name, const QString &title, std::span<const AxisRow> rows);
    void BuildControls();
    void ConnectHandlers();
    void Form_Load();
    void Form_Unload();
    void UpdateTimeUnitsAndPanel();
    GraphSettingsRules::LimitTexts Texts() const;
    // The window of 300 readings: narrows the X fields keeping the maximum
    // or the minimum and writes both fields; ApplyFittedRange then sets the
    // two X limits from them and redraws the limit lines.
    void FitFieldsToWindow(bool keepMaximum);
    void ApplyFittedRange();
    void ApplyStep(AxisStepping::StepApply apply);

    bool unloaded_ = false;
    // The fields follow the chart from the load to the unload.
    std::optional<GraphingFunctions::ChartFollower> chartFollower_;
};

// The dialog, made (and so loaded, hidden) on first use by the main window,
// which owns it; loaded exactly while GraphSettingsWindowOpen is set.
// Closing discards it: GraphSettingsWindow.Close() unloads it as its close
// box does.
extern WindowSlot<frmGraphSettings> GraphSettingsWindow;
