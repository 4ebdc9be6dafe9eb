// SPDX-License-Identifier: GPL-3.0-or-later
// The box of a file command whose file could not be written: which file, and why.
#include "platform/FileNotSaved.h"

#include "platform/MsgBox.h"

namespace FileNotSaved {

QString Text(const QString &what, const QString &fileName, const QString &reason, const QString &kept)
{
    return QStringLiteral("THE %1 COULD NOT BE SAVED TO %2:\r\n%3\r\n%4").arg(what, fileName, reason, kept);
}

void Tell(const QString &what, const QString &fileName, const QString &reason)
{
    MsgBox(Text(what, fileName, reason, QStringLiteral("ANY FILE THAT WAS THERE IS LEFT AS IT WAS.")),
           MsgStyle::Exclamation, Title);
}

} // namespace FileNotSaved
