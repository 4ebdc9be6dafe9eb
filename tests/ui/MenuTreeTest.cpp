// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu tree: captions, names, order, hidden items, check items, start states.
#include <algorithm>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "support/NamedControls.h"

namespace {

// Flattens the main window's menu tree into a list of actions and checks it against ExpectedTree,
// a table written by hand. Walk gathers the actions depth first, either all of them or just those
// a user can open, and the tests compare the result with the table's rows or with lookups by name.
// The table is also the source for the reachability and name tests, so a menu change needs a
// matching row at the matching place. The fixture builds a new window for each test, so check
// marks set in one do not reach the next.
struct MenuRow {
    QString parent; // name of the submenu holding the item; empty for the menu bar
    QString caption;
    QString name;
    // The item's own flag, not whether a user can get to it: mnuRealTimeGraphOn counts as visible
    // although its submenu mnuPlottingMode is hidden.
    bool visible;
    bool checkable;
    bool submenu;
    // Start states: no item is checked; every item that can be chosen is
    // enabled (a hidden item cannot be chosen, so it reports disabled).
    bool checked = false;
    bool enabled = true;

    // Compares all the members, so a field added later joins the comparison by itself; PrintTo has
    // to be extended by hand.
    bool operator==(const MenuRow &) const = default;
};

// GoogleTest finds this through the argument's namespace when a comparison fails, so it must stay
// beside MenuRow. The hidden save item prints as {mnuFile / "&SAVE FILE (TEXT FILE)" mnuSaveFile
// hidden disabled}.
void PrintTo(const MenuRow &row, std::ostream *os)
{
    *os << '{' << row.parent.toStdString() << " / \"" << row.caption.toStdString() << "\" " << row.name.toStdString()
        << (row.visible ? " visible" : " hidden") << (row.checkable ? " check" : "") << (row.submenu ? " submenu" : "")
        << (row.checked ? " checked" : "") << (row.enabled ? "" : " disabled") << '}';
}

// Readable words for the positional bools of a row, in the order visible, checkable, submenu. The
// compiler accepts them in any column, so a swapped pair shows up only as a failing row.
constexpr bool Shown = true, Hidden = false, Check = true, Plain = false, Sub = true, Item = false;
// Needed in the hidden rows only: enabled is the last member, so a row that changes it must spell
// out checked as well.
constexpr bool Unchecked = false, Unchoosable = false;

// The whole tree, depth first, in menu order.
const std::vector<MenuRow> ExpectedTree = {
    {"", "&FILE", "mnuFile", Shown, Plain, Sub},
    {"mnuFile", "&LOAD FILE (In NotePad)", "mnuLoadFile", Shown, Plain, Item},
    {"mnuFile", "&SAVE FILE (TEXT FILE)", "mnuSaveFile", Hidden, Plain, Item, Unchecked, Unchoosable},
    {"mnuFile", "&CREATE EXCEL FILE WITH ACQUIRED POINTS", "mnuCreateExcelFile", Shown, Plain, Item},
    {"", "&STOP", "mnuStop", Shown, Plain, Item},
    {"", "CO&MMAND", "mnuOperation", Shown, Plain, Sub},
    {"mnuOperation", "&TEXT STAMP", "mnuTextStamp", Hidden, Plain, Item, Unchecked, Unchoosable},
    {"mnuOperation", "&SEND DATA IN REALTIME", "mnuSenseTemperature", Shown, Check, Item},
    {"mnuOperation", "&DOWNLOAD STORED DATA", "mnuDownloadData", Shown, Check, Item},
    {"", "&VIEW", "mnuView", Shown, Plain, Sub},
    {"mnuView", "&TEMP BAR", "mnuViewTempBar", Shown, Check, Item},
    {"mnuView", "&LAST OBTAINED DATA POINTS", "mnuNewAcquiredDataPoints", Shown, Plain, Item},
    {"mnuView", "&DOWNLOADED DATA POINTS", "mnuAcquiredDataPoints", Hidden, Plain, Item, Unchecked, Unchoosable},
    {"mnuView", "&SYSTEM STATUS", "mnuViewSystemStatus", Hidden, Plain, Item, Unchecked, Unchoosable},
    {"", "&CHART", "mnuCharting", Shown, Plain, Sub},
    {"mnuCharting", "&REFRESH CHART", "mnuRefreshChart", Shown, Plain, Item},
    {"mnuCharting", "&SAVE PLOT TO FILE", "mnuSavePlotToFile", Shown, Plain, Item},
    {"mnuCharting", "&LOAD PLOT FILE", "mnuLoadPlotFile", Shown, Plain, Item},
    {"mnuCharting", "&AUTO SCALE Y AXIS", "mnuAutoScaleYAxis", Shown, Check, Item},
    {"mnuCharting", "&DISPLAY LIMIT MARKERS", "mnuDispLimits", Shown, Check, Item},
    {"mnuCharting", "S&HOW ALL POINTS", "mnuShowAllPts", Shown, Plain, Item},
    {"mnuCharting", "&PLOTTING MODE", "mnuPlottingMode", Hidden, Plain, Sub, Unchecked, Unchoosable},
    {"mnuPlottingMode", "&REAL TIME STRIP CHART", "mnuRealTimeGraphOn", Shown, Check, Item},
    {"mnuPlottingMode", "&AUTO COMPRESSED REAL TIME", "mnuAutoCompressed", Shown, Check, Item},
    {"mnuCharting", "PARA&METERS ", "mnuChartParameters", Shown, Plain, Item},
    {"mnuCharting", "&CLEAR CHART", "mnuClearChart", Shown, Plain, Item},
    {"mnuCharting", "&APPEARANCE SELECT", "mnuChartAppSelect", Shown, Plain, Sub},
    {"mnuChartAppSelect", "&STANDARD", "mnuStandardChart", Shown, Check, Item},
    {"mnuChartAppSelect", "&OSCILLISCOPE", "mnuScopeChart", Shown, Check, Item},
    {"mnuChartAppSelect", "&PLAIN", "mnuPlainChart", Shown, Check, Item},
    {"mnuCharting", "C&OPY CHART TO CLIPBOARD", "mnuCopyChart", Shown, Plain, Item},
    {"", "SE&TTINGS", "mnuSystemSetup", Shown, Plain, Item},
    {"", "&HELP", "mnuHelp", Shown, Plain, Sub},
    {"mnuHelp", "&ONLINE MANUAL", "mnuOnlineManual", Shown, Plain, Item},
    {"mnuHelp", "&ABOUT", "mnuAbout", Shown, Plain, Item},
    {"", "E&XIT", "mnuExit", Shown, Plain, Item},
    {"", "&DEMO CONTROLS", "mnuDemoControls", Hidden, Plain, Sub, Unchecked, Unchoosable},
    {"mnuDemoControls", "TEST FUNCTION", "mnuTestFunction", Shown, Plain, Item},
    {"mnuDemoControls", "SEARCH FOR IR", "mnuSearchForIR", Shown, Plain, Item},
    {"mnuDemoControls", "Control Tester", "mnuControlTester", Shown, Plain, Item},
    {"mnuDemoControls", "SPLASH", "mnuSplash", Shown, Plain, Item},
    {"mnuDemoControls", "CREATE SETTINGS FILE", "mnuCreateSettingsFile", Shown, Plain, Item},
    {"mnuDemoControls", "INITIALIZE CHART", "mnuIniChart", Shown, Plain, Item},
};

// Every item in menu order; with onlyReachable, only what a user can open.
void Walk(const QList<QAction *> &items, const QString &parent, bool onlyReachable, std::vector<QAction *> &out,
          std::vector<QString> *parents = nullptr)
{
    // An item is stored before its children, so a submenu's row in the table is followed directly
    // by the rows of its contents.
    for (QAction *item : items) {
        // Skipping before the descent drops the whole branch: nothing under a hidden submenu is
        // visited, whatever its own flag says.
        if (onlyReachable && !item->isVisible())
            continue;
        out.push_back(item);
        // Grows in step with out, so parents[i] belongs to out[i].
        if (parents)
            parents->push_back(parent);
        // A plain item has no menu, which ends the recursion. Children are filed under the item's
        // object name, the same key the table uses.
        if (QMenu *menu = item->menu())
            Walk(menu->actions(), item->objectName(), onlyReachable, out, parents);
    }
}

} // namespace

