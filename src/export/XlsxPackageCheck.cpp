// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the zip central directory, unpacks each part and checks its size, checksum and XML ending.
#include "export/XlsxPackageCheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QByteArray>
#include <QFile>

#include <zlib.h>

namespace Xlsx {
namespace {

// Verifies a zip package by reading it back: it finds the end-of-directory record, follows the
// central directory entry by entry, and unpacks each part to compare its size and CRC-32 with the
// recorded ones. Bytes supplies range tests and number reads over the mapped file, Unpack feeds
// the data into a PartCheck, and XmlIsClosed inspects the ends that PartCheck kept. The first
// mismatch ends the check with false.
constexpr uint32_t EndOfDirectorySignature = 0x06054b50;
constexpr uint32_t DirectoryEntrySignature = 0x02014b50;
constexpr uint32_t LocalHeaderSignature = 0x04034b50;
constexpr qsizetype EndOfDirectorySize = 22;
constexpr qsizetype DirectoryEntrySize = 46;
constexpr qsizetype LocalHeaderSize = 30;
constexpr uint16_t MethodStored = 0;
constexpr uint16_t MethodDeflated = 8;

// A view of memory it does not own. U16, U32 and At do no range test, so the range must be
// established first, usually with Has.
class Bytes {
public:
    Bytes(const uchar *data, qsizetype size) : data_(data), size_(size) {}
    // Subtracting avoids an overflow in at + count. With size 100, at 60 and count 50, 60 <= 50
    // fails, and a count above the size gives a negative right side.
    bool Has(qsizetype at, qsizetype count) const { return at >= 0 && count >= 0 && at <= size_ - count; }
    // Zip numbers are little-endian: the bytes 50 4B are read as 0x4b50.
    uint16_t U16(qsizetype at) const { return static_cast<uint16_t>(data_[at] | data_[at + 1] << 8); }
    // The cast comes before the shift because a uint16_t would be promoted to a signed int, which
    // a high half of 0x8000 or more would overflow.
    uint32_t U32(qsizetype at) const { return U16(at) | static_cast<uint32_t>(U16(at + 2)) << 16; }
    const uchar *At(qsizetype at) const { return data_ + at; }
    qsizetype Size() const { return size_; }

private:
    const uchar *data_;
    qsizetype size_;
};

// What an unpacked part must show: its size, checksum, and for XML the
// closing tag of the element that opens it.
struct PartCheck {
    uint64_t size = 0;
    uLong crc = crc32(0, nullptr, 0);
    QByteArray head; // the first bytes
    QByteArray tail; // the last bytes

    void Add(const uchar *data, size_t count)
    {
        size += count;
        crc = crc32(crc, data, static_cast<uInt>(count));
        if (head.size() < 512)
            head.append(reinterpret_cast<const char *>(data), std::min<qsizetype>(512 - head.size(), count));
        tail.append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(count));
        // Keeping a rolling end means a closing tag split between two chunks is still seen whole.
        if (tail.size() > 512)
            tail = tail.right(512);
    }
};

bool Unpack(const uchar *data, uint64_t packedSize, uint16_t method, PartCheck &part)
{
    if (method == MethodStored) {
        part.Add(data, packedSize);
        return true;
    }
    if (method != MethodDeflated)
        return false;
    z_stream stream{};
    // Negative window bits select raw deflate data without zlib's header and trailer, which is how
    // zip stores it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    std::vector<uchar> buffer(256 * 1024);
    stream.next_in = const_cast<uchar *>(data);
    stream.avail_in = static_cast<uInt>(packedSize);
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        part.Add(buffer.data(), buffer.size() - stream.avail_out);
        // A completely filled buffer may mean that more output is waiting, so the loop then goes
        // on even with no input left.
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0)
            break; // input used up before the end of the compressed data
    }
    inflateEnd(&stream);
    // Cut-off data never reaches Z_STREAM_END, so a truncated part fails here.
    return result == Z_STREAM_END;
}

bool XmlIsClosed(const PartCheck &part)
{
    // The root element is the first one that is not a declaration.
    qsizetype at = 0;
    QByteArray root;
    while ((at = part.head.indexOf('<', at)) >= 0) {
        // In <?xml version="1.0"?><worksheet xmlns="..."> the first "<" is passed over and the
        // root becomes "worksheet".
        if (at + 1 < part.head.size() && part.head[at + 1] != '?' && part.head[at + 1] != '!') {
            qsizetype end = at + 1;
            while (end < part.head.size() && part.head[end] != ' ' && part.head[end] != '>' && part.head[end] != '/' &&
                   part.head[end] != '\r' && part.head[end] != '\n')
                ++end;
            root = part.head.mid(at + 1, end - at - 1);
            break;
        }
        ++at;
    }
    if (root.isEmpty())
        return false;
    return part.tail.trimmed().endsWith("</" + root + ">") || part.tail.trimmed().endsWith("/>");
}

} // namespace

bool PackageIsComplete(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < EndOfDirectorySize)
        return false;
    // The mapping lasts as long as file does, so each return below releases it.
    uchar *mapped = file.map(0, file.size());
    if (mapped == nullptr)
        return false;
    const Bytes zip(mapped, file.size());

    // The end-of-directory record: the last one, a comment may follow it.
    qsizetype end = zip.Size() - EndOfDirectorySize;
    // The comment's length is a 16-bit field, so the record starts at most 65535 bytes before its
    // last possible position. Every position tried leaves 22 bytes to read.
    const qsizetype lowest = std::max<qsizetype>(0, end - 65535);
    while (end >= lowest && zip.U32(end) != EndOfDirectorySignature)
        --end;
    if (end < lowest)
        return false;
    const uint16_t entries = zip.U16(end + 10);
    const qsizetype directorySize = zip.U32(end + 12);
    qsizetype at = zip.U32(end + 16);
    if (entries == 0 || !zip.Has(at, directorySize))
        return false;

    for (uint16_t i = 0; i < entries; ++i) {
        if (!zip.Has(at, DirectoryEntrySize) || zip.U32(at) != DirectoryEntrySignature)
            return false;
        const uint16_t method = zip.U16(at + 10);
        const uint32_t crc = zip.U32(at + 16);
        // The sizes come from the directory because a local header may hold zeros when they follow
        // the data instead.
        const uint32_t packedSize = zip.U32(at + 20);
        const uint32_t size = zip.U32(at + 24);
        const uint16_t nameLength = zip.U16(at + 28);
        // Skips the fixed part, name, extra field and comment: a 19-byte name with neither of the
        // others puts the next entry at + 65.
        const qsizetype next = at + DirectoryEntrySize + nameLength + zip.U16(at + 30) + zip.U16(at + 32);
        const qsizetype local = zip.U32(at + 42);
        if (!zip.Has(at + DirectoryEntrySize, nameLength))
            return false;
        const QByteArray name(reinterpret_cast<const char *>(zip.At(at + DirectoryEntrySize)), nameLength);

        if (!zip.Has(local, LocalHeaderSize) || zip.U32(local) != LocalHeaderSignature)
            return false;
        // The local header has its own name and extra lengths, and its extra field can differ from
        // the directory's, so the start of the data is computed from these.
        const qsizetype data = local + LocalHeaderSize + zip.U16(local + 26) + zip.U16(local + 28);
        if (!zip.Has(data, packedSize))
            return false;
        PartCheck part;
        if (!Unpack(zip.At(data), packedSize, method, part) || part.size != size || part.crc != crc)
            return false;
        if ((name.endsWith(".xml") || name.endsWith(".rels")) && !XmlIsClosed(part))
            return false;
        at = next;
    }
    return true;
}

} // namespace Xlsx
