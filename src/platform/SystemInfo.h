// SPDX-License-Identifier: GPL-3.0-or-later
// What the machine has: physical memory and the processor type.
#pragma once

#include <cstdint>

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

void SetSystemInfoService(SystemInfoService *service); // nullptr restores the real one
SystemInfoService &CurrentSystemInfo();
