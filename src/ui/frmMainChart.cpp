// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's strip chart: TempChart, what the chart engine reads of the window, the chart commands.
#include "ui/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "chart/ChartCommands.h"
#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "platform/Desktop.h"
#include "platform/Failure.h"
#include "ui/frmTempBarSettings.h"

// The chart engine's view of the main window. It lives as long as the window
// (as its child) and is the installed chart host meanwhile.
class frmMain::ChartHostPart : public QObject, public ChartHost {
public:
    explicit ChartHostPart(frmMain &window) : QObject(&window), window_(window)
    {
        GraphingFunctions::SetChartHost(this);
    }
    ~ChartHostPart() override { GraphingFunctions::WithdrawChartHost(this); }

    ChartComponent &Chart() override { return *window_.TempChart; }
    bool IsMenuChecked(ChartMenuItem item) const override { return Item(item)->isChecked(); }
    void SetMenuChecked(ChartMenuItem item, bool checked) override { Item(item)->setChecked(checked); }
    QString ParameterCaption(int index) const override { return Label(index)->text(); }
    void SetParameterCaption(int index, const QString &caption) override { Label(index)->setText(caption); }
    void ClearParameterLabels() override { window_.ClearParameterLabels(); }
    void SetResetChartVisible(bool visible) override { window_.cmdResetChart->setVisible(visible); }
    void SetBusyPointer(bool busy) override { ::SetBusyPointer(&window_, busy); }
    CommonDialog &FileDialog() override { return window_.CommDiag1; }
    QWidget *Window() override { return &window_; }

private:
    QAction *Item(ChartMenuItem item) const
    {
        switch (item) {
        case ChartMenuItem::SenseTemperature:
            return window_.mnuSenseTemperature;
        case ChartMenuItem::RealTimeGraphOn:
            return window_.mnuRealTimeGraphOn;
        case ChartMenuItem::AutoCompressed:
            return window_.mnuAutoCompressed;
        case ChartMenuItem::AutoScaleYAxis:
            return window_.mnuAutoScaleYAxis;
        case ChartMenuItem::DispLimits:
            return window_.mnuDispLimits;
        case ChartMenuItem::StandardChart:
            return window_.mnuStandardChart;
        case ChartMenuItem::ScopeChart:
            return window_.mnuScopeChart;
        case ChartMenuItem::PlainChart:
            return window_.mnuPlainChart;
        }
        return window_.mnuStandardChart;
    }
    QLabel *Label(int index) const
    {
        if (index < 1 || index > 9)
            throw Failure(QStringLiteral("Subscript out of range: parameter label %1").arg(index));
        return window_.lblSystParameters[static_cast<size_t>(index)];
    }

    frmMain &window_;
};

// The chart is ready to plot from the start; the window's load prepares it
// again once the settings have been applied.
void frmMain::BuildChart()
{
    TempChart = new ::ChartWidget(chartHost);
    TempChart->setObjectName(QStringLiteral("TempChart"));
    SetChartWidget(TempChart);
    new ChartHostPart(*this);
    GraphingFunctions::InitializeChart();
    GraphingFunctions::ResetChartData();
    TempChart->RemoveAllActions();
    // OK in the temperature bar settings moves the chart's limit lines too.
    frmTempBarSettings::SetDrawLimitLines([] { GraphingFunctions::DrawLimitLines(); });
}

void frmMain::mnuRefreshChart_Click()
{
    ChartCommands::RefreshChart();
}

void frmMain::mnuAutoScaleYAxis_Click()
{
    ChartCommands::ToggleAutoScaleYAxis();
}

void frmMain::mnuDispLimits_Click()
{
    ChartCommands::ToggleDisplayLimitMarkers();
}

void frmMain::mnuShowAllPts_Click()
{
    ChartCommands::ShowAllPoints();
}

void frmMain::mnuClearChart_Click()
{
    ChartCommands::ClearChart();
}

void frmMain::mnuStandardChart_Click()
{
    ChartCommands::SelectStandardChart();
}

void frmMain::mnuScopeChart_Click()
{
    ChartCommands::SelectScopeChart();
}

void frmMain::mnuPlainChart_Click()
{
    ChartCommands::SelectPlainChart();
}

void frmMain::mnuCopyChart_Click()
{
    ChartCommands::CopyChartToClipboard();
}

void frmMain::cmdResetChart_Click()
{
    ChartCommands::ResetChart();
}
