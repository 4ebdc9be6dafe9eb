// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's load: with the shipped kind of Settings.dat everything is
// restored; with none, everything is empty and the port falls back to 1.
#include <algorithm>
#include <csignal>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

#include "app/ShutDown.h"
#include "app/StartUp.h"
#include "app/TerminateSignals.h"
#include "chart/ChartHost.h"
#include "chart/GraphingFunctions.h"
#include "platform/ChartComponent.h"
#include "support/FakeSystemInfo.h"
#include "platform/Globals.h"
#include "support/ScriptedMessageBoxes.h"
#include "platform/SerialPort.h"
#include "settings/ProgramOptions.h"
#include "settings/SettingsFileIO.h"
#include "support/NamedControls.h"
#include "support/SettingsScope.h"
#include "support/SpecialFiles.h"
#include "support/QtPrinting.h"
#include "support/TempFolder.h"
#include "support/WaitUntil.h"
#include "tempbar/TempBar.h"
#include "ui/frmGraphSettings.h"
#include "ui/frmMain.h"
#include "ui/frmTempBar.h"
#include "ui/frmTempBarSettings.h"

#include <QCheckBox>

namespace {

// Runs StartUp::LoadMainWindow inside the test process on a Settings.dat written to a temporary
// folder, then reads the outcome back from the windows, the chart and Globals. Several tests go on
// to ShutDownProgram and check the file it saves. The window, the settings entries, the port
// number and the time units are shared by the whole process, so the fixture resets them around
// each test, and the tests that loop over cases reset them again before each load.
class MainWindowLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.Path()));
        // Must come after setCurrent, because the project path is taken from the current folder
        // and would otherwise point outside the temporary one.
        Globals::ProjectPath = StartUp::CurrentFolder(); // as the start procedure takes it
        // An earlier test may have left port 2 or time unit 1 behind, and a load that failed to
        // set them would then go unnoticed.
        Globals::CommPortNumber = 1;
        GraphingFunctions::TimeUnitsIndex = 0;
        // The step that ends the program does nothing here, so ShutDownProgram returns and the
        // test can look at the saved file.
        ShutDown::SetProgramEnd([] {});
        MainWindow.Destroy();
    }
    void TearDown() override
    {
        ShutDown::SetSettingsLoaded(false);
        // The handlers belong to the whole process; they are taken away before the window is
        // destroyed and do not reach the next test.
        SettingsFileIO::SetApplyCollectHandlers(nullptr, nullptr);
        MainWindow.Destroy();
        // The fixture's members are destroyed only after TearDown, so the process has left the
        // temporary folder by the time its object goes.
        QDir::setCurrent(previousFolder);
        // Loaded again once the old folder is current, so that an option a test switched on does
        // not stay on for the next one.
        ProgramOptions::Load();
    }
    ChartComponent &Chart() { return GraphingFunctions::Chart(); }

    SettingsScope settings;
    TempFolder folder;
    QString previousFolder;
    // 8 GiB and 4 GiB, enough that the load shows no memory warning; the tests count the message
    // boxes exactly, and one more would fail them.
    FakeSystemInfo machine{1ULL << 33, 1ULL << 32};
    ScriptedMessageBoxes boxes;
};

