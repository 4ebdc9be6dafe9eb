// SPDX-License-Identifier: GPL-3.0-or-later
// A disk that fills up in the middle of a test and is given room again.
#pragma once

#include <memory>
#include <optional>

#include <QString>

#include "support/FileSizeLimit.h"
#include "support/SmallDisk.h"

// Two ways a file's writes start failing part-way: a small disk of its own
// that is filled (where mounting is permitted; "No space left on device"),
// or a file size limit a few bytes past the file's size ("File too large").
// Either cuts a line in the middle when the file passes the edge.
class FillingDisk {
public:
    enum class Kind { SmallDisk, SizeLimit };

    FillingDisk(Kind kind, const QString &parent) : kind_(kind)
    {
        if (kind_ == Kind::SmallDisk)
            disk_ = std::make_unique<SmallDisk>(parent);
        folder_ = kind_ == Kind::SmallDisk ? disk_->Path() : parent;
    }

    const char *Name() const { return kind_ == Kind::SmallDisk ? "small disk" : "file size limit"; }
    // False where a small disk cannot be mounted here; Refusal says why.
    bool Ready() const { return !disk_ || disk_->Mounted(); }
    QString Refusal() const { return disk_ ? disk_->Refusal() : QString(); }
    // Where the file that fills it is to be.
    QString File(const QString &name) const { return folder_ + QLatin1Char('/') + name; }
    // The reason the system gives once it is full.
    const char *Reason() const { return kind_ == Kind::SmallDisk ? "No space left on device" : "File too large"; }

    // From now on the disk takes a few more bytes of the file (on the small
    // disk, what is left of the page the file ends in), then refuses writes.
    void Fill(qint64 fileSize)
    {
        if (disk_)
            disk_->Fill();
        else
            limit_.emplace(static_cast<rlim_t>(fileSize + 9));
    }
    void MakeRoom()
    {
        if (disk_)
            disk_->MakeRoom();
        limit_.reset();
    }

private:
    Kind kind_;
    std::unique_ptr<SmallDisk> disk_;
    std::optional<FileSizeLimit> limit_;
    QString folder_;
};
