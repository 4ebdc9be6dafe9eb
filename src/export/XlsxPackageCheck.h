// SPDX-License-Identifier: GPL-3.0-or-later
// Confirms that a freshly written .xlsx package is whole before it replaces anything.
#pragma once

#include <QString>

namespace Xlsx {

// True when the file is a zip package whose every part unpacks to its
// recorded size and checksum and whose XML parts end with their root
// element's closing tag. libxlsxwriter does not notice when a write to its
// temporary part files fails (a full disk) and then packs truncated parts
// while reporting success; this check catches that.
bool PackageIsComplete(const QString &path);

} // namespace Xlsx
