// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls at start: containment, captions, colours, fonts, visibility, timers.
#include <optional>

#include <QApplication>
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
#include "acquisition/LiveReadout.h"
#include "chart/ChartHost.h"
#include "link/WatchdogTimer.h"
#include "platform/Desktop.h"
#include "platform/SerialPort.h"
#include "support/NamedControls.h"
#include "ui/MainReceiveLink.h"
#include "ui/ControlColors.h"

namespace {

// Checks the main window as it is built, before any data arrives: nesting, captions, colours,
// layout, stopped timers and the place kept for the chart. Positions are compared in global
// coordinates because the widgets have different parents. Tests of visibility, placement or
// painting show the window first, and those that unhide a control activate the layout by hand
// before they measure. The last test leaves the fixture aside and creates and destroys the window
// through its accessor.
QRect GlobalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Counts the layout requests a widget receives.
class LayoutRequests : public QObject {
public:
    // Keeps a reference to the caller's counter, which has to outlive this object.
    explicit LayoutRequests(int &count) : count_(count) {}
    // Sees each event before the watched widget does and only counts.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++count_;
        // False passes the event on, so the widget still lays itself out as it would unwatched.
        return false;
    }

private:
    int &count_;
};

} // namespace

TEST_F(MainWindowTest, WindowHasItsCaptionNavyBackgroundAndIcon)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("KORVANEX"));
    // The navy is read from the central widget, as the menu bar lies outside it and is compared
    // separately.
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
    // One pixel is allowed for whole-number halving. A window 801 wide on a screen of 1920 leaves
    // 1119 to split: starting at 560 its centre is 960, while the screen's is 959.
    EXPECT_LE(std::abs(offset.x()), 1);
    EXPECT_LE(std::abs(offset.y()), 1);
    EXPECT_TRUE(available.contains(window->geometry()));
}

TEST_F(MainWindowTest, ControlsAreNestedAsDesigned)
{
    // Pairs of a control and a frame that must hold it at some depth. The check accepts widgets in
    // between, so an extra container does not break it. Rows 1 and 9 stand for the ends of the
    // parameter list.
    const std::pair<QWidget *, QWidget *> containedIn[] = {
        {ControlOf<QFrame>(window, "Frame2"), ControlOf<QFrame>(window, "Frame3")},
        {ControlOf<QFrame>(window, "Frame1"), ControlOf<QFrame>(window, "Frame2")},
        {ControlOf<QLabel>(window, "lblStatCurrentTemp"), ControlOf<QFrame>(window, "Frame1")},
        {ControlOf<QLabel>(window, "lblCurrentTemp"), ControlOf<QFrame>(window, "Frame2")},
        {ControlOf<QLabel>(window, "Label1"), ControlOf<QFrame>(window, "Frame2")},
        {ControlOf<QLabel>(window, "Label3"), ControlOf<QFrame>(window, "Frame2")},
        {ControlOf<QLabel>(window, "Label12"), ControlOf<QFrame>(window, "Frame2")},
        {ElementOf<QLabel>(window, "lblSystParameters", 1), ControlOf<QFrame>(window, "Frame2")},
        {ElementOf<QLabel>(window, "lblSystParameters", 9), ControlOf<QFrame>(window, "Frame2")},
        {ControlOf(window, "chartHost"), ControlOf<QFrame>(window, "Frame3")},
        {ControlOf<QPushButton>(window, "cmdMarkers"), ControlOf<QFrame>(window, "Frame3")},
        {ControlOf<QPushButton>(window, "cmdResetChart"), ControlOf<QFrame>(window, "Frame3")},
    };
    for (const auto &[control, container] : containedIn) {
        // Stops here on a control that was not found, before its name is read.
        ASSERT_NE(control, nullptr);
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(container->isAncestorOf(control));
    }
    // The reverse cases: the exit button belongs to the window but not to Frame3, and the chart
    // shares Frame3 with the readout panel without lying inside the panel.
    EXPECT_FALSE(ControlOf<QFrame>(window, "Frame3")->isAncestorOf(ControlOf<QPushButton>(window, "cmdExit")));
    EXPECT_TRUE(window->isAncestorOf(ControlOf<QPushButton>(window, "cmdExit")));
    EXPECT_FALSE(ControlOf<QFrame>(window, "Frame2")->isAncestorOf(ControlOf(window, "chartHost")));
}

