// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog the user sees: QFileDialog, modal over the owner window.
#pragma once

#include "platform/CommonDialog.h"

class QtFileDialog : public FileDialogBackend {
public:
    QString ChooseOpen(const CommonDialog &dialog) override;
    QString ChooseSave(const CommonDialog &dialog) override;
};
