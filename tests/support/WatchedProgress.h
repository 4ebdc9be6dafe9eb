// SPDX-License-Identifier: GPL-3.0-or-later
// The program's real progress dialogs, watched by a test, which may also press their Cancel button.
#pragma once

#include <vector>

#include <QString>
#include <QtGlobal>

class QWidget;

#include "platform/BackgroundWork.h"
#include "platform/widgets/QtProgressDialogs.h"

// What one dialog showed.
struct SeenProgress {
    QString title;
    QString unit;
    QString lastLabel; // the label after the last step shown
    int lastValue = -1;
    int maximum = -1;
    int shown = 0; // steps shown
    // Whom the dialog keeps out while it is open.
    Qt::WindowModality modality = Qt::NonModal;
    QWidget *owner = nullptr;
};

// Installs itself while it lives. Every step is recorded as the real dialog
// shows it; the dialog counting cancelUnit has its Cancel button pressed as
// soon as it opens (before its work starts) or at its first step.
class WatchedProgress : public ProgressService {
public:
    WatchedProgress();
    ~WatchedProgress() override;
    WatchedProgress(const WatchedProgress &) = delete;
    WatchedProgress &operator=(const WatchedProgress &) = delete;

    std::unique_ptr<ProgressView> Open(QWidget *owner, const QString &title, const QString &unit,
                                       std::function<void()> cancel) override;

    QString cancelUnit; // empty: never cancelled
    bool cancelAtOpen = false;
    std::vector<SeenProgress> seen;

private:
    QtProgressDialogs real_;
    ProgressService *previous_;
};
