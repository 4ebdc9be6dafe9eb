// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's X tick labels in the main window at its least size: they never run together.
#include <QFontMetrics>

#include "ChartUiFixture.h"

namespace {

struct LabelPlace {
    QString text;
    int left = 0;
    int right = 0;
};

// Where the X axis drew its tick labels, left to right, each centred on its tick.
std::vector<LabelPlace> XTickLabels(const ChartWidget &chart)
{
    const QFontMetrics metrics(chart.xAxis->tickLabelFont());
    const QVector<double> ticks = chart.xAxis->tickVector();
    const QVector<QString> labels = chart.xAxis->tickVectorLabels();
    std::vector<LabelPlace> places;
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        const int width = metrics.horizontalAdvance(labels[i]);
        const int left = qRound(chart.xAxis->coordToPixel(ticks[i]) - width / 2.0);
        places.push_back({labels[i], left, left + width});
    }
    return places;
}

using ChartTickLabels = ChartUiTest;

TEST_F(ChartTickLabels, XLabelsStayApartAtTheLeastWindowSizeWithAnyDesktopFont)
{
    // The start range, whole seconds, a scrolled window of 300 readings,
    // a day in seconds, fractions of minutes and hours, large values.
    const struct {
        double min, max;
    } ranges[] = {{0, 120},    {0, 100}, {0, 300},         {0, 3600},       {1234, 1534}, {86400, 86700},
                  {0.5, 10.5}, {0, 2.5}, {0.0417, 0.0451}, {99700, 100000}, {0, 1e6},     {123456.7, 123756.7}};
    window->resize(window->minimumSize());
    QApplication::processEvents();
    const QFont desktop = chart->xAxis->tickLabelFont();
    for (const double scale : {1.0, 1.5, 2.0}) {
        QFont font = desktop;
        font.setPointSizeF(desktop.pointSizeF() * scale);
        chart->xAxis->setTickLabelFont(font);
        const int blank = QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
        for (const auto &r : ranges) {
            SCOPED_TRACE(QStringLiteral("%1 pt, %2 .. %3").arg(font.pointSizeF()).arg(r.min).arg(r.max).toStdString());
            chart->SetAxisMin(ChartAxis::X, r.min);
            chart->SetAxisMax(ChartAxis::X, r.max);
            chart->RedrawNow();
            const std::vector<LabelPlace> labels = XTickLabels(*chart);
            EXPECT_GE(labels.size(), 2u) << "the axis still shows where it is";
            for (size_t i = 1; i < labels.size(); ++i)
                EXPECT_GE(labels[i].left - labels[i - 1].right, blank)
                    << labels[i - 1].text.toStdString() << " runs into " << labels[i].text.toStdString();
        }
    }
}

} // namespace
