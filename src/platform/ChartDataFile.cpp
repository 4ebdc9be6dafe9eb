// SPDX-License-Identifier: GPL-3.0-or-later
// The chart group's data block: its text layout, writer and strict reader.
#include "platform/ChartDataFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <QFile>

#include "platform/BackgroundWork.h"
#include "platform/ChartComponent.h"
#include "platform/Failure.h"

namespace ChartDataFile {

namespace {

// Kept without a line break, because it is compared with what Reader::Line returns, which has its
// break cut off.
constexpr char Mark[] = "KORVANEX CHART DATA 1";
constexpr char EndMark[] = "END CHART DATA";
// The shortest point line: "0 0" and a line feed.
constexpr qsizetype ShortestPointLine = 4;

// std::to_chars without a precision gives the shortest text that reads back to the same double, at
// most 24 characters, so the buffer has room. It writes no terminating zero, hence the length
// taken from result.ptr.
void AppendNumber(QByteArray &out, double value)
{
    char buffer[32];
    if (std::isfinite(value)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr - buffer);
        return;
    }
    // Copying the bits keeps the sign and payload of a NaN. Positive infinity becomes
    // 0x7FF0000000000000, 18 characters, the length ParseNumber looks for.
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::snprintf(buffer, sizeof buffer, "0x%016llX", static_cast<unsigned long long>(bits));
    out.append(buffer);
}

void AppendLine(QByteArray &out, const char *text)
{
    out.append(text);
    out.append("\r\n");
}

// Never returns, so the checks that call it need no return of their own.
[[noreturn]] void Damaged(const char *why)
{
    throw Failure(QStringLiteral("The chart data is damaged: %1").arg(QLatin1String(why)));
}

// Reads the block line by line.
class Reader {
public:
    // Only a view is kept, and the lines handed out point into it, so the bytes must outlive the
    // reader and its lines.
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

    // The next line without its break; a block must end every line with one.
    QByteArrayView Line()
    {
        // With nothing left this finds no break either, so reading past the last line is refused
        // as well.
        const qsizetype end = bytes_.indexOf('\n', pos_);
        if (end < 0)
            Damaged("it ends in the middle");
        qsizetype stop = end;
        // The comparison with pos_ keeps an empty line from looking at the byte before it. Only
        // one CR is dropped; a second stays in the line and fails the checks there.
        if (stop > pos_ && bytes_[stop - 1] == '\r')
            --stop;
        const QByteArrayView line = bytes_.sliced(pos_, stop - pos_);
        pos_ = end + 1;
        return line;
    }

