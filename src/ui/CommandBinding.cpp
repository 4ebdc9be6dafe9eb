// SPDX-License-Identifier: GPL-3.0-or-later
// Binds menu items, buttons and timers to the commands they raise.
#include "ui/CommandBinding.h"

#include <QAbstractButton>
#include <QAction>
#include <QTimer>
#include <QVariant>

void KeepCheckMarkForCommand(QAction *item)
{
    static const char *const Installed = "korvanexKeepsCheckMark";
    if (item->property(Installed).toBool())
        return;
    item->setProperty(Installed, true);
    // Connected before any command, so it runs before every command of the
    // item. (Installing it twice would do no harm, as every slot is handed the
    // same flipped state; the property just avoids piling up connections.)
    QObject::connect(item, &QAction::triggered, item, [item](bool checkedNow) {
        if (item->isCheckable())
            item->setChecked(!checkedNow);
    });
}

void ConnectCommand(QAction *item, QObject *context, std::function<void()> command)
{
    KeepCheckMarkForCommand(item);
    QObject::connect(item, &QAction::triggered, context,
                     [context, command = std::move(command)] { RunCommand(context, command); });
}

void ConnectCommand(QAbstractButton *button, QObject *context, std::function<void()> command)
{
    QObject::connect(button, &QAbstractButton::clicked, context,
                     [context, command = std::move(command)] { RunCommand(context, command); });
}

void ConnectCommand(QTimer *timer, QObject *context, std::function<void()> command)
{
    QObject::connect(timer, &QTimer::timeout, context,
                     [context, command = std::move(command)] { RunCommand(context, command); });
}
