// SPDX-License-Identifier: GPL-3.0-or-later
// Names for the parts Qt adds to a scrolling box, so a screen reader does not stop on nameless ones.
#pragma once

#include <QString>

class QAbstractScrollArea;

// The viewport, each scroll bar and the holder Qt puts each scroll bar in
// are separate accessible objects: each is named after the box they belong
// to (what: the box's own name).
void NameScrollAreaParts(QAbstractScrollArea *area, const QString &what);
