// SPDX-License-Identifier: GPL-3.0-or-later
// Binds menu items, buttons and timers to the commands they raise.
#include "ui/CommandBinding.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>

#include "platform/Failure.h"

void RunCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const Failure &) {
        // The command's trap: it ends here, quietly, with its state so far kept.
    }
}

void ConnectCommand(QAction *item, QObject *context, std::function<void()> command)
{
    QObject::connect(item, &QAction::triggered, context, [item, command = std::move(command)](bool checkedNow) {
        if (item->isCheckable())
            item->setChecked(!checkedNow);
        RunCommand(command);
    });
}

void ConnectCommand(QAbstractButton *button, QObject *context, std::function<void()> command)
{
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [command = std::move(command)] { RunCommand(command); });
}

void ConnectCommand(QTimer *timer, QObject *context, std::function<void()> command)
{
    QObject::connect(timer, &QTimer::timeout, context, [command = std::move(command)] { RunCommand(command); });
}
