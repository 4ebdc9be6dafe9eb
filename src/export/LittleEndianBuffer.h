// SPDX-License-Identifier: GPL-3.0-or-later
// A growing byte buffer that stores integers and doubles least significant byte first.
#pragma once

#include <cstdint>
#include <cstring>

#include <QByteArray>

class LittleEndianBuffer {
public:
    qsizetype Size() const { return bytes_.size(); }
    const QByteArray &Bytes() const { return bytes_; }
    QByteArray TakeBytes() { return std::move(bytes_); }
    void Reserve(qsizetype size) { bytes_.reserve(size); }

    void Put8(uint8_t value) { bytes_.append(static_cast<char>(value)); }
    void Put16(uint16_t value)
    {
        Put8(static_cast<uint8_t>(value));
        Put8(static_cast<uint8_t>(value >> 8));
    }
    void Put32(uint32_t value)
    {
        Put16(static_cast<uint16_t>(value));
        Put16(static_cast<uint16_t>(value >> 16));
    }
    void Put64(uint64_t value)
    {
        Put32(static_cast<uint32_t>(value));
        Put32(static_cast<uint32_t>(value >> 32));
    }
    void PutDouble(double value)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Put64(bits);
    }
    void PutBytes(const QByteArray &data) { bytes_.append(data); }
    void PutBytes(const char *data, qsizetype size) { bytes_.append(data, size); }
    void PutZeros(qsizetype count) { bytes_.append(count, '\0'); }
    // Pads with the fill byte until the size is a multiple of unit.
    void PadTo(qsizetype unit, char fill = '\0')
    {
        const qsizetype rest = bytes_.size() % unit;
        if (rest != 0)
            bytes_.append(unit - rest, fill);
    }

    // Overwrites bytes already written, at a position counted from the start.
    void Patch16(qsizetype at, uint16_t value)
    {
        bytes_[at] = static_cast<char>(value);
        bytes_[at + 1] = static_cast<char>(value >> 8);
    }
    void Patch32(qsizetype at, uint32_t value)
    {
        Patch16(at, static_cast<uint16_t>(value));
        Patch16(at + 2, static_cast<uint16_t>(value >> 16));
    }

private:
    QByteArray bytes_;
};
