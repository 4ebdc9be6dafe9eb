// SPDX-License-Identifier: GPL-3.0-or-later
// Gives a window's controls their design names as object names.
#pragma once

#include <initializer_list>
#include <utility>

class QObject;
class QString;

// Each control gets its design name (lblTitle, cmdOK, ...) as its object
// name, by which assistive technology and the tests find it.
void SetDesignNames(std::initializer_list<std::pair<QObject *, const char *>> controls);

// The design name of element index of a control array: name(index) is
// called name_index.
QString ElementName(const char *name, int index);
