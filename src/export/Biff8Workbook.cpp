// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the records of a BIFF8 workbook stream and wraps it in its container.
#include "export/Biff8Workbook.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QHash>

#include "export/CompoundFile.h"
#include "export/LittleEndianBuffer.h"
#include "platform/Failure.h"

namespace Biff8 {
namespace {

namespace Rec {
constexpr uint16_t Bof = 0x0809;
constexpr uint16_t Eof = 0x000A;
constexpr uint16_t InterfaceHdr = 0x00E1;
constexpr uint16_t Mms = 0x00C1;
constexpr uint16_t InterfaceEnd = 0x00E2;
constexpr uint16_t WriteAccess = 0x005C;
constexpr uint16_t CodePage = 0x0042;
constexpr uint16_t Dsf = 0x0161;
constexpr uint16_t TabId = 0x013D;
constexpr uint16_t FnGroupCount = 0x009C;
constexpr uint16_t WindowProtect = 0x0019;
constexpr uint16_t Protect = 0x0012;
constexpr uint16_t Password = 0x0013;
constexpr uint16_t Prot4Rev = 0x01AF;
constexpr uint16_t Prot4RevPass = 0x01BC;
constexpr uint16_t Window1 = 0x003D;
constexpr uint16_t Backup = 0x0040;
constexpr uint16_t HideObj = 0x008D;
constexpr uint16_t DateMode = 0x0022;
constexpr uint16_t Precision = 0x000E;
constexpr uint16_t RefreshAll = 0x01B7;
constexpr uint16_t BookBool = 0x00DA;
constexpr uint16_t Font = 0x0031;
constexpr uint16_t Xf = 0x00E0;
constexpr uint16_t Style = 0x0293;
constexpr uint16_t UsesElfs = 0x0160;
constexpr uint16_t BoundSheet = 0x0085;
constexpr uint16_t Country = 0x008C;
constexpr uint16_t Sst = 0x00FC;
constexpr uint16_t Continue = 0x003C;
constexpr uint16_t ExtSst = 0x00FF;
constexpr uint16_t Index = 0x020B;
constexpr uint16_t CalcMode = 0x000D;
constexpr uint16_t CalcCount = 0x000C;
constexpr uint16_t RefMode = 0x000F;
constexpr uint16_t Iteration = 0x0011;
constexpr uint16_t Delta = 0x0010;
constexpr uint16_t SaveRecalc = 0x005F;
constexpr uint16_t PrintHeaders = 0x002A;
constexpr uint16_t PrintGridlines = 0x002B;
constexpr uint16_t GridSet = 0x0082;
constexpr uint16_t Guts = 0x0080;
constexpr uint16_t DefaultRowHeight = 0x0225;
constexpr uint16_t WsBool = 0x0081;
constexpr uint16_t DefColWidth = 0x0055;
constexpr uint16_t Dimension = 0x0200;
constexpr uint16_t Row = 0x0208;
constexpr uint16_t Number = 0x0203;
constexpr uint16_t LabelSst = 0x00FD;
constexpr uint16_t DbCell = 0x00D7;
constexpr uint16_t Window2 = 0x023E;
} // namespace Rec

constexpr qsizetype MaxRecordData = 8224;
constexpr uint16_t Biff8Version = 0x0600;
constexpr uint16_t SubstreamGlobals = 0x0005;
constexpr uint16_t SubstreamWorksheet = 0x0010;
constexpr uint16_t UnicodeCodePage = 1200;
constexpr uint16_t CellXfIndex = 15; // the first cell format after the 15 style formats
constexpr qsizetype RowsPerBlock = 32;
constexpr qsizetype RowRecordSize = 4 + 16;
constexpr uint16_t DefaultRowHeightTwips = 0x00FF;

// Writes records (type, length, data) into the stream, patching each length
// when the record is complete.
class RecordWriter {
public:
    LittleEndianBuffer &Data() { return out_; }
    qsizetype Position() const { return out_.Size(); }