TEST_F(MainWindowLoad, AFullSettingsFileRestoresTheProgram)
{
    // The numbers differ from the shipped ones, for example 500 against 120 for the Y maximum and
    // port 2 against 1, so a value that fell back cannot pass for a restored one.
    folder.Write("Settings.dat", "500\r\n-10\r\n60.4\r\n5\r\nfour\r\nfive\r\nDEG C\r\nSECONDS\r\n1\r\n1\r\n1\r\n"
                                 "150\r\n50\r\n90\r\n70\r\n1\r\n1\r\n1\r\n2\r\n2\r\n300\r\n1\r\n0\r\n");
    // The options file is read by the same load, which the check of ReconnectAutomatically below
    // relies on.
    folder.Write(ProgramOptions::FileName, "ReconnectAutomatically=1\n");
    StartUp::LoadMainWindow();
    frmMain &window = MainWindow();
    EXPECT_TRUE(ProgramOptions::ReconnectAutomatically());

    EXPECT_EQ(boxes.Count(), 0);
    // The canonical path is compared because the temporary folder may be reached through a
    // symbolic link.
    EXPECT_EQ(Globals::ProjectPath, QDir(folder.Path()).canonicalPath());
    // The chart starts at 0 on both axes, up to ChartXMax and ChartYMax.
    EXPECT_EQ(Chart().AxisMin(ChartAxis::X), 0);
    EXPECT_EQ(Chart().AxisMax(ChartAxis::X), 60.4);
    // The minimums in the file, -10 for Y and 5 for X, do not move the start of the axes.
    EXPECT_EQ(Chart().AxisMin(ChartAxis::Y), 0);
    EXPECT_EQ(Chart().AxisMax(ChartAxis::Y), 500);
    EXPECT_FALSE(GraphingFunctions::ChartHasPoints());
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::Y), "DEG C");
    // The file holds SECONDS as the X title, yet the title shown follows the time units entry,
    // where 1 stands for minutes.
    EXPECT_EQ(Chart().AxisTitle(ChartAxis::X), "MINUTES");
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 1);
    EXPECT_TRUE(ItemOf(&window, "mnuAutoCompressed")->isChecked());
    EXPECT_TRUE(ItemOf(&window, "mnuRealTimeGraphOn")->isChecked());
    EXPECT_TRUE(ItemOf(&window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_TRUE(ItemOf(&window, "mnuDispLimits")->isChecked());
    EXPECT_TRUE(ItemOf(&window, "mnuScopeChart")->isChecked());
    EXPECT_EQ(Chart().PlotAreaBackground(), QColor(0, 147, 0));
    EXPECT_FALSE(ControlOf<QCheckBox>(&TempBarSettingsWindow(), "chkAudibleAlarms")->isChecked());
    EXPECT_EQ(Globals::CommPortNumber, 2);
    EXPECT_EQ(ControlOf<SerialPort>(&window, "IR_Comm")->PortNumber(), 2);
    // Loading only selects the port number; the port stays closed.
    EXPECT_FALSE(ControlOf<SerialPort>(&window, "IR_Comm")->IsOpen());
    // The temperature bar was set up from its entries and put away again.
    const TempBar &bar = *ControlOf<TempBar>(&TempBarWindow(), "TempBar1");
    EXPECT_EQ(bar.GetMaxTemp(), 150);
    EXPECT_EQ(bar.GetMinTemp(), 50);
    EXPECT_EQ(bar.GetHighLimit(), 90);
    EXPECT_EQ(bar.GetLowLimit(), 70);
    EXPECT_FALSE(TempBarWindow().isVisible());
    EXPECT_FALSE(Globals::TempBarWindowOpen);
    EXPECT_FALSE(ItemOf(&window, "mnuViewTempBar")->isChecked());
    // The chart has no mouse or key actions of its own.
    EXPECT_TRUE(Chart().Actions().empty());
    // The chart parameters dialog was loaded and unloaded again.
    EXPECT_FALSE(GraphSettingsWindow.Loaded());
    EXPECT_FALSE(Globals::GraphSettingsWindowOpen);
}

TEST_F(MainWindowLoad, WithoutSettingsEverythingIsEmptyAndThePortFallsBackToOne)
{
    // With the option on in memory and its file removed, only the load itself can switch it off
    // again, so the check below proves that a missing file resets it.
    ProgramOptions::SetReconnectAutomatically(true);
    QFile::remove(folder.File(ProgramOptions::FileName));
    StartUp::LoadMainWindow();
    frmMain &window = MainWindow();
    EXPECT_FALSE(ProgramOptions::ReconnectAutomatically());
    // Nothing but the port fallback and the chart parameters dialog's load
    // (which writes the time units it shows) put anything into the entries.
    for (int i = 0; i < SettingsEntryCount; ++i) {
        const auto entry = static_cast<SettingsEntry>(i);
        if (entry != SettingsEntry::TimeUnits && entry != SettingsEntry::SerialPort) {
            EXPECT_EQ(Settings::Text(entry), QString()) << "entry " << i;
        }
    }
    EXPECT_EQ(Settings::Text(SettingsEntry::TimeUnits), "0");
    EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, 0);
    // Port 0 is refused with the port message; port 1 is taken instead.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, ProgramTitle);
    EXPECT_EQ(Globals::CommPortNumber, 1);
    EXPECT_EQ(ControlOf<SerialPort>(&window, "IR_Comm")->PortNumber(), 1);
    EXPECT_EQ(Settings::Text(SettingsEntry::SerialPort), "1");
    EXPECT_EQ(Chart().AxisMax(ChartAxis::X), 0);
    EXPECT_EQ(Chart().AxisMax(ChartAxis::Y), 0);
    EXPECT_FALSE(ItemOf(&window, "mnuAutoScaleYAxis")->isChecked());
    EXPECT_FALSE(ItemOf(&window, "mnuRealTimeGraphOn")->isChecked());
    EXPECT_FALSE(ItemOf(&window, "mnuAutoCompressed")->isChecked());
    // The temperature bar's empty range did not stop the load.
    frmTempBar &bar = TempBarWindow();
    EXPECT_FALSE(bar.isVisible());
    // The same menu handler opens the bar and, called again below, puts it away.
    window.mnuViewTempBar_Click();
    EXPECT_TRUE(bar.isVisible());
    ControlOf<TempBar>(&bar, "TempBar1")->SetTemp(25);
    ControlOf<TempBar>(&bar, "TempBar1")->ClearTemp();
    // Grabbing renders the window at once, so the painting code really runs with the empty range
    // and not just the calls that set the temperature.
    bar.grab();
    window.mnuViewTempBar_Click();

    // Leaving writes a complete file the next start can use.
    ShutDown::SetProgramEnd([] {});
    ShutDownProgram();
    const QStringList lines = QString::fromLatin1(folder.Read("Settings.dat")).split("\r\n");
    // 23 entries, each ended by CR LF, split into 24 pieces, the last of them empty.
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[19], "1");
    EXPECT_EQ(lines[20], "300");
    EXPECT_EQ(lines[0], "100"); // an empty Y range is saved 100 wide
    EXPECT_EQ(lines[1], "0");
}