TEST_F(MainWindowTest, AtStartTheReadoutIsEmptyAndTheCaptionAndResetButtonAreHidden)
{
    // A child counts as visible only when its window is shown. Without this the checks for hidden
    // controls would pass whatever their state.
    window->show();
    EXPECT_FALSE(ControlOf<QLabel>(window, "lblStatCurrentTemp")->isVisible());
    EXPECT_EQ(ControlOf<QLabel>(window, "lblStatCurrentTemp")->text(), QStringLiteral("CURRENT TEMP..."));
    EXPECT_FALSE(ControlOf<QPushButton>(window, "cmdResetChart")->isVisible());
    EXPECT_EQ(ControlOf<QPushButton>(window, "cmdResetChart")->text(), QStringLiteral("RESET CHART"));

    EXPECT_TRUE(ControlOf<QLabel>(window, "lblCurrentTemp")->isVisible());
    EXPECT_TRUE(ControlOf<QLabel>(window, "lblCurrentTemp")->text().isEmpty());
    // The parameter labels are numbered from 1, so an element 0 must not exist.
    EXPECT_TRUE(Named::AllOf(window, QStringLiteral("lblSystParameters_0")).isEmpty());
    for (int index = 1; index <= 9; ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(ElementOf<QLabel>(window, "lblSystParameters", index), nullptr);
        EXPECT_TRUE(ElementOf<QLabel>(window, "lblSystParameters", index)->isVisible());
        EXPECT_TRUE(ElementOf<QLabel>(window, "lblSystParameters", index)->text().isEmpty());
    }
    // The casts give the list one element type, since the lookups return pointers to different
    // widget classes.
    for (QWidget *control :
         {static_cast<QWidget *>(ControlOf<QFrame>(window, "Frame3")),
          static_cast<QWidget *>(ControlOf<QFrame>(window, "Frame2")),
          static_cast<QWidget *>(ControlOf<QFrame>(window, "Frame1")),
          static_cast<QWidget *>(ControlOf<QLabel>(window, "Label1")), ControlOf(window, "chartHost"),
          static_cast<QWidget *>(ControlOf<QPushButton>(window, "cmdMarkers")),
          static_cast<QWidget *>(ControlOf<QPushButton>(window, "cmdExit"))}) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(control->isVisible());
    }
}

TEST_F(MainWindowTest, ShowingTheCurrentTempCaptionDoesNotMoveTheReadout)
{
    window->show();
    const QRect before = ControlOf<QLabel>(window, "lblCurrentTemp")->geometry();
    ControlOf<QLabel>(window, "lblStatCurrentTemp")->show();
    // Showing a label only posts a layout request. Activating the layout carries it out now;
    // otherwise the geometry compared below would be the old one whatever the change does.
    ControlOf<QFrame>(window, "Frame2")->layout()->activate();
    EXPECT_EQ(ControlOf<QLabel>(window, "lblCurrentTemp")->geometry(), before);
}

TEST_F(MainWindowTest, ANewReadingIsShownWithoutLayingThePanelOut)
{
    window->show();
    QFrame *panel = ControlOf<QFrame>(window, "Frame2");
    QLabel *readout = ControlOf<QLabel>(window, "lblCurrentTemp");
    ReceiveWindow &receiving = *window;
    receiving.ShowReadout(50, AlarmLimits{0, 100}); // the first shows CURRENT TEMP above it
    // Works off the layout that the first reading causes, so that the counter, installed
    // afterwards, starts from a settled panel.
    QApplication::processEvents();
    panel->layout()->activate();
    const QRect before = readout->geometry();
    int layouts = 0;
    LayoutRequests counter(layouts);
    panel->installEventFilter(&counter);
    // From two characters to six, and back to two below: a label sized by its text would ask for a
    // new layout here.
    receiving.ShowReadout(-32768, AlarmLimits{0, 100});
    // Layout requests are posted events. They reach the filter only when events are processed, so
    // without this the count would stay 0 regardless.
    QApplication::processEvents();
    receiving.ShowReadout(25, AlarmLimits{0, 100});
    QApplication::processEvents();
    EXPECT_EQ(layouts, 0);
    EXPECT_EQ(readout->text(), QStringLiteral("25"));
    EXPECT_EQ(readout->geometry(), before);
    // The contents rectangle leaves out the frame's border but not the layout's margins; the 12
    // pixels are the left and right margins together.
    EXPECT_EQ(readout->width(), panel->contentsRect().width() - 12) << "as wide as the panel inside its margins";
}

TEST_F(MainWindowTest, HeadingKeepsItsNineBlanks)
{
    // The blanks are built by count, so a change in their number shows up here and is not lost in
    // a long literal.
    EXPECT_EQ(ControlOf<QLabel>(window, "Label1")->text(),
              QStringLiteral("DOWNLOADED") + QString(9, u' ') + QStringLiteral("IR - SYSTEM PARAMETERS..."));
}