TEST_F(MainWindowTest, MenuTreeHasEveryItemInOrderWithItsCaptionNameAndStartState)
{
    std::vector<QAction *> items;
    std::vector<QString> parents;
    Walk(window->menuBar()->actions(), QString(), false, items, &parents);

    std::vector<MenuRow> actual;
    for (size_t i = 0; i < items.size(); ++i) {
        QAction *item = items[i];
        // The values follow the member order of MenuRow; the text keeps its ampersands, as the
        // captions in the table do.
        actual.push_back({parents[i], item->text(), item->objectName(), item->isVisible(), item->isCheckable(),
                          item->menu() != nullptr, item->isChecked(), item->isEnabled()});
    }
    // Stops the test on a mismatch, because the loop below uses one index for both lists and would
    // run past the end of the shorter table.
    ASSERT_EQ(actual.size(), ExpectedTree.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], ExpectedTree[i]) << "row " << i;
}

TEST_F(MainWindowTest, NoItemHasAShortcutOrIsASeparator)
{
    std::vector<QAction *> items;
    Walk(window->menuBar()->actions(), QString(), false, items);
    // Without this an empty walk would pass, since the loop would check nothing.
    ASSERT_FALSE(items.empty());
    for (QAction *item : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        // The ampersand letters in the captions are menu mnemonics and do not count as shortcuts
        // here.
        EXPECT_TRUE(item->shortcut().isEmpty());
        EXPECT_TRUE(item->shortcuts().isEmpty());
        EXPECT_FALSE(item->isSeparator());
    }
}

