// SPDX-License-Identifier: GPL-3.0-or-later
// Things a file name can stand for that are not regular files, made for a test.
#pragma once

#include <functional>
#include <vector>

#include <sys/types.h>

#include <QString>

// One kind: its name as the program tells it ("a named pipe (FIFO)") and
// how to make one at a path. Making device nodes takes the superuser's
// rights: make returns false where the system does not permit it.
struct SpecialKind {
    const char *name;
    std::function<bool(const QString &path)> make;
};

// A FIFO, a character device, a block device, a folder and a socket. The
// device nodes name no device that a write could reach.
const std::vector<SpecialKind> &SpecialKinds();

// What stands at a name, not following a link: the same thing, untouched,
// compares equal afterwards.
struct Standing {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t represents = 0;
    off_t size = 0;
    long modifiedNs = 0;
    long long modified = 0;
    bool operator==(const Standing &) const = default;
};
Standing StandingAt(const QString &path);
