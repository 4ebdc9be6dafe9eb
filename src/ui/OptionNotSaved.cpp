// SPDX-License-Identifier: GPL-3.0-or-later
// The message when ProgramOptions.ini could not be written.
#include "ui/OptionNotSaved.h"

#include "platform/Globals.h"
#include "platform/MsgBox.h"
#include "settings/ProgramOptions.h"

void TellOptionNotSaved(const QString &error)
{
    MsgBox(QStringLiteral("THE OPTION COULD NOT BE SAVED IN %1:\r\n%2\r\nIT HOLDS UNTIL THE PROGRAM ENDS.")
               .arg(ProjectFile(ProgramOptions::FileName), error),
           MsgStyle::Exclamation, QStringLiteral("PROGRAM PARAMETERS"));
}