    qsizetype Position() const { return pos_; }
    qsizetype Remaining() const { return bytes_.size() - pos_; }

private:
    QByteArrayView bytes_;
    qsizetype pos_ = 0;
};

double ParseNumber(QByteArrayView token)
{
    if (token.isEmpty())
        Damaged("a number is missing");
    const char *first = token.data();
    const char *last = first + token.size();
    // std::from_chars takes no "0x" prefix, so it starts two characters in; the 16 digits left
    // fill 64 bits exactly and cannot overflow.
    if (token.size() == 18 && token.startsWith("0x")) {
        uint64_t bits = 0;
        const auto result = std::from_chars(first + 2, last, bits, 16);
        if (result.ec != std::errc() || result.ptr != last)
            Damaged("a value is not a number");
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        // Finite values have a decimal form, so 0x3FF0000000000000 is refused although its bits
        // are those of 1.0.
        if (std::isfinite(value))
            Damaged("a value is not in its written form");
        return value;
    }
    // Only the decimal forms the writer produces: sign, digits, point, exponent.
    for (const char c : token) {
        // std::from_chars would also take "inf" and "nan", which the writer puts in hex.
        if (!((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e'))
            Damaged("a value is not a number");
    }
    double value = 0.0;
    const auto result = std::from_chars(first, last, value);
    // Catches what the character check lets through: "1.5-2" stops before its end, and "1e999" is
    // out of range.
    if (result.ec != std::errc() || result.ptr != last || !std::isfinite(value))
        Damaged("a value is not a number");
    return value;
}

qsizetype ParseCount(QByteArrayView line, const char *keyword, qsizetype limit)
{
    const qsizetype keywordLength = static_cast<qsizetype>(std::strlen(keyword));
    // The size check demands at least one character after the blank: "SERIES 5" has 8, one more
    // than the 7 of keyword and blank.
    if (!line.startsWith(keyword) || line.size() <= keywordLength + 1 || line[keywordLength] != ' ')
        Damaged("a count line is missing");
    const QByteArrayView digits = line.sliced(keywordLength + 1);
    // Ten digits always fit a long long, so the conversion below cannot overflow and its result
    // needs no check.
    if (digits.size() > 10)
        Damaged("a count is too large");
    for (const char c : digits) {
        if (c < '0' || c > '9')
            Damaged("a count is not a number");
    }
    long long count = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (count > limit)
        Damaged("a count is larger than the data can hold");
    return static_cast<qsizetype>(count);
}

} // namespace

// Each series must have at least as many y as x values, since x alone sets the count and y is read
// by the same index.
QByteArray Format(const ChartGroupValues &group, WorkProgress *progress)
{
    qsizetype points = 0;
    for (const ChartSeriesValues &series : group.series)
        points += static_cast<qsizetype>(series.x.size());
    if (progress)
        progress->Start(points);
    qsizetype written = 0;
    QByteArray out;
    // An estimate to save regrowing: two series of 1000 points reserve 64 + 32 + 48000 bytes.
    // Longer text still fits, as the array grows.
    out.reserve(64 + 16 * group.series.size() + 24 * points);
    AppendLine(out, Mark);
    out.append("HOLE ");
    AppendNumber(out, group.hole);
    out.append("\r\n");
    out.append("SERIES ");
    out.append(QByteArray::number(static_cast<qlonglong>(group.series.size())));
    out.append("\r\n");
    for (const ChartSeriesValues &series : group.series) {
        out.append("POINTS ");
        out.append(QByteArray::number(static_cast<qlonglong>(series.x.size())));
        out.append("\r\n");
        for (size_t i = 0; i < series.x.size(); ++i) {
            AppendNumber(out, series.x[i]);
            out.append(' ');
            AppendNumber(out, series.y[i]);
            out.append("\r\n");
            if (progress) {
                progress->StopIfCancelled();
                progress->Advance(++written);
            }
        }
    }
    AppendLine(out, EndMark);
    return out;
}

bool BeginsWithMark(QByteArrayView bytes)
{
    // The break after the mark must be there too, so a first line that merely starts with the mark
    // does not count. The size is compared before that byte is read.
    const QByteArrayView mark(Mark);
    return bytes.startsWith(mark) && bytes.size() > mark.size() &&
           (bytes[mark.size()] == '\r' || bytes[mark.size()] == '\n');
}

qsizetype Parse(QByteArrayView bytes, ChartGroupValues &group, WorkProgress *progress)
{
    if (progress)
        progress->Start(bytes.size());
    Reader reader(bytes);
    if (reader.Line() != QByteArrayView(Mark))
        Damaged("it does not begin with the chart data mark");

    // Filled apart from group and moved there only after the end mark, so damage or a cancel on
    // the way leaves group untouched.
    ChartGroupValues read;
    const QByteArrayView holeLine = reader.Line();
    if (!holeLine.startsWith("HOLE "))
        Damaged("the hole value is missing");
    read.hole = ParseNumber(holeLine.sliced(5));

    const qsizetype seriesCount = ParseCount(reader.Line(), "SERIES", MaxSeries);
    read.series.resize(static_cast<size_t>(seriesCount));
    for (ChartSeriesValues &series : read.series) {
        // A point takes at least 4 bytes, so 400 bytes left allow a count of 100 at most.
        const qsizetype limit = std::min<qsizetype>(MaxChartPoints, reader.Remaining() / ShortestPointLine);
        const qsizetype count = ParseCount(reader.Line(), "POINTS", limit);
        // Room grows with the lines actually read, whatever the count claims.
        constexpr qsizetype Chunk = 65536;
        series.x.reserve(static_cast<size_t>(std::min(count, Chunk)));
        series.y.reserve(static_cast<size_t>(std::min(count, Chunk)));
        for (qsizetype i = 0; i < count; ++i) {
            const QByteArrayView line = reader.Line();
            const qsizetype blank = line.indexOf(' ');
            // Exactly one blank may stand in the line; one at either end leaves an empty token,
            // which ParseNumber refuses.
            if (blank < 0 || line.indexOf(' ', blank + 1) >= 0)
                Damaged("a point line does not hold two values");
            series.x.push_back(ParseNumber(line.first(blank)));
            series.y.push_back(ParseNumber(line.sliced(blank + 1)));
            if (progress) {
                progress->StopIfCancelled();
                progress->Advance(reader.Position());
            }
        }
    }
    if (reader.Line() != QByteArrayView(EndMark))
        Damaged("the end mark is missing");
    group = std::move(read);
    // Bytes after the block are part of the total, so this last step brings the progress to its
    // end.
    if (progress)
        progress->Advance(bytes.size());
    return reader.Position();
}

ChartGroupValues Read(QIODevice &device, WorkProgress *progress)
{
    if (!device.isReadable())
        throw Failure(QStringLiteral("Cannot read the chart data: %1").arg(device.errorString()));
    // Peeking leaves the position alone and turns away a foreign file before it is mapped or read
    // whole.
    if (!BeginsWithMark(device.peek(64)))
        Damaged("it does not begin with the chart data mark");
    const qint64 start = device.pos();
    ChartGroupValues group;
    qsizetype used = 0;
    auto *file = qobject_cast<QFile *>(&device);
    // Null for other devices, for nothing left to read and for a failed mapping; the bytes are
    // then read into memory instead.
    uchar *mapped = file && file->size() > start ? file->map(start, file->size() - start) : nullptr;
    if (mapped) {
        const QByteArrayView bytes(reinterpret_cast<const char *>(mapped), file->size() - start);
        try {
            used = Parse(bytes, group, progress);
        } catch (...) {
            // Also reached by WorkCancelled. The values were copied out of the mapping, so it can
            // go on either path.
            file->unmap(mapped);
            throw;
        }
        file->unmap(mapped);
    } else {
        used = Parse(device.readAll(), group, progress);
    }
    // Mapping did not move the position and readAll moved it to the end; both are set right behind
    // the block here.
    if (!device.isSequential())
        device.seek(start + used);
    return group;
}

} // namespace ChartDataFile
