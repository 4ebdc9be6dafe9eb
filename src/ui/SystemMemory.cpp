// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's memory as the program reports it: megabytes of 1,024,000 bytes.
#include "ui/SystemMemory.h"

#include "platform/MsgBox.h"
#include "platform/NumberRules.h"
#include "platform/SystemInfo.h"

namespace SystemMemory {

QString MegabyteLabel(uint64_t bytes)
{
    return NumberRules::Format(static_cast<double>(bytes) / BytesPerMegabyte, QStringLiteral(".0")) +
           QStringLiteral(" M-BYTES");
}

double WholeMegabytes(uint64_t bytes)
{
    return NumberRules::RoundHalfEven(static_cast<double>(bytes) / BytesPerMegabyte);
}

bool BelowRequirements(uint64_t totalBytes)
{
    return WholeMegabytes(totalBytes) < MinimumMegabytes;
}

QString WarningTitle()
{
    return QStringLiteral("WARNING - SYSTEM'S RAM BELOW REQUIREMENTS");
}

QString WarningText()
{
    // The text speaks of 16 megabytes although the test is for 15.
    return QStringLiteral("YOUR SYSTEM IS BELOW THE MINIMUM MEMORY REQUIREMENTS OF ") + QStringLiteral("16M BYTES,") +
           QLatin1Char('\n') + QStringLiteral("PROGRAM MAY NOT RUN PROPERLY.");
}

} // namespace SystemMemory

void CheckSystemMemory()
{
    const MemoryStatus memory = CurrentSystemInfo().Memory();
    if (!SystemMemory::BelowRequirements(memory.totalPhysical))
        return;
    MsgBox(SystemMemory::WarningText(), MsgStyle::OKOnly + MsgStyle::Exclamation, SystemMemory::WarningTitle());
}
