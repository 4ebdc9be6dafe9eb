// SPDX-License-Identifier: GPL-3.0-or-later
// Counts what the chart widget redraws: whole redraws and its readings' picture.
#pragma once

#include <QPointer>

class ChartWidget;
class QCPLayerable;

// Counts the whole redraws of a chart (every layer drawn again) and the
// drawings of the picture that holds its readings (series 1), which a new
// reading redraws alone. The chart must have its series.
class ChartRedraws {
public:
    explicit ChartRedraws(ChartWidget &chart);
    ~ChartRedraws();
    ChartRedraws(const ChartRedraws &) = delete;
    ChartRedraws &operator=(const ChartRedraws &) = delete;

    // Draws what is due and counts from zero again.
    void Restart();
    // Runs the event loop until the redraw the chart has scheduled is drawn
    // (a std::runtime_error when it does not come).
    void DrawDue();

    int Whole() const { return whole_; }
    // The readings' picture drawn, in whole redraws or alone.
    int ReadingsDrawn() const { return readings_; }

private:
    ChartWidget &chart_;
    QPointer<QCPLayerable> probe_;
    int whole_ = 0;
    int readings_ = 0;
};
