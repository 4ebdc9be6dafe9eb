// SPDX-License-Identifier: GPL-3.0-or-later
// The chart cursor with its CURSOR DATA readout, and the chart's mouse handling: double-click and drag zoom.
#include "ui/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "chart/ChartHost.h"
#include "chart/CursorReadout.h"
#include "platform/BusyPointer.h"
#include "platform/ChartActions.h"
#include "platform/ChartComponent.h"
#include "platform/widgets/ChartWidget.h"
#include "platform/Desktop.h"
#include "platform/NumberRules.h"
#include "ui/CommandBinding.h"
#include "ui/ControlColors.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMarkerData.h"

namespace {

const QString CursorOffCaption = QStringLiteral("CURSOR OFF");
const QString CursorOnCaption = QStringLiteral("CURSOR ON");
const QString NoData = QStringLiteral("NO DATA");
const QColor CursorHighlight(255, 255, 0);

// Holds the chart's own redraw back while the cursor is switched, so the
// changes are drawn once; during a sensing run the chart is left to redraw.
class CursorRedrawBracket {
public:
    explicit CursorRedrawBracket(ChartComponent &chart) : chart_(chart), active_(!chart.SensingOption())
    {
        if (active_)
            chart_.SetChartRedrawDeferred(true);
    }
    ~CursorRedrawBracket()
    {
        if (active_)
            chart_.SetChartRedrawDeferred(false);
    }
    CursorRedrawBracket(const CursorRedrawBracket &) = delete;
    CursorRedrawBracket &operator=(const CursorRedrawBracket &) = delete;

private:
    ChartComponent &chart_;
    bool active_;
};

} // namespace

void frmMain::cmdMarkers_Click()
{
    ChartComponent &chart = GraphingFunctions::Chart();
    CursorRedrawBracket bracket(chart);
    if (cmdMarkers->text() == CursorOffCaption) {
        cmdMarkersOffColor = BackColor(cmdMarkers);
        SetBackColor(cmdMarkers, CursorHighlight);
        cmdMarkers->setText(CursorOnCaption);
        chart.SetXMarkerPlacement(MarkerPlacement::ByDataValue);
        chart.SetXMarkerShown(true);
        MarkerDataWindow().ShowWindow();
        chart.RedrawNow();
    } else {
        cmdMarkers->setText(CursorOffCaption);
        SetBackColor(cmdMarkers, cmdMarkersOffColor);
        chart.SetXMarkerShown(false);
        // The caption is already off, so closing the window switches nothing further.
        MarkerDataWindow.Close();
    }
    chart.RedrawNow();
}

bool frmMain::CursorOn() const
{
    return cmdMarkers->text() == CursorOnCaption;
}

void frmMain::TempChart_GotFocus()
{
    if (!CursorOn())
        return;
    ChartComponent &chart = GraphingFunctions::Chart();
    chart.RedrawNow();
    if (!chart.XMarkerShown())
        chart.SetXMarkerShown(true);
}

void frmMain::TempChart_LostFocus()
{
    GraphingFunctions::Chart().SetXMarkerShown(false);
}

void frmMain::TempChart_DblClick()
{
    mnuChartParameters_Click();
}

void frmMain::TempChart_MouseMove(int, int, float x, float y)
{
    if (!CursorOn())
        return;
    ChartComponent &chart = GraphingFunctions::Chart();
    // Taking the focus back shows the marker again after the chart had lost it.
    if (!isActiveWindow())
        activateWindow();
    chart.TakeFocus();
    const int px = NumberRules::ToInt32(x / TwipsPerPixelX());
    const int py = NumberRules::ToInt32(y / TwipsPerPixelY());
    const double pointerX = chart.PixelToData(px, py).x;
    chart.SetXMarkerValue(pointerX);
    bool found = false;
    const QString temperature = GraphingFunctions::GetCursorTemperature(pointerX, found);
    if (frmMarkerData *data = MarkerDataWindow.Existing())
        data->ShowValues(temperature, found ? NumberRules::Format(pointerX, QStringLiteral("0.00")) : NoData);
}

void frmMain::TempChart_MouseDown(int, int, float, float)
{
    // No zoom while real-time sensing runs. The chart reads its bindings
    // after this handler, so this very press starts the zoom.
    if (mnuSenseTemperature->isChecked())
        return;
    ChartComponent &chart = GraphingFunctions::Chart();
    chart.RemoveAllActions();
    chart.AddAction(ChartActions::MsgLeftButtonDown, 0, 0, ChartActions::ZoomStart);
    chart.AddAction(ChartActions::MsgMouseMove, ChartActions::LeftButtonHeld, 0, ChartActions::ZoomUpdate);
    chart.AddAction(ChartActions::MsgLeftButtonUp, 0, 0, ChartActions::ZoomEnd);
    chart.AddAction(ChartActions::MsgKeyDown, ChartActions::LeftButtonHeld, ChartActions::KeyEscape,
                    ChartActions::Cancel);
}

void frmMain::TempChart_MouseUp(int, int, float, float)
{
    GraphingFunctions::Chart().RemoveAllActions();
}

void frmMain::TempChart_ModifyStart()
{
    GraphingFunctions::SaveAxisLimits();
}

void frmMain::TempChart_ModifyProgress()
{
    SetBusyPointer(this, true);
}

void frmMain::TempChart_ModifyEnd()
{
    // The hourglass of the zoom lasts through the refresh; the arrow comes
    // back in every case, also when the refresh fails.
    BusyPointer busy(this);
    if (GraphingFunctions::AxisLimitsChanged()) {
        cmdResetChart->setVisible(true);
        GraphSettingsWindow().UpdatePanelWithCurrentChartSettings();
    }
}

void frmMain::ConnectTempChartEvents()
{
    ::ChartWidget *chart = TempChart;
    // Each event is handled as a command: a failure ends that handler quietly.
    auto handle = [this](void (frmMain::*handler)()) {
        return [this, handler] { RunCommand(this, [this, handler] { (this->*handler)(); }); };
    };
    auto handleMouse = [this](void (frmMain::*handler)(int, int, float, float)) {
        return [this, handler](int button, int shift, float x, float y) {
            RunCommand(this, [=, this] { (this->*handler)(button, shift, x, y); });
        };
    };
    QObject *receiver = &tempChartEvents_;
    connect(chart, &::ChartWidget::GotFocus, receiver, handle(&frmMain::TempChart_GotFocus));
    connect(chart, &::ChartWidget::LostFocus, receiver, handle(&frmMain::TempChart_LostFocus));
    connect(chart, &::ChartWidget::DblClick, receiver, handle(&frmMain::TempChart_DblClick));
    connect(chart, &::ChartWidget::MouseDown, receiver, handleMouse(&frmMain::TempChart_MouseDown));
    connect(chart, &::ChartWidget::MouseMove, receiver, handleMouse(&frmMain::TempChart_MouseMove));
    connect(chart, &::ChartWidget::MouseUp, receiver, handleMouse(&frmMain::TempChart_MouseUp));
    connect(chart, &::ChartWidget::ModifyStart, receiver, handle(&frmMain::TempChart_ModifyStart));
    connect(chart, &::ChartWidget::ModifyProgress, receiver, handle(&frmMain::TempChart_ModifyProgress));
    connect(chart, &::ChartWidget::ModifyEnd, receiver, handle(&frmMain::TempChart_ModifyEnd));
}