TEST_F(MainWindowTest, ParameterRowsShowTheirNamesTopToBottomBesideTheirValues)
{
    // In the order of the value labels, which the numbers in the caption names do not follow:
    // index 7 takes entry 6, Label16 with AVG, and index 8 takes Label14 with HAL.
    const std::pair<const char *, const char *> captions[] = {
        {"Label3", "UNITS"}, {"Label5", "INT (SECS)"}, {"Label6", "EM"},   {"Label7", "MAX"},  {"Label9", "MIN"},
        {"Label11", "DIFF"}, {"Label16", "AVG"},       {"Label14", "HAL"}, {"Label12", "LAL"},
    };
    window->show();
    int previousTop = -1;
    for (int index = 1; index <= 9; ++index) {
        QLabel *caption = ControlOf<QLabel>(window, QLatin1String(captions[index - 1].first));
        QLabel *value = ElementOf<QLabel>(window, "lblSystParameters", index);
        SCOPED_TRACE(captions[index - 1].second);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QLatin1String(captions[index - 1].second));
        EXPECT_EQ(ForeColor(caption), QColor(255, 255, 0));
        // Same row, the value to the right of its name, rows going down.
        const QRect captionRect = GlobalRect(caption);
        const QRect valueRect = GlobalRect(value);
        // Centres are compared because caption and value may differ in height; two pixels allow
        // for rounding.
        EXPECT_LE(std::abs(captionRect.center().y() - valueRect.center().y()), 2);
        EXPECT_GE(valueRect.left(), captionRect.right());
        EXPECT_GT(valueRect.top(), previousTop);
        // Holds the bottom edge of this row, so rows may not overlap: after one that ends at 119
        // the next has to start at 120 or lower on the screen.
        previousTop = valueRect.bottom();
        // Read out by the value it shows; the caption is its description.
        EXPECT_EQ(value->accessibleName(), QString());
        EXPECT_EQ(value->accessibleDescription(), caption->text());
    }
}

