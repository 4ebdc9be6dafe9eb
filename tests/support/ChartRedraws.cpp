// SPDX-License-Identifier: GPL-3.0-or-later
// Counts what the chart widget redraws: whole redraws and its readings' picture.
#include "support/ChartRedraws.h"

#include <functional>
#include <stdexcept>

#include <QCoreApplication>

#include "platform/widgets/ChartWidget.h"
#include "support/WaitUntil.h"

namespace {

// Draws nothing; counts how often the layer it lies on is drawn.
class DrawProbe : public QCPLayerable {
public:
    DrawProbe(QCustomPlot *plot, QCPLayer *layer, std::function<void()> drawn)
        : QCPLayerable(plot), drawn_(std::move(drawn))
    {
        setLayer(layer);
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter *) const override {}
    void draw(QCPPainter *) override { drawn_(); }

private:
    std::function<void()> drawn_;
};

} // namespace

ChartRedraws::ChartRedraws(ChartWidget &chart) : chart_(chart)
{
    if (chart.graphCount() == 0)
        throw std::logic_error("ChartRedraws needs a chart with its series");
    probe_ = new DrawProbe(&chart, chart.graph(0)->layer(), [this] { ++readings_; });
    QObject::connect(&chart, &QCustomPlot::afterReplot, probe_, [this] { ++whole_; });
    Restart();
}

ChartRedraws::~ChartRedraws()
{
    delete probe_.data();
}

void ChartRedraws::Restart()
{
    // The probe joined a layer, so the next redraw is a whole one anyway.
    chart_.RedrawNow();
    QCoreApplication::processEvents();
    whole_ = 0;
    readings_ = 0;
}

void ChartRedraws::DrawDue()
{
    if (!WaitUntil([this] { return !chart_.RedrawDue(); }))
        throw std::runtime_error("the chart's scheduled redraw never came");
    QCoreApplication::processEvents();
}
