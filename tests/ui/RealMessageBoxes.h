// SPDX-License-Identifier: GPL-3.0-or-later
// The program's real message boxes, for the tests that answer them as a user does.
#pragma once

#include "platform/MsgBox.h"
#include "platform/widgets/QtMessageBoxes.h"

// The real boxes in place of the fixture's scripted ones, while it lives.
class RealMessageBoxes {
public:
    RealMessageBoxes() : replaced_(&CurrentMessageBoxService()) { SetMessageBoxService(&real_); }
    ~RealMessageBoxes() { SetMessageBoxService(replaced_); }
    RealMessageBoxes(const RealMessageBoxes &) = delete;
    RealMessageBoxes &operator=(const RealMessageBoxes &) = delete;

private:
    QtMessageBoxes real_;
    MessageBoxService *replaced_;
};