TEST_F(MainWindowLoad, ASettingsFileThatCannotBeReadIsToldAndNeverReplaced)
{
    const QString path = folder.File("Settings.dat");
    struct Case {
        const char *what;
        // Puts the obstacle in place and returns whether it really holds; on false the case is
        // left out instead of failing.
        std::function<bool()> make;
    };
    std::vector<Case> cases{
        {"no read permission",
         [&] {
             folder.Write("Settings.dat", "500\r\n-10\r\n");
             // Qt's answer and the system's own are both asked, since access still succeeds for a
             // superuser even when all permission bits are cleared.
             return QFile::setPermissions(path, {}) && !QFileInfo(path).isReadable() &&
                    ::access(qPrintable(path), R_OK) != 0;
         }},
    };
    // The lambda keeps a reference to kind and runs only in the next loop, so the list
    // SpecialKinds returns has to outlive this one.
    for (const SpecialKind &kind : SpecialKinds())
        cases.push_back({kind.name, [&path, &kind] { return kind.make(path); }});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MainWindow.Destroy();
        ShutDown::SetProgramEnd([] {});
        boxes.Clear();
        // Emptied so that the shipped values found after the load cannot be left over from the
        // case before.
        ProgramSettings.fill(QString());
        QFile::remove(path);
        if (!c.make()) {
            // As the superuser the permission does not hold; the real program's test runs it as an ordinary user.
            std::cout << "(left out: " << c.what << " cannot be made here)\n";
            continue;
        }
        // Taken before the load and compared after the shutdown, so a change made by either of
        // them is caught.
        const Standing before = StandingAt(path);
        StartUp::LoadMainWindow();
        // One box with this title here and one box in total after the shutdown mean that neither
        // the load nor the end showed any other.
        ASSERT_EQ(boxes.CountWithTitle(SettingsFileIO::SettingsNotReadTitle), 1);
        EXPECT_TRUE(boxes.Last().text.contains(path)) << boxes.Last().text.toStdString();
        // The shipped settings hold for the run: the bar's range and the limits among them.
        const TempBar &bar = *ControlOf<TempBar>(&TempBarWindow(), "TempBar1");
        EXPECT_EQ(bar.GetMaxTemp(), 120);
        EXPECT_EQ(bar.GetMinTemp(), 40);
        EXPECT_EQ(bar.GetHighLimit(), 100);
        EXPECT_EQ(bar.GetLowLimit(), 60);
        EXPECT_EQ(Chart().AxisTitle(ChartAxis::Y), "TEMPERATURE");

        ShutDownProgram();
        // The save has to pass over a file that was never read: writing the shipped values there
        // would destroy the user's own settings.
        EXPECT_EQ(StandingAt(path), before);
        EXPECT_EQ(boxes.Count(), 1) << "the end tells nothing more";
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        // QFile::remove does not take a folder, so rmdir clears the path in that case and the next
        // one finds the name free.
        if (!QFile::remove(path))
            QDir().rmdir(path);
    }
}

