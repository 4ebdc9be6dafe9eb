// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a window's controls their design names as object names.
#pragma once

#include <initializer_list>
#include <utility>

class QObject;

// Each control gets its design name (lblTitle, cmdOK, ...) as its object
// name, by which assistive technology and the tests find it.
void SetDesignNames(std::initializer_list<std::pair<QObject *, const char *>> controls);
