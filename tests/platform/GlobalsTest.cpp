// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the working folder.
#include "platform/Globals.h"

#include <gtest/gtest.h>

#include "support/QtPrinting.h"

namespace {

// Points the shared working folder at test values, joins names to it and puts the saved value back
// for later tests. Backslashes come out as slashes, and an empty folder yields the bare name.
TEST(ProjectFile, JoinsTheWorkingFolderAndTheName)
{
    const QString saved = Globals::ProjectPath;
    Globals::ProjectPath = "/home/user/ir data";
    EXPECT_EQ(ProjectFile("Settings.dat"), "/home/user/ir data/Settings.dat");
    EXPECT_EQ(ProjectFile("Web Manual\\Index.html"), "/home/user/ir data/Web Manual/Index.html");
    Globals::ProjectPath.clear();
    EXPECT_EQ(ProjectFile("Settings.dat"), "Settings.dat") << "never the root folder";
    Globals::ProjectPath = saved;
}

} // namespace
