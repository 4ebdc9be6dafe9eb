// SPDX-License-Identifier: GPL-3.0-or-later
// Memory status and processor type of this machine, from the kernel.
#include "platform/SystemInfo.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>

#include <QFile>
#include <QRegularExpression>

#include "platform/InstalledService.h"

namespace {

// Answers for memory and processor type from /proc/meminfo, sysinfo and uname, with zero standing
// for a value that could not be learned. Parsing the memory text and mapping the machine name are
// left to free functions that work on strings alone, without asking the kernel. Callers reach the
// service through CurrentSystemInfo, which looks it up in the holder that SetSystemInfoService
// changes.
class LinuxSystemInfo : public SystemInfoService {
public:
    MemoryStatus Memory() const override
    {
        MemoryStatus status;
        QFile meminfo(QStringLiteral("/proc/meminfo"));
        if (meminfo.open(QIODevice::ReadOnly))
            status = MemoryFromMemInfo(QString::fromLatin1(meminfo.readAll()));
        struct sysinfo info {};
        if (::sysinfo(&info) == 0) {
            // The kernel counts in units of mem_unit bytes: 2000000 units of 4096 are 8192000000
            // bytes. A zero unit is taken as one byte. Widening before the product keeps it from
            // overflowing where unsigned long has 32 bits.
            const uint64_t unit = info.mem_unit ? info.mem_unit : 1;
            // Each field is filled only while still zero, so a figure from /proc/meminfo wins over
            // this one.
            if (status.totalPhysical == 0)
                status.totalPhysical = static_cast<uint64_t>(info.totalram) * unit;
            if (status.availablePhysical == 0)
                status.availablePhysical = static_cast<uint64_t>(info.freeram) * unit;
        }
        return status;
    }

    int ProcessorType() const override
    {
        struct utsname name {};
        if (::uname(&name) != 0)
            return 0;
        return ProcessorTypeCode(QString::fromLatin1(name.machine));
    }
};

// Defined before the holder that takes its address, so it is constructed first and destroyed last.
LinuxSystemInfo linuxInfo;
InstalledService<SystemInfoService> systemInfo(&linuxInfo);

// A "Key:   1234 kB" line of /proc/meminfo in bytes; 0 when missing.
uint64_t MemInfoBytes(const QString &meminfo, const QString &key)
{
    // The anchors work per line, so asking for "Cached" does not match inside "SwapCached:".
    const QRegularExpression line(QStringLiteral("^%1:\\s*(\\d+)\\s*(kB)?\\s*$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(meminfo);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const uint64_t value = match.captured(1).toULongLong(&ok);
    // Digits too large for 64 bits count as a missing field.
    if (!ok)
        return 0;
    // "MemTotal: 2048 kB" gives 2097152; without the unit it would give 2048.
    return match.captured(2).isEmpty() ? value : value * 1024;
}

} // namespace

int ProcessorTypeCode(const QString &machine)
{
    const QString m = machine.trimmed().toLower();
    if (m == QLatin1String("x86_64") || m == QLatin1String("amd64"))
        return 8664;
    if (m == QLatin1String("i386"))
        return 386;
    if (m == QLatin1String("i486"))
        return 486;
    if (m == QLatin1String("i586") || m == QLatin1String("i686"))
        return 586;
    if (m == QLatin1String("ia64"))
        return 2200;
    // Must come before the prefix test below, which would turn "arm64" into 5.
    if (m == QLatin1String("aarch64") || m == QLatin1String("arm64"))
        return 12;
    if (m.startsWith(QLatin1String("arm")))
        return 5;
    return 0;
}

MemoryStatus MemoryFromMemInfo(const QString &meminfo)
{
    MemoryStatus status;
    status.totalPhysical = MemInfoBytes(meminfo, QStringLiteral("MemTotal"));
    status.availablePhysical = MemInfoBytes(meminfo, QStringLiteral("MemAvailable"));
    // A MemAvailable of zero also leads here, not just a missing one.
    if (status.availablePhysical == 0)
        status.availablePhysical = MemInfoBytes(meminfo, QStringLiteral("MemFree"));
    return status;
}

void SetSystemInfoService(SystemInfoService *service)
{
    systemInfo.Install(service);
}

SystemInfoService &CurrentSystemInfo()
{
    return *systemInfo.Find();
}
