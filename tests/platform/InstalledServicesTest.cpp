// SPDX-License-Identifier: GPL-3.0-or-later
// The services the program installs at start: used with none installed, they fail instead of reaching nothing.
#include <functional>

#include <QString>

#include <gtest/gtest.h>

#include "platform/CommonDialog.h"
#include "platform/Desktop.h"
#include "platform/Failure.h"
#include "platform/MsgBox.h"

namespace {

// Takes the three services away, checks that five uses of them each throw Failure, and puts the
// same services back.
TEST(InstalledServices, WithNoneInstalledAUseIsAFailure)
{
    // The references are taken while the services are still installed, because their addresses are
    // what the end of the test installs again.
    MessageBoxService &boxes = CurrentMessageBoxService();
    FileDialogBackend &dialog = CurrentFileDialogBackend();
    DesktopService &desktop = CurrentDesktop();
    SetMessageBoxService(nullptr);
    SetFileDialogBackend(nullptr);
    SetDesktopService(nullptr);
    struct Case {
        const char *use;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"MsgBox", [] { MsgBox(QStringLiteral("TEXT")); }},        {"ShowOpen", [] { CommonDialog().ShowOpen(); }},
        {"ShowSave", [] { CommonDialog().ShowSave(); }},           {"Beep", [] { CurrentDesktop().Beep(); }},
        {"SetBusyPointer", [] { SetBusyPointer(nullptr, true); }},
    };
    // EXPECT_THROW notes a failed case and goes on, so the lines that restore the services still
    // run.
    for (const Case &c : cases)
        EXPECT_THROW(c.call(), Failure) << c.use;
    SetMessageBoxService(&boxes);
    SetFileDialogBackend(&dialog);
    SetDesktopService(&desktop);
}

} // namespace
