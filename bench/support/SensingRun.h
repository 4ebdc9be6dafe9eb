// SPDX-License-Identifier: GPL-3.0-or-later
// A sensing run of the real main window on a pseudo-terminal, for the receive benchmarks.
#pragma once

#include <QByteArray>

#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempFolder.h"
#include "simulator/PseudoTerminal.h"

class QAction;
class frmMain;

// SEND DATA IN REALTIME on a pseudo-terminal linked as COM1, with the reading
// log in a scratch folder and message boxes scripted. The chart's drawing is
// left out (bench_chart measures it): its redraw is held deferred and its X
// window lies far beyond the readings, so the chart engine places every
// reading but never moves the window, and so never draws.
class SensingRun {
public:
    SensingRun();
    ~SensingRun();
    SensingRun(const SensingRun &) = delete;
    SensingRun &operator=(const SensingRun &) = delete;

    // Writes the bytes as the line takes them and handles the receive events
    // until every byte has been through IR_Comm_OnComm.
    void Feed(const QByteArray &bytes);

    frmMain &Window() { return *window_; }
    bool Running() const;
    simulator::PseudoTerminal &Line() { return line_; }
    ScriptedMessageBoxes &Boxes() { return boxes_; }

private:
    TempFolder folder_;
    simulator::PseudoTerminal line_;
    ScriptedMessageBoxes boxes_;
    ScriptedFileDialog dialogs_; // STOP's offer to save the plot is declined
    frmMain *window_ = nullptr;
    QAction *sensing_ = nullptr; // SEND DATA IN REALTIME
};
