// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls at start: containment, captions, colours, fonts, visibility, timers.
#include <optional>

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "link/WatchdogTimer.h"
#include "platform/Desktop.h"
#include "platform/SerialPort.h"
#include "ui/ControlColors.h"

namespace {

QRect GlobalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

TEST_F(MainWindowTest, WindowHasItsCaptionNavyBackgroundAndIcon)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KORVANEX"));
    EXPECT_EQ(BackColor(window->centralWidget()), QColor(0, 0, 128));
    // The menu bar stays readable in the desktop's own colours.
    EXPECT_NE(BackColor(window->menuBar()), QColor(0, 0, 128));
    EXPECT_FALSE(window->windowIcon().isNull());
}

TEST_F(MainWindowTest, WindowStartsCentredOnTheScreen)
{
    window->show();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint offset = window->geometry().center() - available.center();
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
    EXPECT_TRUE(available.contains(window->geometry()));
}

TEST_F(MainWindowTest, ControlsAreNestedAsDesigned)
{
    const std::pair<QWidget *, QWidget *> containedIn[] = {
        {window->Frame2, window->Frame3},
        {window->Frame1, window->Frame2},
        {window->lblStatCurrentTemp, window->Frame1},
        {window->lblCurrentTemp, window->Frame2},
        {window->Label1, window->Frame2},
        {window->Label3, window->Frame2},
        {window->Label12, window->Frame2},
        {window->lblSystParameters[1], window->Frame2},
        {window->lblSystParameters[9], window->Frame2},
        {window->chartHost, window->Frame3},
        {window->cmdMarkers, window->Frame3},
        {window->cmdResetChart, window->Frame3},
    };
    for (const auto &[control, container] : containedIn) {
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(container->isAncestorOf(control));
    }
    EXPECT_FALSE(window->Frame3->isAncestorOf(window->cmdExit));
    EXPECT_TRUE(window->isAncestorOf(window->cmdExit));
    EXPECT_FALSE(window->Frame2->isAncestorOf(window->chartHost));
}

TEST_F(MainWindowTest, AtStartTheReadoutIsEmptyAndTheCaptionAndResetButtonAreHidden)
{
    window->show();
    EXPECT_FALSE(window->lblStatCurrentTemp->isVisible());
    EXPECT_EQ(window->lblStatCurrentTemp->text(), QStringLiteral("CURRENT TEMP..."));
    EXPECT_FALSE(window->cmdResetChart->isVisible());
    EXPECT_EQ(window->cmdResetChart->text(), QStringLiteral("RESET CHART"));

    EXPECT_TRUE(window->lblCurrentTemp->isVisible());
    EXPECT_TRUE(window->lblCurrentTemp->text().isEmpty());
    EXPECT_EQ(window->lblSystParameters[0], nullptr);
    for (int index = 1; index <= 9; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(window->lblSystParameters[index], nullptr);
        EXPECT_TRUE(window->lblSystParameters[index]->isVisible());
        EXPECT_TRUE(window->lblSystParameters[index]->text().isEmpty());
    }
    for (QWidget *control :
         {static_cast<QWidget *>(window->Frame3), static_cast<QWidget *>(window->Frame2),
          static_cast<QWidget *>(window->Frame1), static_cast<QWidget *>(window->Label1), window->chartHost,
          static_cast<QWidget *>(window->cmdMarkers), static_cast<QWidget *>(window->cmdExit)}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->isVisible());
    }
}

TEST_F(MainWindowTest, ShowingTheCurrentTempCaptionDoesNotMoveTheReadout)
{
    window->show();
    const QRect before = window->lblCurrentTemp->geometry();
    window->lblStatCurrentTemp->show();
    window->Frame2->layout()->activate();
    EXPECT_EQ(window->lblCurrentTemp->geometry(), before);
}

TEST_F(MainWindowTest, HeadingKeepsItsNineBlanks)
{
    EXPECT_EQ(window->Label1->text(),
              QStringLiteral("DOWNLOADED") + QString(9, u' ') + QStringLiteral("IR - SYSTEM PARAMETERS..."));
}

