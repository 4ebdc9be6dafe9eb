// SPDX-License-Identifier: GPL-3.0-or-later
// The window a modal box or dialog belongs to, and the dialog made over it.
#pragma once

#include <utility>

#include <QPointer>
#include <QWidget>

// The window a box opened now belongs to: the modal window in front, else the
// active window. The box is transient for it, so the desktop keeps the box in
// front of it and gives the focus back to it once the box closes.
QWidget *DialogOwner();

// A modal dialog made on the heap as a child of its owner. Should the owner be
// discarded while the dialog's own event loop runs (a tool window deletes
// itself once it closes), the dialog goes with it; Gone() then says so, and
// the dialog is not deleted a second time.
template <class Dialog> class OwnedDialog {
public:
    template <class... Args> explicit OwnedDialog(Args &&...args) : dialog_(new Dialog(std::forward<Args>(args)...)) {}
    ~OwnedDialog() { delete dialog_.data(); }
    OwnedDialog(const OwnedDialog &) = delete;
    OwnedDialog &operator=(const OwnedDialog &) = delete;

    Dialog *operator->() const { return dialog_.data(); }
    bool Gone() const { return dialog_.isNull(); }

private:
    QPointer<Dialog> dialog_;
};
