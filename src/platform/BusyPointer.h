// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the busy pointer for as long as the guard lives, and the arrow again however the work ends.
#pragma once

#include <functional>

class QWidget;

class BusyPointer {
public:
    // The hourglass over a window; a null window shows nothing. Built with
    // the desktop services, which own the window's pointer.
    explicit BusyPointer(QWidget *window);
    // The hourglass of anything that shows its own, such as the chart's host.
    template <typename Owner>
    requires requires(Owner &owner) { owner.SetBusyPointer(true); }
    explicit BusyPointer(Owner &owner) : show_([&owner](bool busy) { owner.SetBusyPointer(busy); }) { show_(true); }
    ~BusyPointer()
    {
        if (show_)
            show_(false);
    }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    std::function<void(bool)> show_;
};
