// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the busy pointer over a window for as long as the guard lives.
#pragma once

#include "platform/Desktop.h"

class BusyPointer {
public:
    // A null window shows nothing.
    explicit BusyPointer(QWidget *window) : window_(window)
    {
        if (window_ != nullptr)
            SetBusyPointer(window_, true);
    }
    ~BusyPointer()
    {
        if (window_ != nullptr)
            SetBusyPointer(window_, false);
    }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

private:
    QWidget *window_;
};