// Puts each of the 8 forms into each of the 23 entries, 184 loads in all. In the ten numeric
// entries the form counts as damage, the shipped value replaces it and a box says so; in the other
// entries the same text brings no box and no copy of the file.
TEST_F(MainWindowLoad, ADamagedNumberIsToldAndTheShippedValueIsUsed)
{
    // The full file of the first test, with one entry damaged.
    const char *const full[SettingsEntryCount] = {"500", "-10", "60.4", "5",   "four", "five", "DEG C", "SECONDS",
                                                  "1",   "1",   "1",    "150", "50",   "90",   "70",    "1",
                                                  "1",   "1",   "2",    "2",   "300",  "1",    "0"};
    // The numeric entries as the box names them, with the shipped value used instead.
    struct Numeric {
        SettingsEntry entry;
        const char *meaning;
        const char *shipped;
    };
    // Each shipped value differs from the one in the full file, which is what lets the checks tell
    // a replaced entry from one that was read.
    const Numeric numeric[] = {
        {SettingsEntry::ChartYMax, "Y AXIS MAXIMUM", "120"},
        {SettingsEntry::ChartYMin, "Y AXIS MINIMUM", "0"},
        {SettingsEntry::ChartXMax, "X AXIS MAXIMUM", "120"},
        {SettingsEntry::ChartXMin, "X AXIS MINIMUM", "0"},
        {SettingsEntry::BarMax, "TEMPERATURE BAR MAXIMUM", "120"},
        {SettingsEntry::BarMin, "TEMPERATURE BAR MINIMUM", "40"},
        {SettingsEntry::HighAlarm, "HIGH ALARM LIMIT", "100"},
        {SettingsEntry::LowAlarm, "LOW ALARM LIMIT", "60"},
        {SettingsEntry::TimeUnits, "TIME UNITS", "0"},
        {SettingsEntry::SerialPort, "SERIAL PORT NUMBER", "1"},
    };
    // Each damaged form, and how the box shows it.
    const QByteArray nines(400, '9');
    struct Form {
        QByteArray text;
        QString shown;
    };
    // The first two overflow a double, and the blank before -Infinity has to reappear in the box,
    // which quotes the text as it stood in the file.
    const Form forms[] = {
        {"1e309", "1e309"},
        {"-1e309", "-1e309"},
        {nines, QString(24, u'9') + "..."},
        {"NaN", "NaN"},
        {"inf", "inf"},
        {" -Infinity", " -Infinity"},
        // Finite, but beyond what a chart axis can take.
        {"-1e100", "-1e100"},
        {"1e300", "1e300"},
    };

    for (int index = 0; index < SettingsEntryCount; ++index) {
        const auto damagedEntry = static_cast<SettingsEntry>(index);
        const auto *number = std::find_if(std::begin(numeric), std::end(numeric),
                                          [damagedEntry](const Numeric &n) { return n.entry == damagedEntry; });
        // Past the end means that the entry is not a number; number may be dereferenced only when
        // this is true.
        const bool isNumber = number != std::end(numeric);
        for (const Form &form : forms) {
            SCOPED_TRACE("entry " + std::to_string(index) + " holding " + form.text.left(12).toStdString());
            QByteArray file;
            for (int i = 0; i < SettingsEntryCount; ++i)
                file += (i == index ? form.text : QByteArray(full[i])) + "\r\n";
            folder.Write("Settings.dat", file);
            // A copy kept by an earlier pass would make the check that no copy exists fail for the
            // entries that are not numbers.
            QFile::remove(folder.File("Settings.dat.damaged"));
            ShutDown::SetSettingsLoaded(false);
            MainWindow.Destroy();
            ProgramSettings.fill(QString());
            Globals::CommPortNumber = 1;
            GraphingFunctions::TimeUnitsIndex = 0;
            boxes.Clear();

            StartUp::LoadMainWindow();
            frmMain &window = MainWindow();
            // The entry as the program then uses it: the file's value, or the shipped one.
            const auto value = [&](SettingsEntry entry, double inFile, double shipped) {
                return entry == damagedEntry ? shipped : inFile;
            };
            // Every step of the load ran, each with the entries it reads.
            EXPECT_TRUE(Chart().Actions().empty());
            EXPECT_FALSE(GraphSettingsWindow.Loaded());
            EXPECT_EQ(Chart().AxisMax(ChartAxis::Y), value(SettingsEntry::ChartYMax, 500, 120));
            EXPECT_EQ(Chart().AxisMax(ChartAxis::X), value(SettingsEntry::ChartXMax, 60.4, 120));
            EXPECT_EQ(ItemOf(&window, "mnuScopeChart")->isChecked(), damagedEntry != SettingsEntry::Appearance);
            // When the limit markers entry is itself the damaged one, either state of the menu
            // item is accepted.
            EXPECT_TRUE(ItemOf(&window, "mnuDispLimits")->isChecked() || damagedEntry == SettingsEntry::LimitMarkers);
            EXPECT_EQ(GraphingFunctions::TimeUnitsIndex, value(SettingsEntry::TimeUnits, 1, 0));
            const TempBar &bar = *ControlOf<TempBar>(&TempBarWindow(), "TempBar1");
            EXPECT_EQ(bar.GetMaxTemp(), value(SettingsEntry::BarMax, 150, 120));
            EXPECT_EQ(bar.GetMinTemp(), value(SettingsEntry::BarMin, 50, 40));
            EXPECT_EQ(bar.GetHighLimit(), value(SettingsEntry::HighAlarm, 90, 100));
            EXPECT_EQ(bar.GetLowLimit(), value(SettingsEntry::LowAlarm, 70, 60));
            EXPECT_EQ(Globals::CommPortNumber, value(SettingsEntry::SerialPort, 2, 1));
            EXPECT_EQ(ControlOf<SerialPort>(&window, "IR_Comm")->PortNumber(), Globals::CommPortNumber);

            // Only a damaged number is told, once, by its line, meaning, text and replacement.
            if (isNumber) {
                ASSERT_EQ(boxes.Count(), 1);
                EXPECT_EQ(boxes.Last().title, "WARNING - SETTINGS.DAT DAMAGED");
                EXPECT_EQ(boxes.Last().text.split("\r\n").first(),
                          QString("SETTINGS.DAT LINE %1 (%2) HELD \"%3\" - %4 IS USED INSTEAD.")
                              .arg(index + 1)
                              .arg(QLatin1String(number->meaning), form.shown, QLatin1String(number->shipped)));
            } else {
                EXPECT_EQ(boxes.Count(), 0);
            }

            // Leaving keeps the user's file beside the one the save writes.
            ShutDown::SetProgramEnd([] {});
            ShutDownProgram();
            const QStringList saved = QString::fromLatin1(folder.Read("Settings.dat")).split("\r\n");
            ASSERT_EQ(saved.size(), 24);
            if (isNumber) {
                // The copy has to match the damaged file byte for byte, as the save has just put
                // the shipped value into Settings.dat itself.
                EXPECT_EQ(folder.Read("Settings.dat.damaged"), file);
                // For the two axis minimums this and the box are the only evidence of the
                // replacement, because the chart starts at 0 whatever they hold.
                EXPECT_EQ(saved[index], QLatin1String(number->shipped));
            } else {
                EXPECT_FALSE(QFile::exists(folder.File("Settings.dat.damaged")));
            }
        }
    }
}