TEST_F(MainWindowTest, HiddenItemsAndEverythingUnderHiddenSubmenusCannotBeReached)
{
    std::vector<QAction *> reachable;
    Walk(window->menuBar()->actions(), QString(), true, reachable);
    QStringList names;
    for (QAction *item : reachable)
        names << item->objectName();

    // The shown rows of the tree whose submenus are all shown too.
    QStringList expected;
    // Starts with the empty name, the parent of the menu bar's own rows; a null and an empty
    // QString compare equal.
    QSet<QString> openable{QString()};
    // One pass is enough, because a submenu's row comes before its children's rows.
    // mnuPlottingMode is hidden and never enters the set, so its two shown children are left out.
    for (const MenuRow &row : ExpectedTree) {
        if (!row.visible || !openable.contains(row.parent))
            continue;
        expected << row.name;
        if (row.submenu)
            openable.insert(row.name);
    }
    EXPECT_EQ(names, expected);
    // Checks the computed list itself, so that a mistake shared by both sides cannot hide.
    EXPECT_FALSE(expected.contains(QStringLiteral("mnuRealTimeGraphOn")));
}

TEST_F(MainWindowTest, EveryDesignNameIsOneItemOfTheMenuTree)
{
    std::vector<QAction *> items;
    Walk(window->menuBar()->actions(), QString(), false, items);
    // Equal counts, together with the search for each name below, leave no item of the menu
    // without a row.
    EXPECT_EQ(ExpectedTree.size(), items.size());
    for (const MenuRow &row : ExpectedTree) {
        SCOPED_TRACE(row.name.toStdString());
        QAction *item = ItemOf(window, row.name);
        EXPECT_NE(std::find(items.begin(), items.end(), item), items.end());
        // A submenu's QMenu and its item carry the same name, and the item is the menu's own.
        if (!row.submenu)
            continue;
        QMenu *menu = ControlOf<QMenu>(window, row.name);
        EXPECT_EQ(menu->menuAction(), item);
        EXPECT_EQ(menu->title(), item->text());
    }
}

TEST_F(MainWindowTest, ChoosingACheckItemDoesNotSetItsMarkBehindItsCommand)
{
    // The plotting-mode items never get a command: their marks are state
    // that only the program sets.
    for (QAction *item : {ItemOf(window, "mnuRealTimeGraphOn"), ItemOf(window, "mnuAutoCompressed")}) {
        SCOPED_TRACE(item->objectName().toStdString());
        // A checkable QAction normally flips its mark when triggered, so an unchanged mark shows
        // that the flip is undone or prevented.
        item->trigger();
        EXPECT_FALSE(item->isChecked());
        // The second round starts from a set mark, to show that choosing the item does not clear
        // it either.
        item->setChecked(true);
        item->trigger();
        EXPECT_TRUE(item->isChecked());
    }
}