TEST_F(MainWindowTest, ControlsHaveTheirDesignColoursAndFonts)
{
    // One row of the table; the background is compared for each, the text colour only where one is
    // given.
    struct Colours {
        QWidget *control;
        QColor back;
        std::optional<QColor> fore; // none: the design gives no text colour
    };
    const QColor black(0, 0, 0), yellow(255, 255, 0), red(255, 0, 0);
    const Colours table[] = {
        {ControlOf<QFrame>(window, "Frame3"), QColor(0, 0, 192), std::nullopt},
        {ControlOf<QFrame>(window, "Frame2"), QColor(128, 0, 128), yellow},
        {ControlOf<QFrame>(window, "Frame1"), black, std::nullopt},
        {ControlOf<QLabel>(window, "lblCurrentTemp"), black, red},
        {ElementOf<QLabel>(window, "lblSystParameters", 1), black, yellow},
        {ElementOf<QLabel>(window, "lblSystParameters", 5), black, yellow},
        {ElementOf<QLabel>(window, "lblSystParameters", 9), black, yellow},
        {ControlOf<QPushButton>(window, "cmdMarkers"), QColor(128, 255, 128), black},
        {ControlOf<QPushButton>(window, "cmdResetChart"), yellow, black},
        {ControlOf<QPushButton>(window, "cmdExit"), red, black},
    };
    for (const Colours &row : table) {
        SCOPED_TRACE(row.control->objectName().toStdString());
        EXPECT_EQ(BackColor(row.control), row.back);
        // An empty entry is skipped, as dereferencing it would be undefined.
        if (row.fore) {
            EXPECT_EQ(ForeColor(row.control), *row.fore);
        }
    }
    // Outside the table because only the text colour of these two is checked, not their
    // background.
    EXPECT_EQ(ForeColor(ControlOf<QLabel>(window, "lblStatCurrentTemp")), yellow);
    EXPECT_EQ(ForeColor(ControlOf<QLabel>(window, "Label1")), yellow);

    const QFont readout = ControlOf<QLabel>(window, "lblCurrentTemp")->font();
    // Qt returns the family that was asked for, not the one the system found, so this holds on a
    // machine without Arial too.
    EXPECT_EQ(readout.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(readout.bold());
    // Qt gives -1 here for a font sized in pixels, so the size has to be set in points.
    EXPECT_EQ(readout.pointSize(), 14);
    EXPECT_EQ(ControlOf<QLabel>(window, "lblStatCurrentTemp")->font().family(), QStringLiteral("Arial"));
    EXPECT_TRUE(ControlOf<QLabel>(window, "lblStatCurrentTemp")->font().bold());

    EXPECT_EQ(ControlOf<QPushButton>(window, "cmdMarkers")->text(), QStringLiteral("CURSOR OFF"));
    EXPECT_EQ(ControlOf<QPushButton>(window, "cmdExit")->text(), QStringLiteral("EXIT PROGRAM"));
}

TEST_F(MainWindowTest, WindowAndFramesPaintTheirBackground)
{
    window->show();
    // The whole window as drawn; a frame's top left corner lies in its
    // margin, where nothing inside it draws.
    const QImage whole = window->grab().toImage();
    // Pixels can't be read from a null image, so the test ends here if the grab gave nothing.
    ASSERT_FALSE(whole.isNull());
    const std::pair<QWidget *, QColor> frames[] = {
        {ControlOf<QFrame>(window, "Frame3"), QColor(0, 0, 192)},
        {ControlOf<QFrame>(window, "Frame2"), QColor(128, 0, 128)},
        {ControlOf<QFrame>(window, "Frame1"), QColor(0, 0, 0)},
    };
    for (const auto &[frame, colour] : frames) {
        SCOPED_TRACE(frame->objectName().toStdString());
        // Maps one pixel inside the frame's corner to window coordinates and uses them as image
        // coordinates, which match at a device pixel ratio of 1.
        EXPECT_EQ(whole.pixelColor(frame->mapTo(window, QPoint(1, 1))), colour);
    }
    // Two pixels left of Frame3 at half its height, where the window's own background shows. With
    // the frame at x 10 and 400 high, that is x 8, 200 below its top. The window's left margin
    // must stay at least two pixels wide for this.
    const QPoint besideFrame3 = ControlOf<QFrame>(window, "Frame3")
                                    ->mapTo(window, QPoint(0, ControlOf<QFrame>(window, "Frame3")->height() / 2)) -
                                QPoint(2, 0);
    EXPECT_EQ(whole.pixelColor(besideFrame3), QColor(0, 0, 128));
    // Just inside the readout, which has no text at start, so nothing but its background can be
    // there.
    const QPoint insideReadout = ControlOf<QLabel>(window, "lblCurrentTemp")->mapTo(window, QPoint(4, 4));
    EXPECT_EQ(whole.pixelColor(insideReadout), QColor(0, 0, 0));
}

TEST_F(MainWindowTest, ReadoutPanelIsOnTheLeftWithTheChartFillingTheRest)
{
    window->show();
    const QRect panel = GlobalRect(ControlOf<QFrame>(window, "Frame2"));
    const QRect chart = GlobalRect(ControlOf(window, "chartHost"));
    const QRect frame3 = GlobalRect(ControlOf<QFrame>(window, "Frame3"));
    // The design width is in twips and is converted with the screen's own factor: at 15 twips to
    // the pixel, 2415 gives 161.
    EXPECT_EQ(ControlOf<QFrame>(window, "Frame2")->width(), qRound(2415 / TwipsPerPixelX()));
    EXPECT_LT(panel.right(), chart.left());
    EXPECT_GT(chart.width(), panel.width());
    EXPECT_GT(chart.height(), frame3.height() / 2);
    EXPECT_LE(frame3.right() - chart.right(), 12);

    // The chart buttons along the chart's bottom edge, left to right.
    ControlOf<QPushButton>(window, "cmdResetChart")->show();
    // The reset button starts hidden and gets its place only in a layout run after it is shown, so
    // its rectangle means nothing before this.
    ControlOf<QFrame>(window, "Frame3")->layout()->activate();
    const QRect markers = GlobalRect(ControlOf<QPushButton>(window, "cmdMarkers"));
    const QRect reset = GlobalRect(ControlOf<QPushButton>(window, "cmdResetChart"));
    // The bottom of a QRect is its last row, not the one after it: a button directly below a chart
    // that ends at 499 starts at 500.
    EXPECT_GE(markers.top(), chart.bottom());
    EXPECT_LE(markers.top() - chart.bottom(), 12);
    EXPECT_GE(markers.left(), chart.left());
    EXPECT_EQ(reset.top(), markers.top());
    EXPECT_GT(reset.left(), markers.right());

    // EXIT PROGRAM above Frame3, at the right.
    const QRect exit = GlobalRect(ControlOf<QPushButton>(window, "cmdExit"));
    EXPECT_LE(exit.bottom(), frame3.top());
    EXPECT_LE(std::abs(exit.right() - frame3.right()), 2);
}

TEST_F(MainWindowTest, TimersAreStoppedWithTheirIntervalsAndThePortIsClosed)
{
    ASSERT_NE(ControlOf<QTimer>(window, "tmrBeep"), nullptr);
    EXPECT_EQ(ControlOf<QTimer>(window, "tmrBeep")->interval(), 250);
    EXPECT_FALSE(ControlOf<QTimer>(window, "tmrBeep")->isActive());
    // Once started it repeats until it is stopped.
    EXPECT_FALSE(ControlOf<QTimer>(window, "tmrBeep")->isSingleShot());
    ASSERT_NE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission"), nullptr);
    EXPECT_FALSE(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->IsActive());
    // A stopped watchdog answers -1, as it has no next look to wait for.
    EXPECT_EQ(ControlOf<WatchdogTimer>(window, "tmrCheckTransmission")->NextLookMs(), -1);
    ASSERT_NE(ControlOf<SerialPort>(window, "IR_Comm"), nullptr);
    EXPECT_FALSE(ControlOf<SerialPort>(window, "IR_Comm")->IsOpen());
    // The chart code's file dialog is reached through a global host, and its owner has to be the
    // window under test, not one destroyed earlier.
    EXPECT_EQ(GraphingFunctions::Host().FileDialog().Owner, window);
}

TEST_F(MainWindowTest, ChartWidgetFillsItsPlaceAndReplacesTheEarlierOne)
{
    window->show();
    auto *first = new QWidget;
    // Hands the widget over: the window puts it into the chart host and deletes it when another
    // takes its place.
    window->SetChartWidget(first);
    EXPECT_EQ(window->ChartWidget(), first);
    EXPECT_EQ(first->parentWidget(), ControlOf(window, "chartHost"));
    EXPECT_TRUE(first->isVisible());
    // Sizes the new widget now; it then has to cover the host completely, which leaves no room for
    // layout margins.
    ControlOf(window, "chartHost")->layout()->activate();
    EXPECT_EQ(first->geometry(), ControlOf(window, "chartHost")->rect());

    // Turns null when the widget is destroyed, which shows the deletion without touching the freed
    // pointer.
    QPointer<QWidget> watch = first;
    auto *second = new QWidget;
    window->SetChartWidget(second);
    // Checked without running the event loop, so the earlier chart has to be deleted within the
    // call, not later.
    EXPECT_TRUE(watch.isNull());
    EXPECT_EQ(window->ChartWidget(), second);
    EXPECT_EQ(second->parentWidget(), ControlOf(window, "chartHost"));

    // A chart deleted elsewhere leaves no dangling pointer behind.
    delete second;
    EXPECT_EQ(window->ChartWidget(), nullptr);
    // Null is accepted when no chart is set, and the window still reports none.
    window->SetChartWidget(nullptr);
    EXPECT_EQ(window->ChartWidget(), nullptr);
}

TEST(MainWindowAccessor, GivesOneWindowUntilItIsUnloaded)
{
    // Clears a window left by an earlier test, so the accessor is checked from the state without
    // one.
    MainWindow.Destroy();
    EXPECT_FALSE(MainWindow.Exists());
    // The first call creates the window and later calls return the same one. The reference is good
    // only until Destroy.
    frmMain &first = MainWindow();
    EXPECT_TRUE(MainWindow.Exists());
    EXPECT_EQ(&MainWindow(), &first);
    // Without a parent, no other widget deletes the window; it lives until the accessor lets it
    // go.
    EXPECT_EQ(first.parent(), nullptr);

    // Changes two things that start the other way, an unchecked menu item and a hidden button, so
    // that a window reused by mistake would be noticed.
    ItemOf(&first, "mnuDispLimits")->setChecked(true);
    ControlOf<QPushButton>(&first, "cmdResetChart")->show();
    MainWindow.Destroy();
    EXPECT_FALSE(MainWindow.Exists());

    // A fresh window starts from its design state again.
    frmMain &second = MainWindow();
    EXPECT_FALSE(ItemOf(&second, "mnuDispLimits")->isChecked());
    // Asks whether the button itself is hidden. This window is never shown, so a test for
    // visibility would be false for each control and prove nothing.
    EXPECT_TRUE(ControlOf<QPushButton>(&second, "cmdResetChart")->isHidden());
    // Leaves no window behind for the tests that follow.
    MainWindow.Destroy();
}
