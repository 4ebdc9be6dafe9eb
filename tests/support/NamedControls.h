// SPDX-License-Identifier: GPL-3.0-or-later
// A window's controls and menu items found by their design names, as a user or assistive technology finds them.
#pragma once

#include <stdexcept>

#include <QObject>
#include <QString>

class QAction;
class QTimer;
class QWidget;

namespace Named {

// Every object called name that belongs to window itself: its own controls,
// menu items (also those in its menus) and timers, not those of the tool
// windows it owns.
QObjectList AllOf(const QWidget *window, const QString &name);

} // namespace Named

// The one control of that name and kind on window. A test that reaches for
// a control that is missing or ambiguous fails, naming it.
template <class Control = QWidget> Control *ControlOf(const QWidget *window, const QString &name)
{
    Control *found = nullptr;
    for (QObject *object : Named::AllOf(window, name)) {
        if (auto *control = qobject_cast<Control *>(object)) {
            if (found)
                throw std::logic_error("more than one control named " + name.toStdString());
            found = control;
        }
    }
    if (!found)
        throw std::logic_error("no control named " + name.toStdString());
    return found;
}

// An element of a control array: name(index), called name_index.
template <class Control = QWidget> Control *ElementOf(const QWidget *window, const QString &name, int index)
{
    return ControlOf<Control>(window, name + QLatin1Char('_') + QString::number(index));
}

// A menu item (or a submenu's item) of window.
QAction *ItemOf(const QWidget *window, const QString &name);

// One tick of a timer, as when its interval has passed: whatever the
// window connected to it runs now.
void TickOnce(QTimer *timer);
