// SPDX-License-Identifier: GPL-3.0-or-later
// The settable machine for tests.
#include "support/FakeSystemInfo.h"

// Replaces the current system information service with settable values, noting the old service
// before registering itself so that the destructor can put it back.
FakeSystemInfo::FakeSystemInfo(uint64_t totalPhysical, uint64_t availablePhysical, int processorType)
    : processor_(processorType), previous_(&CurrentSystemInfo())
{
    SetMemory(totalPhysical, availablePhysical);
    SetSystemInfoService(this);
}

FakeSystemInfo::~FakeSystemInfo()
{
    // A service installed later stays in place.
    if (&CurrentSystemInfo() == this)
        SetSystemInfoService(previous_);
}

void FakeSystemInfo::SetMemory(uint64_t totalPhysical, uint64_t availablePhysical)
{
    memory_.totalPhysical = totalPhysical;
    memory_.availablePhysical = availablePhysical;
}
