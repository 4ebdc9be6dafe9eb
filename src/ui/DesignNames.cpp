// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a window's controls their design names as object names.
#include "ui/DesignNames.h"

#include <QObject>
#include <QString>

void SetDesignNames(std::initializer_list<std::pair<QObject *, const char *>> controls)
{
    for (const auto &[control, name] : controls)
        control->setObjectName(QLatin1String(name));
}

QString ElementName(const char *name, int index)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(index);
}
