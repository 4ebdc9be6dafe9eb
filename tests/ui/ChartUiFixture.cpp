// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with its real strip chart offscreen, for the chart dialogs and the cursor.
#include "ChartUiFixture.h"

#include <QLabel>
#include <QKeyEvent>

#include "platform/ChartComponent.h"
#include "platform/Desktop.h"

// Fills series 1 with evenly spaced points and plays mouse input on the chart. Data positions
// become widget pixels through the chart's own axes, so the ranges must be set and drawn before At
// is asked; Drag then strings single mouse events into a press, two moves and a release.
void ChartUiTest::PutReadings(std::initializer_list<double> temperatures, double spacing)
{
    // One point more than the readings: three readings at spacing 2 give a count of 4 with X = 0,
    // 2, 4, and point 4 is left unfilled.
    chart->SetPointCount(1, static_cast<int>(temperatures.size()) + 1);
    int i = 1;
    for (const double t : temperatures) {
        chart->SetX(1, i, (i - 1) * spacing);
        chart->SetY(1, i, t);
        ++i;
    }
}

void ChartUiTest::PutManyReadings(int count, double spacing, double temperature)
{
    chart->SetPointCount(1, count + 1);
    for (int i = 1; i <= count; ++i) {
        chart->SetX(1, i, (i - 1) * spacing);
        chart->SetY(1, i, temperature);
    }
}

QPoint ChartUiTest::At(double x, double y) const
{
    return QPoint(qRound(chart->xAxis->coordToPixel(x)), qRound(chart->yAxis->coordToPixel(y)));
}

void ChartUiTest::Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, QPointF(pos), QPointF(chart->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(chart, &event);
}

void ChartUiTest::Drag(QPoint from, QPoint to, bool escapeMidway)
{
    // Moves carry the held button, as a real drag does.
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    if (escapeMidway)
        QTest::keyClick(chart, Qt::Key_Escape);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    // Qt leaves the released button out of the held set, so it is empty here.
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}
