// SPDX-License-Identifier: GPL-3.0-or-later
// The real progress dialogs with a recorder and a hand on their Cancel button.
#include "support/WatchedProgress.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

namespace {

// Wraps the real progress dialogs to record what they display. Opening one adds an entry to the
// shared seen list and returns a view that forwards each step to the real view, then copies the
// dialog's state into that entry. Cancel is pressed through the dialog's own button, either at
// opening or at the first step.
void PressCancel(QProgressDialog *dialog)
{
    dialog->findChild<QPushButton *>()->click();
}

class WatchedView : public ProgressView {
public:
    WatchedView(WatchedProgress &watch, size_t index, std::unique_ptr<ProgressView> real, QProgressDialog *dialog)
        : watch_(watch), index_(index), real_(std::move(real)), dialog_(dialog)
    {
    }
    void Show(qint64 done, qint64 total) override
    {
        // The real view goes first, so the values read below include this step.
        real_->Show(done, total);
        SeenProgress &seen = watch_.seen[index_];
        seen.lastLabel = dialog_->labelText();
        seen.lastValue = dialog_->findChild<QProgressBar *>()->value();
        seen.maximum = dialog_->maximum();
        // Only the first step can press Cancel, and not if opening already did.
        if (++seen.shown == 1 && seen.unit == watch_.cancelUnit && !watch_.cancelAtOpen)
            PressCancel(dialog_);
    }

private:
    WatchedProgress &watch_;
    // An index, because seen may move its elements when another dialog opens; entries must not be
    // removed while a view is in use.
    size_t index_;
    std::unique_ptr<ProgressView> real_;
    QProgressDialog *dialog_;
};

} // namespace

WatchedProgress::WatchedProgress() : previous_(InstalledProgressService())
{
    SetProgressService(this);
}

WatchedProgress::~WatchedProgress()
{
    // Restored without a check, so nested instances must end in reverse order.
    SetProgressService(previous_);
}

std::unique_ptr<ProgressView> WatchedProgress::Open(QWidget *owner, const QString &title, const QString &unit,
                                                    std::function<void()> cancel)
{
    SeenProgress view;
    view.title = title;
    view.unit = unit;
    seen.push_back(view);
    auto real = real_.Open(owner, title, unit, std::move(cancel));
    // The dialog just made: the newest progress dialog over the owner.
    QProgressDialog *dialog = nullptr;
    if (owner != nullptr) {
        dialog = owner->findChildren<QProgressDialog *>().last();
    } else {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *candidate = qobject_cast<QProgressDialog *>(window))
                dialog = candidate;
        }
    }
    // Read now, so both are known even if no step is ever shown.
    seen.back().modality = dialog->windowModality();
    seen.back().owner = dialog->parentWidget();
    if (unit == cancelUnit && cancelAtOpen)
        PressCancel(dialog);
    return std::make_unique<WatchedView>(*this, seen.size() - 1, std::move(real), dialog);
}
