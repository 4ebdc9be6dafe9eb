// SPDX-License-Identifier: GPL-3.0-or-later
// The window a modal box or dialog belongs to.
#include "platform/widgets/DialogOwner.h"

#include <QApplication>

QWidget *DialogOwner()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}
