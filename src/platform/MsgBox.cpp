// SPDX-License-Identifier: GPL-3.0-or-later
// MsgBox: the style codes decoded and the box shown through the installed service.
#include "platform/MsgBox.h"

#include "platform/Failure.h"
#include "platform/InstalledService.h"

namespace {

// The program installs the Qt boxes at start; nothing stands in for them.
InstalledService<MessageBoxService> messageBoxes;

} // namespace

std::vector<int> MsgStyleButtons(int style)
{
    using namespace MsgAnswer;
    // The low three bits hold the button group: 547 & 7 is 3, YesNoCancel. OKOnly, 6 and 7 reach
    // the default.
    switch (style & 7) {
    case MsgStyle::OKCancel:
        return {OK, Cancel};
    case MsgStyle::AbortRetryIgnore:
        return {Abort, Retry, Ignore};
    case MsgStyle::YesNoCancel:
        return {Yes, No, Cancel};
    case MsgStyle::YesNo:
        return {Yes, No};
    case MsgStyle::RetryCancel:
        return {Retry, Cancel};
    default:
        return {OK};
    }
}

int MsgStyleDefaultAnswer(int style)
{
    const std::vector<int> buttons = MsgStyleButtons(style);
    // Bits 8 and 9 hold a zero-based index: 547 & 0x300 is 512, shifted down to 2, which picks
    // Cancel.
    const size_t index = static_cast<size_t>((style & 0x300) >> 8);
    // YesNo with DefaultButton3 gives index 2 of two buttons, so Yes is returned; front() relies
    // on the list never being empty.
    return index < buttons.size() ? buttons[index] : buttons.front();
}

int MsgStyleIcon(int style)
{
    // The icon is one field, not separate flags: Exclamation (48) has the bits of both Critical
    // (16) and Question (32), so the whole value is compared.
    const int icon = style & 0x70;
    switch (icon) {
    case MsgStyle::Critical:
    case MsgStyle::Question:
    case MsgStyle::Exclamation:
    case MsgStyle::Information:
        return icon;
    default:
        return 0;
    }
}

int MsgBox(const QString &text, int style, const QString &title)
{
    return CurrentMessageBoxService().Show(text, style, title.isEmpty() ? ProgramTitle : title);
}

void SetMessageBoxService(MessageBoxService *service)
{
    messageBoxes.Install(service);
}

MessageBoxService &CurrentMessageBoxService()
{
    MessageBoxService *service = messageBoxes.Find();
    // The slot has no standard service, so Find gives null before the first install and after
    // SetMessageBoxService(nullptr).
    if (service == nullptr)
        throw Failure(QStringLiteral("No message box service is installed"));
    return *service;
}
