// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM PARAMETERS laid out: the window fits the screen with every control
// within reach, the serial device list keeps its columns within its width,
// and the COMM PORT list stays put whatever device is named beside it.
#include "ui/frmProgramParameters.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "support/NamedControls.h"
#include "support/QtPrinting.h"
#include "ui/SerialDevicesPanel.h"
#include "ui/WindowPlacement.h"

#include "ProgramParametersFixture.h"

namespace {

// Each test shows the window once, changes what it has to cope with (the free screen area, the
// listed devices, the name beside COMM PORT) and measures the laid-out geometry. Settle has to run
// between a change and its measurement, because Qt applies layout changes through posted events.
// The cases of a table run one after another on the same window, so a case starts from the
// geometry the previous one left.
class ProgramParametersLayout : public ProgramParameters {
protected:
    void SetUp() override
    {
        // The base step comes first: it points the working folder at the test's own and loads the
        // options before the window is shown.
        ProgramParameters::SetUp();
        Open();
        Settle();
    }
    // Lets the layouts take a change, as the event loop would.
    static void Settle() { QApplication::processEvents(); }
};

struct ScreenCase {
    const char *what;
    // The screen's free area in logical pixels, a desktop panel left out.
    QRect available;
};

// Position and size leave out the panel at the top: 32 + 736 = 768. At scale 1.5, 1280x800 is
// about 853x533 logical pixels, and 22 + 511 = 533. The last case starts at x = 1920, so a window
// placed from 0,0 would fail it.
const ScreenCase ScreenCases[] = {
    {"1024x768 with a panel", QRect(0, 32, 1024, 736)},
    {"1280x800 with a panel", QRect(0, 32, 1280, 768)},
    {"1280x800 at scale 1.5 with a panel", QRect(0, 22, 853, 511)},
    {"a wide screen's second half", QRect(1920, 0, 1920, 1080)},
};

TEST_F(ProgramParametersLayout, TheWindowFitsTheScreenAndEveryControlCanBeScrolledIntoView)
{
    auto *scroll = ControlOf<QScrollArea>(&window, "scrParameters");
    for (const ScreenCase &screen : ScreenCases) {
        SCOPED_TRACE(screen.what);
        window.FitWithin(screen.available);
        Settle();
        // geometry() leaves out the title bar and borders, so their margins are added before
        // comparing with the screen.
        const QRect frame = window.geometry().marginsAdded(FrameMargins(&window));
        EXPECT_TRUE(screen.available.contains(frame))
            << ::testing::PrintToString(frame) << " on " << ::testing::PrintToString(screen.available);
        for (QWidget *control : scroll->widget()->findChildren<QWidget *>()) {
            // Unnamed widgets and those named "qt_" are Qt's own inner parts. isVisibleTo also
            // leaves out controls hidden on purpose.
            if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_")) ||
                !control->isVisibleTo(&window))
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            scroll->ensureWidgetVisible(control, 0, 0);
            Settle();
            // Some visible part is enough, so a control larger than the scroll area's viewport can
            // still pass.
            EXPECT_FALSE(control->visibleRegion().isEmpty()) << "cannot be brought into view";
        }
    }
}

struct DeviceListCase {
    const char *what;
    std::vector<SerialDevice> devices;
};

// With no device only the header is checked; in the last case a long row and a nearly blank one
// share the same columns.
const DeviceListCase DeviceListCases[] = {
    {"no device", {}},
    {"a plain port", {{"/dev/ttyS0", "", "", "", "", ""}}},
    {"a named adapter beside a plain port",
     {{"/dev/ttyUSB0", "IR Thermometer Serial Interface Cable", "Maker Instruments Incorporated", "0403:6001",
       "A1B2C3D4E5", "/dev/serial/by-id/usb-Maker_Instruments_IR_Thermometer_Interface_A1B2C3D4E5-if00-port0"},
      {"/dev/ttyS0", "", "", "", "", ""}}},
};

TEST_F(ProgramParametersLayout, TheDeviceListsColumnsFitItsWidthOrTellTheirWholeTextAsATooltip)
{
    auto *panel = ControlOf<SerialDevicesPanel>(&window, "fraSerialDevices");
    auto *list = ControlOf<QTreeWidget>(&window, "lstSerialDevices");
    QHeaderView *header = list->header();
    for (const DeviceListCase &listed : DeviceListCases) {
        SCOPED_TRACE(listed.what);
        panel->ShowDevices(listed.devices);
        Settle();
        // Read after Settle, since a vertical scroll bar that comes or goes changes the viewport's
        // width.
        const int room = list->viewport()->width();
        for (int column = 0; column < list->columnCount(); ++column) {
            SCOPED_TRACE(column);
            const int width = list->columnWidth(column);
            // Left edge plus width is the column's right edge: a column at 200 that is 100 wide
            // just fits a room of 300.
            EXPECT_LE(header->sectionViewportPosition(column) + width, room) << "runs past the list's edge";
            const QString caption = list->headerItem()->text(column);
            // The size hint is the width the whole caption needs. A tooltip is demanded only where
            // the column is narrower than that.
            if (header->sectionSizeHint(column) > width) {
                EXPECT_EQ(list->headerItem()->toolTip(column), caption) << caption.toStdString();
            }
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                QTreeWidgetItem *item = list->topLevelItem(row);
                const QModelIndex cell = list->model()->index(row, column);
                if (list->sizeHintForIndex(cell).width() > width) {
                    EXPECT_EQ(item->toolTip(column), item->text(column)) << item->text(column).toStdString();
                }
            }
        }
    }
}

TEST_F(ProgramParametersLayout, TheCommPortListStaysPutWhateverDeviceIsNamedBesideIt)
{
    auto *list = ControlOf<QComboBox>(&window, "comCommPort");
    auto *beside = ControlOf<QLabel>(&window, "lblDeviceCom1");
    // Mapped to the window, so a move of any container around the list shows up too.
    const auto placed = [&] { return QRect(list->mapTo(&window, QPoint(0, 0)), list->size()); };
    // Widened by the user, the window has room to share out.
    window.resize(window.width() * 3, window.height());
    Settle();
    const QRect withShortName = placed();
    const QString longName = folder.File("usb-Maker_Instruments_IR_Thermometer_Interface_A1B2C3D4E5-if00-port0");
    // The link's target need not exist; only its name matters here.
    ASSERT_TRUE(QFile::link(longName, folder.File("COM1")));
    window.ShowPortDevices();
    Settle();
    // Without the long name on show, an unmoved list would prove nothing.
    ASSERT_TRUE(beside->text().contains(longName));
    EXPECT_EQ(placed(), withShortName);
    EXPECT_EQ(beside->toolTip(), beside->text());
}

} // namespace