TEST_F(MainWindowLoad, EndedWhileThePortFallbackBoxIsOpenItSavesThePortItFellBackTo)
{
    // No Settings.dat: port 0 is refused and the box says port 1 will be used.
    int ends = 0;
    // Counts the endings, so the check for exactly 1 also catches a second shutdown after the load
    // returns.
    ShutDown::SetProgramEnd([&ends] { ++ends; });
    // Runs while the box is still up, so the signal arrives in the middle of LoadMainWindow.
    boxes.WhileShown([&ends](const ShownMessageBox &) {
        // Has to precede the raise: without a handler, SIGTERM would end the test process itself.
        StartUp::InstallTerminateEvent();
        ASSERT_EQ(::raise(SIGTERM), 0);
        // The raise returns before the program has necessarily ended, so the box is held open
        // until the shutdown has run through.
        EXPECT_TRUE(WaitUntil([&ends] { return ends > 0; }, 20000));
    });
    StartUp::LoadMainWindow();
    // The callback refers to the local counter and must not stay behind once this test is over.
    boxes.WhileShown(nullptr);
    TerminateSignals::Uninstall();
    ASSERT_EQ(boxes.Count(), 1);
    ASSERT_EQ(ends, 1);
    const QStringList lines = QString::fromLatin1(folder.Read("Settings.dat")).split("\r\n");
    ASSERT_EQ(lines.size(), 24);
    // The save ran before the box was closed, so the fallback to port 1 must already be in the
    // settings when the box appears.
    EXPECT_EQ(lines[19], "1");
    EXPECT_EQ(Globals::CommPortNumber, 1);
}

TEST_F(MainWindowLoad, TheMemoryWarningComesDuringTheLoadAndTheLoadGoesOn)
{
    // Far less memory than the fixture's 8 GiB, which sets off the warning.
    machine.SetMemory(14848000, 1000000);
    // A complete file with port 1, so neither the port message nor a damaged entry adds a box and
    // the single one counted is the memory warning.
    folder.Write("Settings.dat",
                 "120\r\n40\r\n120\r\n0\r\n\r\n\r\nT\r\nSECONDS\r\n0\r\n0\r\n1\r\n120\r\n40\r\n100\r\n60\r\n1\r\n"
                 "0\r\n0\r\n0\r\n1\r\n300\r\n1\r\n1\r\n");
    StartUp::LoadMainWindow();
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().title, "WARNING - SYSTEM'S RAM BELOW REQUIREMENTS");
    // The port and the chart are set up although a box came in between, so the warning only
    // informs and does not cut the load short.
    EXPECT_EQ(ControlOf<SerialPort>(&MainWindow(), "IR_Comm")->PortNumber(), 1);
    EXPECT_TRUE(Chart().Actions().empty());
}

} // namespace
