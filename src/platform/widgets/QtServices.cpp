// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt services installed for the program's whole run.
#include "platform/widgets/QtServices.h"

#include "platform/widgets/QtDesktop.h"
#include "platform/widgets/QtFileDialog.h"
#include "platform/widgets/QtMessageBoxes.h"
#include "platform/widgets/QtProgressDialogs.h"

void InstallQtServices()
{
    static QtMessageBoxes boxes;
    static QtFileDialog dialog;
    static QtDesktop desktop;
    static QtProgressDialogs progress;
    SetMessageBoxService(&boxes);
    SetFileDialogBackend(&dialog);
    SetDesktopService(&desktop);
    SetProgressService(&progress);
}
