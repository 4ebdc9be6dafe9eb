// SPDX-License-Identifier: GPL-3.0-or-later
// Binds menu items, buttons and timers to the commands they raise.
#pragma once

#include <functional>
#include <utility>

#include "platform/Failure.h"
#include "platform/widgets/DialogOwner.h"

class QAbstractButton;
class QAction;
class QObject;
class QTimer;

// Runs one command at its boundary: a Failure thrown inside ends the command
// quietly, and whatever it did before that stays done.
template <class Command> void RunCommand(Command &&command)
{
    try {
        command();
    } catch (const Failure &) {
        // The command's trap: it ends here, quietly, with its state so far kept.
    }
}

// The same for a command of the window holding `control`: a box the command
// opens belongs to that window, whichever window is active.
template <class Command> void RunCommand(const QObject *control, Command &&command)
{
    const CommandWindowScope scope(control);
    RunCommand(std::forward<Command>(command));
}

// A menu item raises its command on `triggered` only, so setting a check
// mark from code (setChecked) never runs the command.
//
// A check mark is state that the item's command reads and sets itself
// ("if the item is not checked: check it, ..."). Qt flips the mark of a
// checkable item on its own just before `triggered`; KeepCheckMarkForCommand
// undoes that flip first thing, so the command sees the mark as it was
// before the click and leaves it as the command decides, and an item without
// a command keeps its mark. ConnectCommand installs it (once per item); the
// menu builder installs it on every check item. Never connect a command to
// `toggled`, which also fires when code sets the mark.
void KeepCheckMarkForCommand(QAction *item);
void ConnectCommand(QAction *item, QObject *context, std::function<void()> command);
// A button's click, a timer's tick.
void ConnectCommand(QAbstractButton *button, QObject *context, std::function<void()> command);
void ConnectCommand(QTimer *timer, QObject *context, std::function<void()> command);

// The same with a window's handler: ConnectCommand(mnuStop, this, &frmMain::mnuStop_Click).
template <class Control, class Window> void ConnectCommand(Control *control, Window *window, void (Window::*handler)())
{
    ConnectCommand(control, window, std::function<void()>([window, handler] { (window->*handler)(); }));
}
