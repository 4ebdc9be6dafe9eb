// SPDX-License-Identifier: GPL-3.0-or-later
// The chart commands of the main window: the CHART menu, RESET CHART and the save offer of STOP.
#include "chart/ChartCommands.h"

#include <exception>
#include <optional>

#include <QFileInfo>

#include "chart/ChartChanges.h"
#include "chart/ChartHost.h"
#include "chart/DeferredRedraw.h"
#include "chart/GraphSettingsPanel.h"
#include "chart/GraphingFunctions.h"
#include "chart/PlotFileMessages.h"
#include "platform/BackgroundWork.h"
#include "platform/BusyPointer.h"
#include "platform/ChartComponent.h"
#include "platform/CommonDialog.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "settings/SettingsEntries.h"

namespace ChartCommands {

namespace {

using GraphingFunctions::Host;

// The save dialog of both save paths; false when the user cancelled.
bool ChoosePlotFileToSave(QString &fileName)
{
    CommonDialog &dialog = Host().FileDialog();
    dialog.PrepareSave(QStringLiteral("SAVE PLOT DATA TO FILE"), QStringLiteral("*.rec"), QStringLiteral("rec"));
    // An accepted dialog with an empty name counts as a cancel too. The caller's name is written
    // only after this check, so it keeps its old value when false is returned.
    if (!dialog.ShowSave() || dialog.FileName.isEmpty())
        return false;
    fileName = dialog.FileName;
    return true;
}

// A name that does not exist yet is accepted without a question. For an existing file, any answer
// but Yes refuses it, and both callers then end with nothing written.
bool MayWriteTo(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return true;
    return MsgBox(QStringLiteral("THIS ALREADY EXISTS, DO YOU WISH TO OVERWRITE THE DATA?"), MsgStyle::YesNo,
                  QStringLiteral("DUPLICATE FILE FOUND")) == MsgAnswer::Yes;
}

// Saves the plot and marks it held. A file that could not be written is told,
// once the pointer is the arrow again, with its name and the system's reason;
// a save the user cancelled ends quietly. Either way the plot stays unsaved.
void SavePlotAndTell(const QString &fileName, bool showBusy)
{
    QString reason;
    try {
        // Optional, because the pointer object exists only when the caller wants the hourglass. It
        // belongs to the try block, so it is destroyed before a handler runs and the message box
        // below never opens under an hourglass.
        std::optional<BusyPointer> busy;
        if (showBusy)
            busy.emplace(Host());
        GraphingFunctions::SavePlotFile(fileName);
        // Reached only when the save returned normally. A failed or cancelled save leaves the mark
        // as it was, so OfferToSavePlot can still offer an unsaved plot.
        GraphingFunctions::ChartHoldsPlot = true;
        return;
    } catch (const WorkCancelled &) {
        return;
    } catch (const std::exception &failure) {
        reason = QString::fromStdString(failure.what());
    }
    MsgBox(PlotFileMessages::NotSavedText(fileName, reason), MsgStyle::Exclamation, PlotFileMessages::NotSavedTitle);
}

// Loads the plot under the hourglass; the text of the box that tells why it
// was refused, empty when it was loaded, nullopt when the user cancelled.
std::optional<QString> LoadPlotAndSayWhyNot(const QString &fileName)
{
    // Lives until this function returns. That is why the refusal is handed back as text instead of
    // being shown here: the caller opens its box once the hourglass has ended.
    BusyPointer busy(Host());
    try {
        GraphingFunctions::LoadPlotFile(fileName);
        return QString();
    } catch (const WorkCancelled &) {
        return std::nullopt;
    } catch (const GraphingFunctions::PlotFileUnreadable &failure) {
        // This handler stands before the general one so that a file that could not be read is told
        // with its own reason. Every other standard exception is told as a file that is no plot.
        return PlotFileMessages::UnreadableText(fileName, failure.Message());
    } catch (const std::exception &) {
        return PlotFileMessages::NotAPlotText(fileName);
    }
}

// Goes through all three items, so that exactly one ends up checked whatever was checked before.
// It moves the marks only; the caller applies the colours.
void CheckAppearance(ChartMenuItem checked)
{
    ChartHost &host = Host();
    for (const ChartMenuItem item :
         {ChartMenuItem::StandardChart, ChartMenuItem::ScopeChart, ChartMenuItem::PlainChart})
        host.SetMenuChecked(item, item == checked);
}

// OSCILLISCOPE and PLAIN: a second click falls back to STANDARD.
void ToggleAppearance(ChartMenuItem item, void (*apply)())
{
    // The check mark is the only record consulted of which preset is in use. With PLAIN checked, a
    // click on PLAIN checks STANDARD and applies its colours; with OSCILLISCOPE checked, the same
    // click moves the mark to PLAIN and calls apply.
    if (!Host().IsMenuChecked(item)) {
        CheckAppearance(item);
        apply();
    } else {
        CheckAppearance(ChartMenuItem::StandardChart);
        GraphingFunctions::ApplyStandardAppearance();
    }
}

} // namespace

void RefreshChart()
{
    GraphingFunctions::Chart().RedrawNow();
}

void SavePlotToFile()
{
    try {
        if (!GraphingFunctions::ChartHasPoints()) {
            MsgBox(QStringLiteral("THERE IS NO PLOT DATA TO SAVE"), MsgStyle::OKOnly,
                   QStringLiteral("PLOT IS EMPTY NOTIFICATION"));
            return;
        }
        QString fileName;
        // The overwrite question is asked only once a name was chosen; a cancel or a refusal at
        // either step ends the command without a message.
        if (!ChoosePlotFileToSave(fileName) || !MayWriteTo(fileName))
            return;
        SavePlotAndTell(fileName, true);
    } catch (const std::exception &) {
        // The dialog or the question failed: the command ends quietly.
    }
}

void LoadPlotFile()
{
    try {
        CommonDialog &dialog = Host().FileDialog();
        dialog.InitDir = Globals::ProjectPath;
        dialog.DialogTitle = QStringLiteral("LOAD FILE");
        if (!dialog.ShowOpen() || dialog.FileName.isEmpty())
            return;
        // A copy, as the dialog is shared by the window's file commands and its FileName can
        // change with the next use.
        const QString fileName = dialog.FileName;
        // Three outcomes: nullopt for a cancel, which ends quietly; a text that is the refusal to
        // show; an empty text for a loaded plot, the only case that goes on below.
        const std::optional<QString> refusal = LoadPlotAndSayWhyNot(fileName);
        if (!refusal)
            return;
        if (!refusal->isEmpty()) {
            MsgBox(*refusal, MsgStyle::Exclamation, PlotFileMessages::NotLoadedTitle);
            return;
        }
        // The readings now come from a file, so STOP has nothing to offer for saving. The mark is
        // set before the followers are told, so a listener that looks at it finds the new state.
        GraphingFunctions::ChartHoldsPlot = true;
        GraphingFunctions::NotifyChartChanged();
        if (GraphSettingsPanel *panel = GraphingFunctions::OpenGraphSettingsPanel())
            panel->SetTimeUnitsEnabled(false);
    } catch (const std::exception &) {
        // The dialog failed: the command ends quietly.
    }
}

void ToggleAutoScaleYAxis()
{
    const bool check = !Host().IsMenuChecked(ChartMenuItem::AutoScaleYAxis);
    // The menu mark changes before the dialog's check box, whose change handler runs as for a
    // click and so meets a menu that already agrees with it.
    Host().SetMenuChecked(ChartMenuItem::AutoScaleYAxis, check);
    if (GraphSettingsPanel *panel = GraphingFunctions::OpenGraphSettingsPanel())
        panel->SetAutoRangeChecked(check);
    Settings::SetFlag(SettingsEntry::AutoScale, check);
}

void ToggleDisplayLimitMarkers()
{
    const bool check = !Host().IsMenuChecked(ChartMenuItem::DispLimits);
    Host().SetMenuChecked(ChartMenuItem::DispLimits, check);
    if (GraphSettingsPanel *panel = GraphingFunctions::OpenGraphSettingsPanel())
        panel->SetDisplayLimitsChecked(check);
    // Stored before the markers are drawn or removed, so that a failure in that step still leaves
    // the menu mark and the setting in agreement.
    Settings::SetFlag(SettingsEntry::LimitMarkers, check);
    if (check)
        GraphingFunctions::ShowLimitMarkers();
    else
        GraphingFunctions::HideLimitMarkers();
}

void ShowAllPoints()
{
    if (!GraphingFunctions::ChartHasPoints()) {
        MsgBox(QStringLiteral("YOU HAVE NO DATA TO CHART"), MsgStyle::OKOnly);
        return;
    }
    BusyPointer busy(Host());
    GraphingFunctions::ShowAllPoints();
    // RESET CHART appears only after the full view was built; ResetChart hides it again.
    Host().SetResetChartVisible(true);
}

void ClearChart()
{
    {
        // The inner block ends the bracket before the dialog is touched, so the chart is already
        // redrawing normally by then.
        DeferredRedraw bracket(GraphingFunctions::Chart());
        GraphingFunctions::InitializeChart();
        GraphingFunctions::ResetChartData();
    }
    // An emptied chart holds no file's plot; readings that arrive later must count as unsaved for
    // OfferToSavePlot.
    GraphingFunctions::ChartHoldsPlot = false;
    if (GraphSettingsPanel *panel = GraphingFunctions::OpenGraphSettingsPanel())
        panel->SetTimeUnitsEnabled(true);
}

void SelectStandardChart()
{
    // Unlike the other two presets, a second click does nothing, since STANDARD is itself what
    // they fall back to.
    if (Host().IsMenuChecked(ChartMenuItem::StandardChart))
        return;
    CheckAppearance(ChartMenuItem::StandardChart);
    GraphingFunctions::ApplyStandardAppearance();
}

void SelectScopeChart()
{
    ToggleAppearance(ChartMenuItem::ScopeChart, &GraphingFunctions::ApplyScopeAppearance);
}

void SelectPlainChart()
{
    ToggleAppearance(ChartMenuItem::PlainChart, &GraphingFunctions::ApplyPlainAppearance);
}

void CopyChartToClipboard()
{
    GraphingFunctions::Chart().CopyPictureToClipboard();
}

void ResetChart()
{
    if (!GraphingFunctions::ChartHasPoints()) {
        // Without readings there is no view to rebuild, so the chart is set up afresh, which also
        // frees the dialog's time-units list.
        ClearChart();
    } else {
        BusyPointer busy(Host());
        // Declared after the pointer and so destroyed before it: deferred redraw is switched off
        // while the hourglass still shows. Both are gone before the followers are told.
        DeferredRedraw bracket(GraphingFunctions::Chart());
        GraphingFunctions::RebuildChartView();
    }
    GraphingFunctions::NotifyChartChanged();
    Host().SetResetChartVisible(false);
}

void PrepareChartForSensing()
{
    ChartComponent &chart = GraphingFunctions::Chart();
    {
        DeferredRedraw bracket(chart);
        GraphingFunctions::InitializeChart();
        GraphingFunctions::ResetChartData();
    }
    GraphingFunctions::ChartHoldsPlot = false;
    // Switched on outside the bracket, once the chart is empty and redraws normally. If emptying
    // fails, the option is not touched.
    chart.SetSensingOption(true);
}

void SensingStarted()
{
    GraphingFunctions::ChartHoldsPlot = false;
    if (GraphSettingsPanel *panel = GraphingFunctions::OpenGraphSettingsPanel())
        panel->SetLimitFieldsEnabled(false);
}

void EmptyChartForDownload()
{
    if (!GraphingFunctions::ChartHasPoints())
        return;
    DeferredRedraw bracket(GraphingFunctions::Chart());
    GraphingFunctions::InitializeChart();
    GraphingFunctions::ResetChartData();
}

void SensingStopped()
{
    if (GraphSettingsPanel *panel = GraphingFunctions::OpenGraphSettingsPanel()) {
        panel->SetLimitFieldsEnabled(true);
        panel->SetTimeUnitsEnabled(!GraphingFunctions::ChartHasPoints());
    }
}

void OfferToSavePlot()
{
    // Leaving here, or with any answer but Yes below, lets STOP carry on with the readings still
    // in the chart.
    if (!GraphingFunctions::ChartHasPoints() || GraphingFunctions::ChartHoldsPlot)
        return;
    if (MsgBox(QStringLiteral("DO YOU WISH TO SAVE THIS PLOT DATA TO A FILE?"), MsgStyle::YesNo,
               QStringLiteral("SAVE PLOTTED DATA TO FILE?")) != MsgAnswer::Yes)
        return;
    QString fileName;
    if (!ChoosePlotFileToSave(fileName) || !MayWriteTo(fileName))
        return;
    // No hourglass is asked for on this path; a failed save is still told in the box.
    SavePlotAndTell(fileName, false);
}

} // namespace ChartCommands
