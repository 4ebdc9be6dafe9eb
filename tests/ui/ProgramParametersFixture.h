// SPDX-License-Identifier: GPL-3.0-or-later
// A PROGRAM PARAMETERS window on a machine of known size, its options in a temporary working folder.
#pragma once

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "settings/ProgramOptions.h"
#include "support/FakeSystemInfo.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempFolder.h"
#include "ui/frmProgramParameters.h"

// COM1 chosen; message boxes are scripted. The working folder and the
// options it held come back after each test.
class ProgramParametersFixture : public ::testing::Test {
private:
    // Put back only once the window has gone: a box that loses its focus as
    // the window closes saves what it holds, into the test's own folder.
    struct ProjectPathScope {
        QString saved = Globals::ProjectPath;
        ~ProjectPathScope()
        {
            Globals::ProjectPath = saved;
            ProgramOptions::Load();
        }
    } projectPath_;

protected:
    void SetUp() override
    {
        Globals::ProjectPath = folder.Path();
        Globals::CommPortNumber = 1;
        ProgramOptions::Load();
    }

    void Open() { window.show(); }

    TempFolder folder;
    FakeSystemInfo machine{33554432, 512000, 586};
    ScriptedMessageBoxes boxes;
    QWidget owner;
    SerialPort port{&owner};
    frmProgramParameters window{&owner, &port};
};

// The window's own tests and its layout's share one name.
using ProgramParameters = ProgramParametersFixture;
