// SPDX-License-Identifier: GPL-3.0-or-later
// A window's controls and menu items found by their design names, as a user or assistive technology finds them.
#include "support/NamedControls.h"

#include <QAction>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

namespace {

// The window an object belongs to: the nearest widget's window, where a
// menu's popup counts as part of the window whose menu bar holds it.
const QWidget *OwningWindow(const QObject *object)
{
    const QObject *at = object;
    while (at && !at->isWidgetType())
        at = at->parent();
    const QWidget *window = at ? static_cast<const QWidget *>(at)->window() : nullptr;
    while (window && window->windowType() == Qt::Popup && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

} // namespace

namespace Named {

QObjectList AllOf(const QWidget *window, const QString &name)
{
    QObjectList found;
    if (!window)
        return found;
    for (QObject *object : window->findChildren<QObject *>(name)) {
        if (OwningWindow(object) == window)
            found.append(object);
    }
    return found;
}

} // namespace Named

QAction *ItemOf(const QWidget *window, const QString &name)
{
    return ControlOf<QAction>(window, name);
}

void TickOnce(QTimer *timer)
{
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}
