// SPDX-License-Identifier: GPL-3.0-or-later
// A disk of its own for one test, small enough to be filled and given room again.
#pragma once

#include <QString>

// A tmpfs of a few pages mounted on a new folder inside parent for as long
// as the guard lives. Mounting needs the right to mount: where it is
// refused, Mounted() is false and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(const QString &parent, int kibibytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool Mounted() const { return mounted_; }
    // Why it could not be mounted.
    const QString &Refusal() const { return refusal_; }
    QString Path() const { return path_; }
    QString File(const QString &name) const { return path_ + QLatin1Char('/') + name; }

    // Takes every free byte with a filler file, so the next write that needs
    // a new page of the disk fails with "No space left on device".
    void Fill();
    // Removes the filler: the disk takes writes again.
    void MakeRoom();

private:
    QString path_;
    QString refusal_;
    bool mounted_ = false;
};