    void Begin(uint16_t type)
    {
        start_ = out_.Size();
        out_.Put16(type);
        out_.Put16(0);
    }
    void End()
    {
        const qsizetype length = out_.Size() - start_ - 4;
        if (length > MaxRecordData)
            throw Failure(QStringLiteral("Workbook record too long"));
        out_.Patch16(start_ + 2, static_cast<uint16_t>(length));
    }
    // Offset of the current position from the start of the open record.
    qsizetype OffsetInRecord() const { return out_.Size() - start_; }
    qsizetype DataInRecord() const { return out_.Size() - start_ - 4; }

    void Empty(uint16_t type)
    {
        Begin(type);
        End();
    }
    void Word(uint16_t type, uint16_t value)
    {
        Begin(type);
        out_.Put16(value);
        End();
    }

    QByteArray Take() { return out_.TakeBytes(); }

private:
    LittleEndianBuffer out_;
    qsizetype start_ = 0;
};

bool NeedsWideCharacters(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

void PutCharacters(LittleEndianBuffer &out, const QChar *chars, qsizetype count, bool wide)
{
    for (qsizetype i = 0; i < count; ++i) {
        if (wide)
            out.Put16(chars[i].unicode());
        else
            out.Put8(static_cast<uint8_t>(chars[i].unicode()));
    }
}

// A short string: one-byte length, option byte, characters.
void PutShortString(LittleEndianBuffer &out, const QString &text)
{
    const bool wide = NeedsWideCharacters(text);
    out.Put8(static_cast<uint8_t>(text.size()));
    out.Put8(wide ? 1 : 0);
    PutCharacters(out, text.constData(), text.size(), wide);
}

void PutBof(RecordWriter &w, uint16_t substream)
{
    w.Begin(Rec::Bof);
    auto &d = w.Data();
    d.Put16(Biff8Version);
    d.Put16(substream);
    d.Put16(0x0DBB);     // build
    d.Put16(0x07CC);     // year
    d.Put32(0);          // file history flags
    d.Put32(0x00000006); // lowest version that reads every record: BIFF8
    w.End();
}

void PutFont(RecordWriter &w)
{
    w.Begin(Rec::Font);
    auto &d = w.Data();
    d.Put16(200);    // 10 point
    d.Put16(0);      // no italic, strike-out, outline, shadow
    d.Put16(0x7FFF); // automatic colour
    d.Put16(400);    // normal weight
    d.Put16(0);      // no super- or subscript
    d.Put8(0);       // no underline
    d.Put8(0);       // family
    d.Put8(0);       // character set
    d.Put8(0);
    PutShortString(d, QStringLiteral("Arial"));
    w.End();
}

// Cell formats: 15 style formats (the first is "Normal") and one cell format
// based on it, which every cell uses.
void PutXf(RecordWriter &w, bool styleFormat, uint8_t usedAttributes)
{
    w.Begin(Rec::Xf);
    auto &d = w.Data();
    d.Put16(0);                             // font
    d.Put16(0);                             // number format "General"
    d.Put16(styleFormat ? 0xFFF5 : 0x0001); // locked; style with no parent, or cell of style 0
    d.Put8(0x20);                           // general alignment, bottom
    d.Put8(0);                              // no rotation
    d.Put8(0);                              // no indent
    d.Put8(usedAttributes);
    d.Put32(0); // no borders
    d.Put32(0);
    d.Put16(0x20C0); // pattern colours: automatic
    w.End();
}

void PutWriteAccess(RecordWriter &w)
{
    // The user name padded with blanks to its fixed 112 bytes.
    const QByteArray name = QByteArrayLiteral("KORVANEX");
    w.Begin(Rec::WriteAccess);
    auto &d = w.Data();
    d.Put16(static_cast<uint16_t>(name.size()));
    d.Put8(0);
    d.PutBytes(name);
    d.PutBytes(QByteArray(112 - 3 - name.size(), ' '));
    w.End();
}

struct SstBucket {
    uint32_t streamPosition;
    uint16_t offsetInRecord;
};

// The shared string table, continued over further records where it exceeds
// one record; a string is split between characters only, and its remainder
// starts with a fresh option byte.
std::vector<SstBucket> PutSharedStrings(RecordWriter &w, const std::vector<const QString *> &strings,
                                        uint32_t totalReferences, qsizetype stringsPerBucket)
{
    std::vector<SstBucket> buckets;
    auto &d = w.Data();
    w.Begin(Rec::Sst);
    d.Put32(totalReferences);
    d.Put32(static_cast<uint32_t>(strings.size()));
    for (size_t i = 0; i < strings.size(); ++i) {
        const QString &s = *strings[i];
        const bool wide = NeedsWideCharacters(s);
        const qsizetype charBytes = wide ? 2 : 1;
        // The string's header and its first character stay together.
        if (w.DataInRecord() + 3 + charBytes > MaxRecordData) {
            w.End();
            w.Begin(Rec::Continue);
        }
        if (static_cast<qsizetype>(i) % stringsPerBucket == 0)
            buckets.push_back({static_cast<uint32_t>(w.Position()), static_cast<uint16_t>(w.OffsetInRecord())});
        d.Put16(static_cast<uint16_t>(s.size()));
        d.Put8(wide ? 1 : 0);
        qsizetype done = 0;
        while (done < s.size()) {
            const qsizetype room = (MaxRecordData - w.DataInRecord()) / charBytes;
            if (room == 0) {
                w.End();
                w.Begin(Rec::Continue);
                d.Put8(wide ? 1 : 0);
                continue;
            }
            const qsizetype take = std::min(room, s.size() - done);
            PutCharacters(d, s.constData() + done, take, wide);
            done += take;
        }
    }
    w.End();
    return buckets;
}

void PutExtSst(RecordWriter &w, const std::vector<SstBucket> &buckets, qsizetype stringsPerBucket)
{
    w.Begin(Rec::ExtSst);
    auto &d = w.Data();
    d.Put16(static_cast<uint16_t>(stringsPerBucket));
    for (const SstBucket &b : buckets) {
        d.Put32(b.streamPosition);
        d.Put16(b.offsetInRecord);
        d.Put16(0);
    }
    w.End();
}

struct RowSpan {
    int first = 0; // first column holding a cell
    int end = 0;   // one past the last; equal to first for an empty row
};

RowSpan SpanOf(const Sheet &sheet, qsizetype row)
{
    RowSpan span;
    bool any = false;
    for (int c = 0; c < sheet.ColumnCount(); ++c) {
        if (sheet.Cell(row, c).IsEmpty())
            continue;
        if (!any)
            span.first = c;
        span.end = c + 1;
        any = true;
    }
    return span;
}

void CheckLimits(const Sheet &sheet)
{
    if (sheet.UsedRowCount() > MaxRows)
        throw Failure(QStringLiteral("Too many rows for an Excel 97-2003 workbook"));
    if (sheet.ColumnCount() > MaxColumns)
        throw Failure(QStringLiteral("Too many columns for an Excel 97-2003 workbook"));
    if (sheet.LongestText() > MaxTextLength)
        throw Failure(QStringLiteral("Text too long for a workbook cell"));
    const QString &name = sheet.Name();
    if (name.isEmpty() || name.size() > MaxSheetNameLength)
        throw Failure(QStringLiteral("Invalid worksheet name"));
}

} // namespace

QByteArray WorkbookStream(const Sheet &sheet)
{
    CheckLimits(sheet);

    // Used range, and the shared strings in order of first use.
    const qsizetype rowEnd = sheet.UsedRowCount();
    qsizetype rowFirst = rowEnd;
    int colFirst = sheet.ColumnCount();
    int colEnd = 0;
    std::vector<const QString *> strings;
    QHash<QString, uint32_t> stringIndex;
    std::vector<uint32_t> cellString(static_cast<size_t>(rowEnd * sheet.ColumnCount()), 0);
    uint32_t stringReferences = 0;
    for (qsizetype r = 0; r < rowEnd; ++r) {
        for (int c = 0; c < sheet.ColumnCount(); ++c) {
            const SheetCell &cell = sheet.Cell(r, c);
            if (cell.IsEmpty())
                continue;
            rowFirst = std::min(rowFirst, r);
            colFirst = std::min(colFirst, c);
            colEnd = std::max(colEnd, c + 1);
            if (!cell.IsText())
                continue;
            ++stringReferences;
            auto found = stringIndex.constFind(cell.TextValue());
            uint32_t index;
            if (found == stringIndex.constEnd()) {
                index = static_cast<uint32_t>(strings.size());
                stringIndex.insert(cell.TextValue(), index);
                strings.push_back(&cell.TextValue());
            } else {
                index = found.value();
            }
            cellString[static_cast<size_t>(r * sheet.ColumnCount() + c)] = index;
        }
    }
    if (rowEnd == 0) {
        rowFirst = 0;
        colFirst = 0;
    }

    RecordWriter w;
    auto &d = w.Data();
    d.Reserve(4096 + rowEnd * (RowRecordSize + 40) + stringReferences * 16);

    // Workbook globals.
    PutBof(w, SubstreamGlobals);
    w.Word(Rec::InterfaceHdr, UnicodeCodePage);
    w.Word(Rec::Mms, 0);
    w.Empty(Rec::InterfaceEnd);
    PutWriteAccess(w);
    w.Word(Rec::CodePage, UnicodeCodePage);
    w.Word(Rec::Dsf, 0);
    w.Word(Rec::TabId, 1);
    w.Word(Rec::FnGroupCount, 14);
    w.Word(Rec::WindowProtect, 0);
    w.Word(Rec::Protect, 0);
    w.Word(Rec::Password, 0);
    w.Word(Rec::Prot4Rev, 0);
    w.Word(Rec::Prot4RevPass, 0);
    w.Begin(Rec::Window1);
    d.Put16(360);    // left, in twips
    d.Put16(270);    // top
    d.Put16(14940);  // width
    d.Put16(9150);   // height
    d.Put16(0x0038); // scroll bars and sheet tabs shown
    d.Put16(0);      // active sheet
    d.Put16(0);      // first visible tab
    d.Put16(1);      // selected sheets
    d.Put16(600);    // tab bar width ratio
    w.End();
    w.Word(Rec::Backup, 0);
    w.Word(Rec::HideObj, 0);
    w.Word(Rec::DateMode, 0);
    w.Word(Rec::Precision, 1);
    w.Word(Rec::RefreshAll, 0);
    w.Word(Rec::BookBool, 0);
    for (int i = 0; i < 4; ++i)
        PutFont(w);
    PutXf(w, true, 0x00);
    for (int i = 1; i < 15; ++i)
        PutXf(w, true, 0xF4);
    PutXf(w, false, 0x00);
    w.Begin(Rec::Style);
    d.Put16(0x8000); // built-in style of format 0
    d.Put8(0);       // "Normal"
    d.Put8(0xFF);
    w.End();
    w.Word(Rec::UsesElfs, 0);
    w.Begin(Rec::BoundSheet);
    const qsizetype sheetOffsetField = w.Position();
    d.Put32(0); // stream position of the worksheet, patched below
    d.Put8(0);  // visible
    d.Put8(0);  // worksheet
    PutShortString(d, sheet.Name());
    w.End();
    w.Begin(Rec::Country);
    d.Put16(1);
    d.Put16(1);
    w.End();
    if (!strings.empty()) {
        const qsizetype perBucket = std::max<qsizetype>(8, (static_cast<qsizetype>(strings.size()) + 127) / 128);
        const auto buckets = PutSharedStrings(w, strings, stringReferences, perBucket);
        PutExtSst(w, buckets, perBucket);
    }
    w.Empty(Rec::Eof);

    // Worksheet.
    d.Patch32(sheetOffsetField, static_cast<uint32_t>(w.Position()));
    PutBof(w, SubstreamWorksheet);
    const qsizetype blockCount = (rowEnd - rowFirst + RowsPerBlock - 1) / RowsPerBlock;
    w.Begin(Rec::Index);
    d.Put32(0);
    d.Put32(static_cast<uint32_t>(rowFirst));
    d.Put32(static_cast<uint32_t>(rowEnd));
    const qsizetype defColWidthField = w.Position();
    d.Put32(0);
    const qsizetype dbCellFields = w.Position();
    for (qsizetype i = 0; i < blockCount; ++i)
        d.Put32(0);
    w.End();
    w.Word(Rec::CalcMode, 1);
    w.Word(Rec::CalcCount, 100);
    w.Word(Rec::RefMode, 1);
    w.Word(Rec::Iteration, 0);
    w.Begin(Rec::Delta);
    d.PutDouble(0.001);
    w.End();
    w.Word(Rec::SaveRecalc, 1);
    w.Word(Rec::PrintHeaders, 0);
    w.Word(Rec::PrintGridlines, 0);
    w.Word(Rec::GridSet, 1);
    w.Begin(Rec::Guts);
    d.PutZeros(8);
    w.End();
    w.Begin(Rec::DefaultRowHeight);
    d.Put16(0);
    d.Put16(DefaultRowHeightTwips);
    w.End();
    w.Word(Rec::WsBool, 0x04C1);
    d.Patch32(defColWidthField, static_cast<uint32_t>(w.Position()));
    w.Word(Rec::DefColWidth, 8);
    w.Begin(Rec::Dimension);
    d.Put32(static_cast<uint32_t>(rowFirst));
    d.Put32(static_cast<uint32_t>(rowEnd));
    d.Put16(static_cast<uint16_t>(colFirst));
    d.Put16(static_cast<uint16_t>(colEnd));
    d.Put16(0);
    w.End();

    // Rows in blocks of 32: the blocks' row records, then their cells, then
    // the block's cell index.
    std::vector<qsizetype> firstCellOfRow;
    for (qsizetype block = 0; block < blockCount; ++block) {
        const qsizetype begin = rowFirst + block * RowsPerBlock;
        const qsizetype end = std::min(begin + RowsPerBlock, rowEnd);
        const qsizetype firstRowRecord = w.Position();
        for (qsizetype r = begin; r < end; ++r) {
            const RowSpan span = SpanOf(sheet, r);
            w.Begin(Rec::Row);
            d.Put16(static_cast<uint16_t>(r));
            d.Put16(static_cast<uint16_t>(span.first));
            d.Put16(static_cast<uint16_t>(span.end));
            d.Put16(DefaultRowHeightTwips);
            d.Put16(0);
            d.Put16(0);
            d.Put16(0x0100);
            d.Put16(CellXfIndex);
            w.End();
        }
        firstCellOfRow.clear();
        for (qsizetype r = begin; r < end; ++r) {
            firstCellOfRow.push_back(w.Position());
            for (int c = 0; c < sheet.ColumnCount(); ++c) {
                const SheetCell &cell = sheet.Cell(r, c);
                if (cell.IsNumber()) {
                    w.Begin(Rec::Number);
                    d.Put16(static_cast<uint16_t>(r));
                    d.Put16(static_cast<uint16_t>(c));
                    d.Put16(CellXfIndex);
                    d.PutDouble(cell.NumberValue());
                    w.End();
                } else if (cell.IsText()) {
                    w.Begin(Rec::LabelSst);
                    d.Put16(static_cast<uint16_t>(r));
                    d.Put16(static_cast<uint16_t>(c));
                    d.Put16(CellXfIndex);
                    d.Put32(cellString[static_cast<size_t>(r * sheet.ColumnCount() + c)]);
                    w.End();
                }
            }
        }
        const qsizetype dbCell = w.Position();
        d.Patch32(dbCellFields + 4 * block, static_cast<uint32_t>(dbCell));
        w.Begin(Rec::DbCell);
        d.Put32(static_cast<uint32_t>(dbCell - firstRowRecord));
        // The first row's cells are measured from the second row record, each
        // further row's from the previous row's first cell.
        qsizetype from = firstRowRecord + RowRecordSize;
        for (qsizetype at : firstCellOfRow) {
            d.Put16(static_cast<uint16_t>(at - from));
            from = at;
        }
        w.End();
    }

    w.Begin(Rec::Window2);
    d.Put16(0x06B6); // gridlines, headers, zeros, outline symbols, selected, active
    d.Put16(0);      // top row shown
    d.Put16(0);      // left column shown
    d.Put16(64);     // automatic gridline colour
    d.Put16(0);
    d.Put16(0); // page break preview zoom: default
    d.Put16(0); // normal view zoom: default
    d.Put32(0);
    w.End();
    w.Empty(Rec::Eof);
    return w.Take();
}

QByteArray WorkbookFile(const Sheet &sheet)
{
    return CompoundFile::BuildWithOneStream(QStringLiteral("Workbook"), WorkbookStream(sheet));
}

} // namespace Biff8
