// SPDX-License-Identifier: GPL-3.0-or-later
// The window a modal box or dialog belongs to, and the dialog made over it.
#pragma once

#include <utility>

#include <QPointer>
#include <QWidget>

// The window a box opened now belongs to: the modal window in front, else the
// window whose command is running, else the active window. The box is
// transient for it, so the desktop keeps the box in front of it and gives the
// focus back to it once the box closes. The active window alone would not do:
// it may be a tool window beside the one whose command asked.
QWidget *DialogOwner();

// While alive, the command running is that of the window holding `control`;
// scopes nest, the innermost counting.
class CommandWindowScope {
public:
    explicit CommandWindowScope(const QObject *control);
    ~CommandWindowScope();
    CommandWindowScope(const CommandWindowScope &) = delete;
    CommandWindowScope &operator=(const CommandWindowScope &) = delete;

private:
    QPointer<QWidget> previous_;
};

// Makes the window holding `owner` the active window, if it is still shown.
void ActivateAgain(QWidget *owner);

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

    // Runs the dialog, then makes its owner the active window again: a
    // compositor may hand the focus to another of the program's windows
    // instead (where it refuses the request, nothing changes).
    int Exec()
    {
        const QPointer<QWidget> owner = dialog_->parentWidget();
        const int result = dialog_->exec();
        ActivateAgain(owner);
        return result;
    }

private:
    QPointer<Dialog> dialog_;
};
