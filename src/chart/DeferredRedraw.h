// SPDX-License-Identifier: GPL-3.0-or-later
// The deferred-redraw bracket around a change of several steps.
#pragma once

#include "platform/ChartComponent.h"

// Switches the chart's and then the data's deferred redraw on, and both off
// again in the same order when it goes out of scope, also when a step fails,
// so that a failed change never leaves the chart frozen.
class DeferredRedraw {
public:
    explicit DeferredRedraw(ChartComponent &chart) : chart_(chart)
    {
        chart_.SetChartRedrawDeferred(true);
        chart_.SetDataRedrawDeferred(true);
    }
    ~DeferredRedraw()
    {
        chart_.SetChartRedrawDeferred(false);
        chart_.SetDataRedrawDeferred(false);
    }
    DeferredRedraw(const DeferredRedraw &) = delete;
    DeferredRedraw &operator=(const DeferredRedraw &) = delete;

private:
    ChartComponent &chart_;
};
