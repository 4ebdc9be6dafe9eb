// SPDX-License-Identifier: GPL-3.0-or-later
// Appending whole rows to a file of rows under a header.
#include "publish/RowFile.h"

#include <sys/stat.h>

#include "platform/PendingLines.h"
#include "platform/RegularFile.h"
#include "platform/WriteFailure.h"

bool RowFile::Open(const QString &path, QString *reason)
{
    // Closing first also empties path_, so after a failed open the next Append to the same path
    // tries to open it again.
    Close();
    if (!OpenRegularFile(file_, path, QIODevice::WriteOnly | QIODevice::Append, reason))
        return false;
    struct stat status {};
    size_ = ::fstat(file_.handle(), &status) == 0 ? status.st_size : 0;
    path_ = path;
    return true;
}

void RowFile::Close()
{
    if (file_.isOpen())
        file_.close();
    path_.clear();
}

bool RowFile::Append(const QString &path, PendingLines &rows, QString *reason)
{
    if (path != path_ && !Open(path, reason))
        return false;
    int code = 0;
    // Size 0 means a new or empty file; with no rows pending it gets no header either.
    if (size_ == 0 && !rows.IsEmpty()) {
        PendingLines header;
        header.Keep(header_);
        code = header.WriteTo(file_.handle(), size_);
    }
    // Rows are tried only once any header is in; if the header failed, they stay in the store for
    // a later Append.
    if (code == 0)
        code = rows.WriteTo(file_.handle(), size_);
    if (code == 0)
        return true;
    if (reason)
        *reason = WriteFailureReason(code, path);
    return false;
}
