// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a thermometer with an infrared beam on a navy tile.
#pragma once

#include <QIcon>

class QPainter;

// Paints the icon into the square (0, 0, size, size).
void PaintProgramIcon(QPainter &painter, int size);

// The icon at the usual window and task-bar sizes.
QIcon ProgramIcon();
