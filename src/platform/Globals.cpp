// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide state shared by several windows and modules.
#include "platform/Globals.h"

QString ProjectFile(const QString &name) { return Globals::ProjectPath + QLatin1Char('/') + name; }
