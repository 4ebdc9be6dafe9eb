// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of long work as a Qt progress dialog: a percentage, the steps done and Cancel.
#pragma once

#include "platform/BackgroundWork.h"

class QtProgressDialogs : public ProgressService {
public:
    std::unique_ptr<ProgressView> Open(QWidget *owner, const QString &title, const QString &unit,
                                       std::function<void()> cancel) override;
};
