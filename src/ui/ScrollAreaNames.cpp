// SPDX-License-Identifier: GPL-3.0-or-later
// Names for the parts Qt adds to a scrolling box, so a screen reader does not stop on nameless ones.
#include "ui/ScrollAreaNames.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

void NameScrollAreaParts(QAbstractScrollArea *area, const QString &what)
{
    area->viewport()->setAccessibleName(what + QStringLiteral(" text"));
    struct Bar {
        QScrollBar *bar;
        const char *direction;
    };
    for (const Bar &part :
         {Bar{area->verticalScrollBar(), "up and down"}, Bar{area->horizontalScrollBar(), "sideways"}}) {
        const QString name = what + QStringLiteral(" scrolled ") + QLatin1String(part.direction);
        part.bar->setAccessibleName(name);
        // The scroll bar sits in a holder of its own under the box.
        if (QWidget *holder = part.bar->parentWidget(); holder && holder != area)
            holder->setAccessibleName(name);
    }
}
