// SPDX-License-Identifier: GPL-3.0-or-later
// A main window stand-in for chart tests: the real chart widget offscreen, menu marks and labels.
#pragma once

#include <array>
#include <map>
#include <memory>

#include <QWidget>

#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/widgets/ChartWidget.h"
#include "platform/CommonDialog.h"
#include "support/SettingsScope.h"

class ChartTestHost : public ChartHost {
public:
    // Installs itself as the chart host, fills the settings entries the
    // chart reads with the shipped defaults and brings the chart into its
    // start state (InitializeChart, ResetChartData), shown offscreen.
    ChartTestHost();
    ~ChartTestHost() override;

    ChartComponent &Chart() override { return *widget_; }
    bool IsMenuChecked(ChartMenuItem item) const override;
    void SetMenuChecked(ChartMenuItem item, bool checked) override { checks_[item] = checked; }
    QString ParameterCaption(int index) const override { return captions_.at(static_cast<size_t>(index)); }
    void SetParameterCaption(int index, const QString &caption) override
    {
        captions_.at(static_cast<size_t>(index)) = caption;
    }
    void ClearParameterLabels() override;
    void SetResetChartVisible(bool visible) override { resetVisible_ = visible; }
    void SetBusyPointer(bool busy) override;
    CommonDialog &FileDialog() override { return dialog_; }
    QWidget *Window() override { return window_.get(); }

    ChartWidget &Widget() { return *widget_; }
    bool ResetChartVisible() const { return resetVisible_; }
    bool PointerBusy() const { return busy_; }
    int BusyCount() const { return busyCount_; }

    // Series 1 as (X, Y) pairs, readings only (the open slot left out).
    std::vector<std::pair<double, double>> Readings() const;
    // What the receiving side hands the plotting: the interval given, the
    // plotting modes, AUTO SCALE Y AXIS and the sensing mode as marked here.
    GraphingFunctions::PlotOptions PlotOptionsFor(float intervalSeconds) const;
    // Plots readings one after another with the given interval.
    void Plot(std::initializer_list<int> readings, float intervalSeconds = 1.0f);
    void PlotMany(int count, int reading, float intervalSeconds);

private:
    // The chart's entries as the tests expect them, and as they were afterwards.
    SettingsScope settings_;
    std::unique_ptr<QWidget> window_;
    ChartWidget *widget_;
    std::map<ChartMenuItem, bool> checks_;
    std::array<QString, 10> captions_;
    bool resetVisible_ = false;
    bool busy_ = false;
    int busyCount_ = 0;
    CommonDialog dialog_;
};
