// SPDX-License-Identifier: GPL-3.0-or-later
// What the machine has: physical memory and the processor type.
#pragma once

#include <cstdint>

#include <QString>

struct MemoryStatus {
    uint64_t totalPhysical = 0; // bytes
    uint64_t availablePhysical = 0;
};

class SystemInfoService {
public:
    virtual ~SystemInfoService() = default;
    virtual MemoryStatus Memory() const = 0;
    // The processor type code of the running architecture (586, 8664, ...).
    virtual int ProcessorType() const = 0;
};

// The processor type code for a machine name as uname reports it: x86_64 8664,
// i386 386, i486 486, i586 and i686 586, ia64 2200; ARM has no code of its own
// in this numbering, so its architecture number stands in: aarch64 12, arm 5.
// Anything else is 0.
int ProcessorTypeCode(const QString &machine);
// Total and available memory from the text of /proc/meminfo (MemTotal,
// MemAvailable, or MemFree where MemAvailable is missing); absent fields are 0.
MemoryStatus MemoryFromMemInfo(const QString &meminfo);

void SetSystemInfoService(SystemInfoService *service); // nullptr restores the real one
SystemInfoService &CurrentSystemInfo();
