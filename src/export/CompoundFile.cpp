// SPDX-License-Identifier: GPL-3.0-or-later
// Lays out header, allocation tables, directory and data sectors of a one-stream compound file.
#include "export/CompoundFile.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "export/LittleEndianBuffer.h"
#include "platform/Failure.h"

namespace CompoundFile {
namespace {

constexpr uint32_t FreeSector = 0xFFFFFFFFu;
constexpr uint32_t EndOfChain = 0xFFFFFFFEu;
constexpr uint32_t FatSector = 0xFFFFFFFDu;
constexpr uint32_t DifatSector = 0xFFFFFFFCu;
constexpr uint32_t NoStream = 0xFFFFFFFFu;

constexpr uint32_t IdsPerSector = SectorSize / 4;
constexpr uint32_t HeaderDifatSlots = 109;
constexpr uint32_t DirectoryEntrySize = 128;
constexpr uint32_t DirectoryEntriesPerSector = SectorSize / DirectoryEntrySize;

constexpr uint8_t TypeStream = 2;
constexpr uint8_t TypeRoot = 5;
constexpr uint8_t ColourBlack = 1;

constexpr qsizetype MaxStreamSize = 0x7FFF0000;

uint32_t CeilDiv(uint64_t value, uint64_t unit)
{
    return static_cast<uint32_t>((value + unit - 1) / unit);
}

struct DirectoryEntry {
    QString name;
    uint8_t type = 0;
    uint32_t child = NoStream;
    uint32_t startSector = EndOfChain;
    uint32_t size = 0;
};

void PutDirectoryEntry(LittleEndianBuffer &out, const DirectoryEntry *entry)
{
    if (entry == nullptr) {
        // An unused slot: zeros, with the three links set to "none".
        out.PutZeros(64 + 2 + 2);
        out.Put32(NoStream);
        out.Put32(NoStream);
        out.Put32(NoStream);
        out.PutZeros(DirectoryEntrySize - 80);
        return;
    }
    const qsizetype start = out.Size();
    for (QChar c : entry->name)
        out.Put16(c.unicode());
    out.Put16(0);
    out.PutZeros(64 - (out.Size() - start));
    out.Put16(static_cast<uint16_t>((entry->name.size() + 1) * 2));
    out.Put8(entry->type);
    out.Put8(ColourBlack);
    out.Put32(NoStream); // left sibling
    out.Put32(NoStream); // right sibling
    out.Put32(entry->child);
    out.PutZeros(16); // class id
    out.Put32(0);     // state bits
    out.Put64(0);     // creation time
    out.Put64(0);     // modification time
    out.Put32(entry->startSector);
    out.Put32(entry->size);
    out.Put32(0); // high half of the size, always 0 in version 3
}

// Appends a chain of count consecutive sectors starting at first to the table.
void Chain(std::vector<uint32_t> &table, uint32_t first, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        table[first + i] = (i + 1 < count) ? first + i + 1 : EndOfChain;
}

// Where each part of the container lies, in sectors counted after the header.
struct Layout {
    uint32_t streamSize = 0;
    bool inMiniStream = false;
    uint32_t miniSectors = 0;
    uint32_t miniFatSectors = 0;
    uint32_t miniContainerSectors = 0;
    uint32_t streamSectors = 0;
    uint32_t directorySectors = 1;
    uint32_t fatSectors = 1;
    uint32_t difatSectors = 0;

