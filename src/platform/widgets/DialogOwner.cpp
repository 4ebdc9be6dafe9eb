// SPDX-License-Identifier: GPL-3.0-or-later
// The window a modal box or dialog belongs to.
#include "platform/widgets/DialogOwner.h"

#include <QApplication>

namespace {

// The window of the command running now, if any (the event loop runs on one thread).
QPointer<QWidget> &CommandWindow()
{
    static QPointer<QWidget> window;
    return window;
}

} // namespace

CommandWindowScope::CommandWindowScope(const QObject *control) : previous_(CommandWindow())
{
    if (const auto *widget = qobject_cast<const QWidget *>(control))
        CommandWindow() = widget->window();
}

CommandWindowScope::~CommandWindowScope()
{
    CommandWindow() = previous_;
}

QWidget *DialogOwner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *window = CommandWindow(); window != nullptr && window->isVisible())
        return window;
    return QApplication::activeWindow();
}

void ActivateAgain(QWidget *owner)
{
    if (owner != nullptr && owner->isVisible())
        owner->window()->activateWindow();
}