TEST_F(MainWindowTest, ParameterRowsShowTheirNamesTopToBottomBesideTheirValues)
{
    const std::pair<QLabel * frmMain::*, const char *> captions[] = {
        {&frmMain::Label3, "UNITS"}, {&frmMain::Label5, "INT (SECS)"}, {&frmMain::Label6, "EM"},
        {&frmMain::Label7, "MAX"},   {&frmMain::Label9, "MIN"},        {&frmMain::Label11, "DIFF"},
        {&frmMain::Label16, "AVG"},  {&frmMain::Label14, "HAL"},       {&frmMain::Label12, "LAL"},
    };
    window->show();
    int previousTop = -1;
    for (int index = 1; index <= 9; ++index) {
        QLabel *caption = window->*captions[index - 1].first;
        QLabel *value = window->lblSystParameters[index];
        SCOPED_TRACE(captions[index - 1].second);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QLatin1String(captions[index - 1].second));
        EXPECT_EQ(ForeColor(caption), QColor(255, 255, 0));
        // Same row, the value to the right of its name, rows going down.
        const QRect captionRect = GlobalRect(caption);
        const QRect valueRect = GlobalRect(value);
        EXPECT_LE(std::abs(captionRect.center().y() - valueRect.center().y()), 2);
        EXPECT_GE(valueRect.left(), captionRect.right());
        EXPECT_GT(valueRect.top(), previousTop);
        previousTop = valueRect.bottom();
        EXPECT_EQ(value->accessibleName(), caption->text());
    }
}