    uint32_t FirstDifat() const { return fatSectors; }
    uint32_t DirectoryStart() const { return FirstDifat() + difatSectors; }
    uint32_t MiniFatStart() const { return DirectoryStart() + directorySectors; }
    uint32_t MiniContainerStart() const { return MiniFatStart() + miniFatSectors; }
    uint32_t StreamStart() const { return MiniContainerStart() + miniContainerSectors; }
    uint32_t TotalSectors() const { return StreamStart() + streamSectors; }
};

Layout PlanLayout(qsizetype streamSize)
{
    Layout layout;
    layout.streamSize = static_cast<uint32_t>(streamSize);
    layout.inMiniStream = layout.streamSize < MiniStreamCutoff;
    if (layout.inMiniStream) {
        layout.miniSectors = CeilDiv(layout.streamSize, MiniSectorSize);
        layout.miniFatSectors = CeilDiv(layout.miniSectors, IdsPerSector);
        layout.miniContainerSectors = CeilDiv(static_cast<uint64_t>(layout.miniSectors) * MiniSectorSize, SectorSize);
    } else {
        layout.streamSectors = CeilDiv(layout.streamSize, SectorSize);
    }
    const uint32_t dataSectors =
        layout.directorySectors + layout.miniFatSectors + layout.miniContainerSectors + layout.streamSectors;

    // The allocation table must also describe its own sectors and the sectors
    // that list it beyond the header's 109 slots; grow both until they fit.
    for (;;) {
        const uint32_t total = layout.fatSectors + layout.difatSectors + dataSectors;
        const uint32_t neededFat = CeilDiv(total, IdsPerSector);
        const uint32_t neededDifat =
            neededFat > HeaderDifatSlots ? CeilDiv(neededFat - HeaderDifatSlots, IdsPerSector - 1) : 0;
        if (neededFat <= layout.fatSectors && neededDifat <= layout.difatSectors)
            break;
        layout.fatSectors = std::max(layout.fatSectors, neededFat);
        layout.difatSectors = std::max(layout.difatSectors, neededDifat);
    }
    return layout;
}

void PutHeader(LittleEndianBuffer &out, const Layout &layout)
{
    const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (uint8_t b : signature)
        out.Put8(b);
    out.PutZeros(16);  // class id
    out.Put16(0x003E); // minor version
    out.Put16(0x0003); // major version 3
    out.Put16(0xFFFE); // little-endian byte order mark
    out.Put16(9);      // sector size 2^9
    out.Put16(6);      // mini sector size 2^6
    out.PutZeros(6);
    out.Put32(0); // directory sector count, always 0 in version 3
    out.Put32(layout.fatSectors);
    out.Put32(layout.DirectoryStart());
    out.Put32(0); // transaction signature
    out.Put32(MiniStreamCutoff);
    out.Put32(layout.miniFatSectors > 0 ? layout.MiniFatStart() : EndOfChain);
    out.Put32(layout.miniFatSectors);
    out.Put32(layout.difatSectors > 0 ? layout.FirstDifat() : EndOfChain);
    out.Put32(layout.difatSectors);
    for (uint32_t i = 0; i < HeaderDifatSlots; ++i)
        out.Put32(i < layout.fatSectors ? i : FreeSector);
}

void PutAllocationTable(LittleEndianBuffer &out, const Layout &layout)
{
    std::vector<uint32_t> fat(static_cast<size_t>(layout.fatSectors) * IdsPerSector, FreeSector);
    for (uint32_t i = 0; i < layout.fatSectors; ++i)
        fat[i] = FatSector;
    for (uint32_t i = 0; i < layout.difatSectors; ++i)
        fat[layout.FirstDifat() + i] = DifatSector;
    Chain(fat, layout.DirectoryStart(), layout.directorySectors);
    Chain(fat, layout.MiniFatStart(), layout.miniFatSectors);
    Chain(fat, layout.MiniContainerStart(), layout.miniContainerSectors);
    Chain(fat, layout.StreamStart(), layout.streamSectors);
    for (uint32_t entry : fat)
        out.Put32(entry);
}

// Further lists of allocation table sectors, 127 to a sector plus a link.
void PutAllocationTableLists(LittleEndianBuffer &out, const Layout &layout)
{
    uint32_t listed = std::min(layout.fatSectors, HeaderDifatSlots);
    for (uint32_t d = 0; d < layout.difatSectors; ++d) {
        for (uint32_t slot = 0; slot < IdsPerSector - 1; ++slot)
            out.Put32(listed < layout.fatSectors ? listed++ : FreeSector);
        out.Put32(d + 1 < layout.difatSectors ? layout.FirstDifat() + d + 1 : EndOfChain);
    }
}

// The root storage and the one stream beneath it.
void PutDirectory(LittleEndianBuffer &out, const Layout &layout, const QString &streamName)
{
    DirectoryEntry root;
    root.name = QStringLiteral("Root Entry");
    root.type = TypeRoot;
    root.child = 1;
    root.startSector = layout.miniContainerSectors > 0 ? layout.MiniContainerStart() : EndOfChain;
    root.size = layout.miniSectors * MiniSectorSize;
    DirectoryEntry entry;
    entry.name = streamName;
    entry.type = TypeStream;
    entry.size = layout.streamSize;
    if (layout.inMiniStream)
        entry.startSector = layout.miniSectors > 0 ? 0 : EndOfChain;
    else
        entry.startSector = layout.StreamStart();
    PutDirectoryEntry(out, &root);
    PutDirectoryEntry(out, &entry);
    for (uint32_t i = 2; i < DirectoryEntriesPerSector * layout.directorySectors; ++i)
        PutDirectoryEntry(out, nullptr);
}

// A short stream goes into the mini stream after its own allocation table.
void PutStreamData(LittleEndianBuffer &out, const Layout &layout, const QByteArray &stream)
{
    if (layout.inMiniStream) {
        std::vector<uint32_t> miniFat(static_cast<size_t>(layout.miniFatSectors) * IdsPerSector, FreeSector);
        Chain(miniFat, 0, layout.miniSectors);
        for (uint32_t e : miniFat)
            out.Put32(e);
    }
    out.PutBytes(stream);
    out.PadTo(SectorSize);
}

} // namespace

QByteArray BuildWithOneStream(const QString &streamName, const QByteArray &stream)
{
    if (streamName.isEmpty() || streamName.size() > MaxNameLength)
        throw Failure(QStringLiteral("Invalid stream name"));
    // Version 3 keeps sizes in 32 bits; stay inside what readers accept.
    if (stream.size() > MaxStreamSize)
        throw Failure(QStringLiteral("Workbook too large for its container"));

    const Layout layout = PlanLayout(stream.size());
    const qsizetype fileSize = static_cast<qsizetype>(layout.TotalSectors() + 1) * SectorSize;
    LittleEndianBuffer out;
    out.Reserve(fileSize);
    PutHeader(out, layout);
    PutAllocationTable(out, layout);
    PutAllocationTableLists(out, layout);
    PutDirectory(out, layout, streamName);
    PutStreamData(out, layout, stream);
    if (out.Size() != fileSize)
        throw Failure(QStringLiteral("Container layout mismatch"));
    return out.TakeBytes();
}

} // namespace CompoundFile
