// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM PARAMETERS in a scratch working folder, with a made-up computer and scripted message boxes.
#pragma once

#include <QWidget>

#include <gtest/gtest.h>

#include "platform/Globals.h"
#include "platform/SerialPort.h"
#include "settings/ProgramOptions.h"
#include "support/FakeSystemInfo.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempFolder.h"
#include "ui/frmProgramParameters.h"

class ProgramParameters : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ProjectPath = folder.Path();
        Globals::CommPortNumber = 1;
        ProgramOptions::Load();
    }
    void TearDown() override { ProgramOptions::Load(); }
    void Open() { window.show(); }

    TempFolder folder;
    FakeSystemInfo machine{33554432, 512000, 586};
    ScriptedMessageBoxes boxes;
    QWidget owner;
    SerialPort port{&owner};
    frmProgramParameters window{&owner, &port};
};
