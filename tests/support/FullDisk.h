// SPDX-License-Identifier: GPL-3.0-or-later
// A folder on a small file system of its own that is full, for as long as it lives.
#pragma once

#include <QString>

#include "support/TempFolder.h"

// Every write into the folder fails for want of space, as on a real full
// disk, while new names can still be made there. Mounting the file system
// takes the superuser's rights (the suite runs as the superuser in CI);
// without them Mounted() is false and a test skips.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool Mounted() const { return mounted_; }
    QString Path() const { return folder_.Path(); }
    QString File(const QString &name) const { return folder_.File(name); }

private:
    TempFolder folder_;
    bool mounted_ = false;
};
