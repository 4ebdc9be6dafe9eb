// SPDX-License-Identifier: GPL-3.0-or-later
// A machine with the memory and processor a test sets.
#pragma once

#include "platform/SystemInfo.h"

// Installs itself while it lives and restores the service it replaced when it goes.
class FakeSystemInfo : public SystemInfoService {
public:
    FakeSystemInfo(uint64_t totalPhysical = 33554432, uint64_t availablePhysical = 512000, int processorType = 586);
    ~FakeSystemInfo() override;
    FakeSystemInfo(const FakeSystemInfo &) = delete;
    FakeSystemInfo &operator=(const FakeSystemInfo &) = delete;

    MemoryStatus Memory() const override { return memory_; }
    int ProcessorType() const override { return processor_; }

    void SetMemory(uint64_t totalPhysical, uint64_t availablePhysical);
    void SetProcessorType(int processorType) { processor_ = processorType; }

private:
    MemoryStatus memory_;
    int processor_;
    SystemInfoService *previous_;
};
