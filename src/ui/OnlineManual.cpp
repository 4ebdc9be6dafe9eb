// SPDX-License-Identifier: GPL-3.0-or-later
// HELP > ONLINE MANUAL: opening the manual of the working folder, and the
// reasons the program gives when that fails.
#include "ui/OnlineManual.h"

#include <array>
#include <utility>

#include "platform/Desktop.h"
#include "platform/Globals.h"
#include "platform/MsgBox.h"

namespace OnlineManual {

namespace {
// Carries one failure reason through two forms, using a single table read in both directions. The
// desktop answers an attempt to open the manual with a text; ResultOf turns that into a code, and
// ErrorText turns the code back into the message that is shown. A code above 32 means success and
// ends the chain silently, so each row's code has to stay at 32 or below.
const std::array<std::pair<int, const char *>, 12> Reasons = {{
    {2, "File not found"},
    {3, "Path not found"},
    {5, "Access denied"},
    {8, "Out of memory"},
    {11, "Invalid EXE file or error in EXE image"},
    {26, "A sharing violation occurred"},
    {27, "Incomplete or invalid file association"},
    {28, "DDE Time out"},
    {29, "DDE transaction failed"},
    {30, "DDE busy"},
    {31, "No association for file extension"},
    {32, "DLL not found"},
}};
// Must stay a number without a row in Reasons, so that ErrorText(0) falls through to "Unknown
// error".
constexpr int UnknownError = 0;
} // namespace

QString ErrorText(int result)
{
    if (result > 32)
        return QString();
    for (const auto &[code, text] : Reasons) {
        if (code == result)
            return QString::fromLatin1(text);
    }
    return QStringLiteral("Unknown error");
}

int ResultOf(const QString &desktopError)
{
    if (desktopError.isEmpty())
        return Opened;
    // The match is exact, letter case included: "Access denied" gives 5, "access denied" gives 0.
    for (const auto &[code, text] : Reasons) {
        if (desktopError == QLatin1String(text))
            return code;
    }
    return UnknownError;
}

QString ManualPath()
{
    return ProjectFile(QStringLiteral("Web Manual/Index.html"));
}

int OpenManual()
{
    return ResultOf(CurrentDesktop().OpenDocument(ManualPath()));
}

} // namespace OnlineManual

void ShowOnlineManual()
{
    const int result = OnlineManual::OpenManual();
    if (result <= 32)
        MsgBox(OnlineManual::ErrorText(result), MsgStyle::OKOnly);
}