TEST_F(MainWindowTest, ControlsHaveTheirDesignColoursAndFonts)
{
    struct Colours {
        QWidget *control;
        QColor back;
        std::optional<QColor> fore; // none: the design gives no text colour
    };
    const QColor black(0, 0, 0), yellow(255, 255, 0), red(255, 0, 0);
    const Colours table[] = {
        {window->Frame3, QColor(0, 0, 192), std::nullopt},
        {window->Frame2, QColor(128, 0, 128), yellow},
        {window->Frame1, black, std::nullopt},
        {window->lblCurrentTemp, black, red},
        {window->lblSystParameters[1], black, yellow},
        {window->lblSystParameters[5], black, yellow},
        {window->lblSystParameters[9], black, yellow},
        {window->cmdMarkers, QColor(128, 255, 128), black},
        {window->cmdResetChart, yellow, black},
        {window->cmdExit, red, black},
    };
    for (const Colours &row : table) {
        SCOPED_TRACE(row.control->objectName().toStdString());
        EXPECT_EQ(BackColor(row.control), row.back);
        if (row.fore) {
            EXPECT_EQ(ForeColor(row.control), *row.fore);
        }
    }
    EXPECT_EQ(ForeColor(window->lblStatCurrentTemp), yellow);
    EXPECT_EQ(ForeColor(window->Label1), yellow);

    const QFont readout = window->lblCurrentTemp->font();
    EXPECT_EQ(readout.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(readout.bold());
    EXPECT_EQ(readout.pointSize(), 14);
    EXPECT_EQ(window->lblStatCurrentTemp->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(window->lblStatCurrentTemp->font().bold());

    EXPECT_EQ(window->cmdMarkers->text(), QStringLiteral("CURSOR OFF"));
    EXPECT_EQ(window->cmdExit->text(), QStringLiteral("EXIT PROGRAM"));
}

TEST_F(MainWindowTest, WindowAndFramesPaintTheirBackground)
{
    window->show();
    // The whole window as drawn; a frame's top left corner lies in its
    // margin, where nothing inside it draws.
    const QImage whole = window->grab().toImage();
    ASSERT_FALSE(whole.isNull());
    const std::pair<QWidget *, QColor> frames[] = {
        {window->Frame3, QColor(0, 0, 192)},
        {window->Frame2, QColor(128, 0, 128)},
        {window->Frame1, QColor(0, 0, 0)},
    };
    for (const auto &[frame, colour] : frames) {
        SCOPED_TRACE(frame->objectName().toStdString());
        EXPECT_EQ(whole.pixelColor(frame->mapTo(window, QPoint(1, 1))), colour);
    }
    const QPoint besideFrame3 = window->Frame3->mapTo(window, QPoint(0, window->Frame3->height() / 2)) - QPoint(2, 0);
    EXPECT_EQ(whole.pixelColor(besideFrame3), QColor(0, 0, 128));
    const QPoint insideReadout = window->lblCurrentTemp->mapTo(window, QPoint(4, 4));
    EXPECT_EQ(whole.pixelColor(insideReadout), QColor(0, 0, 0));
}

TEST_F(MainWindowTest, ReadoutPanelIsOnTheLeftWithTheChartFillingTheRest)
{
    window->show();
    const QRect panel = GlobalRect(window->Frame2);
    const QRect chart = GlobalRect(window->chartHost);
    const QRect frame3 = GlobalRect(window->Frame3);
    EXPECT_EQ(window->Frame2->width(), qRound(2415 / TwipsPerPixelX()));
    EXPECT_LT(panel.right(), chart.left());
    EXPECT_GT(chart.width(), panel.width());
    EXPECT_GT(chart.height(), frame3.height() / 2);
    EXPECT_LE(frame3.right() - chart.right(), 12);

    // The chart buttons along the chart's bottom edge, left to right.
    window->cmdResetChart->show();
    window->Frame3->layout()->activate();
    const QRect markers = GlobalRect(window->cmdMarkers);
    const QRect reset = GlobalRect(window->cmdResetChart);
    EXPECT_GE(markers.top(), chart.bottom());
    EXPECT_LE(markers.top() - chart.bottom(), 12);
    EXPECT_GE(markers.left(), chart.left());
    EXPECT_EQ(reset.top(), markers.top());
    EXPECT_GT(reset.left(), markers.right());

    // EXIT PROGRAM above Frame3, at the right.
    const QRect exit = GlobalRect(window->cmdExit);
    EXPECT_LE(exit.bottom(), frame3.top());
    EXPECT_LE(std::abs(exit.right() - frame3.right()), 2);
}

TEST_F(MainWindowTest, TimersAreStoppedWithTheirIntervalsAndThePortIsClosed)
{
    ASSERT_NE(window->tmrBeep, nullptr);
    ASSERT_NE(window->tmrCheckTransmission, nullptr);
    EXPECT_EQ(window->tmrBeep->interval(), 250);
    EXPECT_FALSE(window->tmrBeep->isActive());
    EXPECT_FALSE(window->tmrBeep->isSingleShot());
    EXPECT_FALSE(window->tmrCheckTransmission->IsActive());
    EXPECT_EQ(window->tmrCheckTransmission->NextLookMs(), -1);
    ASSERT_NE(window->IR_Comm, nullptr);
    EXPECT_FALSE(window->IR_Comm->IsOpen());
    EXPECT_EQ(window->CommDiag1.Owner, window);
}

TEST_F(MainWindowTest, ChartWidgetFillsItsPlaceAndReplacesTheEarlierOne)
{
    window->show();
    auto *first = new QWidget;
    window->SetChartWidget(first);
    EXPECT_EQ(window->ChartWidget(), first);
    EXPECT_EQ(first->parentWidget(), window->chartHost);
    EXPECT_TRUE(first->isVisible());
    window->chartHost->layout()->activate();
    EXPECT_EQ(first->geometry(), window->chartHost->rect());

    QPointer<QWidget> watch = first;
    auto *second = new QWidget;
    window->SetChartWidget(second);
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(window->ChartWidget(), second);
    EXPECT_EQ(second->parentWidget(), window->chartHost);

    // A chart deleted elsewhere leaves no dangling pointer behind.
    delete second;
    EXPECT_EQ(window->ChartWidget(), nullptr);
    window->SetChartWidget(nullptr);
    EXPECT_EQ(window->ChartWidget(), nullptr);
}

TEST(MainWindowAccessor, GivesOneWindowUntilItIsUnloaded)
{
    UnloadMainWindow();
    EXPECT_FALSE(MainWindowLoaded());
    frmMain &first = MainWindow();
    EXPECT_TRUE(MainWindowLoaded());
    EXPECT_EQ(&MainWindow(), &first);
    EXPECT_EQ(first.parent(), nullptr);

    first.mnuDispLimits->setChecked(true);
    first.cmdResetChart->show();
    UnloadMainWindow();
    EXPECT_FALSE(MainWindowLoaded());

    // A fresh window starts from its design state again.
    frmMain &second = MainWindow();
    EXPECT_FALSE(second.mnuDispLimits->isChecked());
    EXPECT_TRUE(second.cmdResetChart->isHidden());
    UnloadMainWindow();
}
