// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes the user sees: QMessageBox, modal over the active window.
#pragma once

#include "platform/MsgBox.h"

class QtMessageBoxes : public MessageBoxService {
public:
    int Show(const QString &text, int style, const QString &title) override;
};
