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

// Once `window` closes, or the program hides it, the window it belongs to
// (its parent) is made the active window again, if it is still shown: left
// to itself, a window manager may hand the keys to another of the program's
// windows (openbox gives them to the main window, passing over a tool window
// such as TEMP BAR). A modal window always hands them back, the window it
// belongs to having waited for it; a window beside its owner only when it
// has them, so that one the program closes while the user works in another
// window leaves the keys there. Every box and dialog made by OwnedDialog does
// this; a tool window calls it once when it is made.
void GiveFocusBackOnClose(QWidget *window);

// A modal dialog made on the heap as a child of its owner, which it gives the
// focus back to once it closes. Should the owner be discarded while the
// dialog's own event loop runs (a tool window deletes itself once it closes),
// the dialog goes with it; Gone() then says so, and the dialog is not deleted
// a second time.
template <class Dialog> class OwnedDialog {
public:
    template <class... Args> explicit OwnedDialog(Args &&...args) : dialog_(new Dialog(std::forward<Args>(args)...))
    {
        GiveFocusBackOnClose(dialog_.data());
    }
    ~OwnedDialog() { delete dialog_.data(); }
    OwnedDialog(const OwnedDialog &) = delete;
    OwnedDialog &operator=(const OwnedDialog &) = delete;

    Dialog *operator->() const { return dialog_.data(); }
    bool Gone() const { return dialog_.isNull(); }

private:
    QPointer<Dialog> dialog_;
};
