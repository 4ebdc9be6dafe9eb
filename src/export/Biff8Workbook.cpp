// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the records of a BIFF8 workbook stream and wraps it in its container.
#include "export/Biff8Workbook.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <QHash>

#include "export/CompoundFile.h"
#include "export/LittleEndianBuffer.h"
#include "platform/BackgroundWork.h"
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

// What the sheet holds, gathered in one pass: the used range and the
// shared strings in order of first use.
struct SheetContents {
    qsizetype rowFirst = 0;
    qsizetype rowEnd = 0;
    int colFirst = 0;
    int colEnd = 0;
    std::vector<const QString *> strings;
    // Each text cell's index in strings, by row and column.
    std::vector<uint32_t> cellString;
    uint32_t stringReferences = 0;

    qsizetype BlockCount() const { return (rowEnd - rowFirst + RowsPerBlock - 1) / RowsPerBlock; }
};

SheetContents GatherContents(const Sheet &sheet)
{
    SheetContents contents;
    contents.rowEnd = sheet.UsedRowCount();
    contents.rowFirst = contents.rowEnd;
    contents.colFirst = sheet.ColumnCount();
    contents.cellString.assign(static_cast<size_t>(contents.rowEnd * sheet.ColumnCount()), 0);
    QHash<QString, uint32_t> stringIndex;
    for (qsizetype r = 0; r < contents.rowEnd; ++r) {
        for (int c = 0; c < sheet.ColumnCount(); ++c) {
            const SheetCell &cell = sheet.Cell(r, c);
            if (cell.IsEmpty())
                continue;
            contents.rowFirst = std::min(contents.rowFirst, r);
            contents.colFirst = std::min(contents.colFirst, c);
            contents.colEnd = std::max(contents.colEnd, c + 1);
            if (!cell.IsText())
                continue;
            ++contents.stringReferences;
            auto found = stringIndex.constFind(cell.TextValue());
            uint32_t index;
            if (found == stringIndex.constEnd()) {
                index = static_cast<uint32_t>(contents.strings.size());
                stringIndex.insert(cell.TextValue(), index);
                contents.strings.push_back(&cell.TextValue());
            } else {
                index = found.value();
            }
            contents.cellString[static_cast<size_t>(r * sheet.ColumnCount() + c)] = index;
        }
    }
    if (contents.rowEnd == 0) {
        contents.rowFirst = 0;
        contents.colFirst = 0;
    }
    return contents;
}

// Workbook globals: the interface, the writer's name and the code page.
void PutInterface(RecordWriter &w)
{
    w.Word(Rec::InterfaceHdr, UnicodeCodePage);
    w.Word(Rec::Mms, 0);
    w.Empty(Rec::InterfaceEnd);
    PutWriteAccess(w);
    w.Word(Rec::CodePage, UnicodeCodePage);
    w.Word(Rec::Dsf, 0);
    w.Word(Rec::TabId, 1);
    w.Word(Rec::FnGroupCount, 14);
}

// Workbook globals: no protection of any kind.
void PutProtection(RecordWriter &w)
{
    w.Word(Rec::WindowProtect, 0);
    w.Word(Rec::Protect, 0);
    w.Word(Rec::Password, 0);
    w.Word(Rec::Prot4Rev, 0);
    w.Word(Rec::Prot4RevPass, 0);
}

void PutWindow1(RecordWriter &w)
{
    w.Begin(Rec::Window1);
    auto &d = w.Data();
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
}

void PutBookOptions(RecordWriter &w)
{
    w.Word(Rec::Backup, 0);
    w.Word(Rec::HideObj, 0);
    w.Word(Rec::DateMode, 0);
    w.Word(Rec::Precision, 1);
    w.Word(Rec::RefreshAll, 0);
    w.Word(Rec::BookBool, 0);
}

// Fonts, cell formats and the "Normal" style.
void PutFormats(RecordWriter &w)
{
    for (int i = 0; i < 4; ++i)
        PutFont(w);
    PutXf(w, true, 0x00);
    for (int i = 1; i < 15; ++i)
        PutXf(w, true, 0xF4);
    PutXf(w, false, 0x00);
    w.Begin(Rec::Style);
    auto &d = w.Data();
    d.Put16(0x8000); // built-in style of format 0
    d.Put8(0);       // "Normal"
    d.Put8(0xFF);
    w.End();
    w.Word(Rec::UsesElfs, 0);
}

// The worksheet's entry; returns where its stream position is to be patched.
qsizetype PutBoundSheet(RecordWriter &w, const QString &name)
{
    w.Begin(Rec::BoundSheet);
    auto &d = w.Data();
    const qsizetype sheetOffsetField = w.Position();
    d.Put32(0); // stream position of the worksheet, patched when it starts
    d.Put8(0);  // visible
    d.Put8(0);  // worksheet
    PutShortString(d, name);
    w.End();
    return sheetOffsetField;
}

// The workbook globals substream; returns where the worksheet's stream
// position is to be patched.
qsizetype PutWorkbookGlobals(RecordWriter &w, const Sheet &sheet, const SheetContents &contents)
{
    PutBof(w, SubstreamGlobals);
    PutInterface(w);
    PutProtection(w);
    PutWindow1(w);
    PutBookOptions(w);
    PutFormats(w);
    const qsizetype sheetOffsetField = PutBoundSheet(w, sheet.Name());
    w.Begin(Rec::Country);
    w.Data().Put16(1);
    w.Data().Put16(1);
    w.End();
    if (!contents.strings.empty()) {
        const qsizetype perBucket =
            std::max<qsizetype>(8, (static_cast<qsizetype>(contents.strings.size()) + 127) / 128);
        const auto buckets = PutSharedStrings(w, contents.strings, contents.stringReferences, perBucket);
        PutExtSst(w, buckets, perBucket);
    }
    w.Empty(Rec::Eof);
    return sheetOffsetField;
}

// Fields of the worksheet's row index that are patched once their records are written.
struct RowIndexFields {
    qsizetype defColWidth = 0;
    qsizetype dbCells = 0;
};

RowIndexFields PutRowIndex(RecordWriter &w, const SheetContents &contents)
{
    RowIndexFields fields;
    w.Begin(Rec::Index);
    auto &d = w.Data();
    d.Put32(0);
    d.Put32(static_cast<uint32_t>(contents.rowFirst));
    d.Put32(static_cast<uint32_t>(contents.rowEnd));
    fields.defColWidth = w.Position();
    d.Put32(0);
    fields.dbCells = w.Position();
    for (qsizetype i = 0; i < contents.BlockCount(); ++i)
        d.Put32(0);
    w.End();
    return fields;
}

void PutCalculationSettings(RecordWriter &w)
{
    w.Word(Rec::CalcMode, 1);
    w.Word(Rec::CalcCount, 100);
    w.Word(Rec::RefMode, 1);
    w.Word(Rec::Iteration, 0);
    w.Begin(Rec::Delta);
    w.Data().PutDouble(0.001);
    w.End();
    w.Word(Rec::SaveRecalc, 1);
}

void PutPrintAndSheetSettings(RecordWriter &w)
{
    w.Word(Rec::PrintHeaders, 0);
    w.Word(Rec::PrintGridlines, 0);
    w.Word(Rec::GridSet, 1);
    w.Begin(Rec::Guts);
    w.Data().PutZeros(8);
    w.End();
    w.Begin(Rec::DefaultRowHeight);
    w.Data().Put16(0);
    w.Data().Put16(DefaultRowHeightTwips);
    w.End();
    w.Word(Rec::WsBool, 0x04C1);
}

void PutDimension(RecordWriter &w, const SheetContents &contents)
{
    w.Begin(Rec::Dimension);
    auto &d = w.Data();
    d.Put32(static_cast<uint32_t>(contents.rowFirst));
    d.Put32(static_cast<uint32_t>(contents.rowEnd));
    d.Put16(static_cast<uint16_t>(contents.colFirst));
    d.Put16(static_cast<uint16_t>(contents.colEnd));
    d.Put16(0);
    w.End();
}

void PutRowRecord(RecordWriter &w, const Sheet &sheet, qsizetype r)
{
    const RowSpan span = SpanOf(sheet, r);
    w.Begin(Rec::Row);
    auto &d = w.Data();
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

void PutCells(RecordWriter &w, const Sheet &sheet, const SheetContents &contents, qsizetype r)
{
    auto &d = w.Data();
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
            d.Put32(contents.cellString[static_cast<size_t>(r * sheet.ColumnCount() + c)]);
            w.End();
        }
    }
}

// One block of up to 32 rows: its row records, then their cells, then the
// block's cell index, whose position the row index records.
void PutRowBlock(RecordWriter &w, const Sheet &sheet, const SheetContents &contents, qsizetype block,
                 const RowIndexFields &index)
{
    auto &d = w.Data();
    const qsizetype begin = contents.rowFirst + block * RowsPerBlock;
    const qsizetype end = std::min(begin + RowsPerBlock, contents.rowEnd);
    const qsizetype firstRowRecord = w.Position();
    for (qsizetype r = begin; r < end; ++r)
        PutRowRecord(w, sheet, r);
    std::vector<qsizetype> firstCellOfRow;
    for (qsizetype r = begin; r < end; ++r) {
        firstCellOfRow.push_back(w.Position());
        PutCells(w, sheet, contents, r);
    }
    const qsizetype dbCell = w.Position();
    d.Patch32(index.dbCells + 4 * block, static_cast<uint32_t>(dbCell));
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

void PutWindow2(RecordWriter &w)
{
    w.Begin(Rec::Window2);
    auto &d = w.Data();
    d.Put16(0x06B6); // gridlines, headers, zeros, outline symbols, selected, active
    d.Put16(0);      // top row shown
    d.Put16(0);      // left column shown
    d.Put16(64);     // automatic gridline colour
    d.Put16(0);
    d.Put16(0); // page break preview zoom: default
    d.Put16(0); // normal view zoom: default
    d.Put32(0);
    w.End();
}

// The worksheet substream.
void PutWorksheet(RecordWriter &w, const Sheet &sheet, const SheetContents &contents, WorkProgress *progress)
{
    PutBof(w, SubstreamWorksheet);
    const RowIndexFields index = PutRowIndex(w, contents);
    PutCalculationSettings(w);
    PutPrintAndSheetSettings(w);
    w.Data().Patch32(index.defColWidth, static_cast<uint32_t>(w.Position()));
    w.Word(Rec::DefColWidth, 8);
    PutDimension(w, contents);
    if (progress)
        progress->Start(contents.rowEnd - contents.rowFirst);
    for (qsizetype block = 0; block < contents.BlockCount(); ++block) {
        PutRowBlock(w, sheet, contents, block, index);
        if (progress) {
            progress->StopIfCancelled();
            progress->Advance(std::min((block + 1) * RowsPerBlock, contents.rowEnd - contents.rowFirst));
        }
    }
    PutWindow2(w);
    w.Empty(Rec::Eof);
}

} // namespace

QByteArray WorkbookStream(const Sheet &sheet, WorkProgress *progress)
{
    CheckLimits(sheet);
    const SheetContents contents = GatherContents(sheet);
    RecordWriter w;
    w.Data().Reserve(4096 + contents.rowEnd * (RowRecordSize + 40) + contents.stringReferences * 16);
    const qsizetype sheetOffsetField = PutWorkbookGlobals(w, sheet, contents);
    w.Data().Patch32(sheetOffsetField, static_cast<uint32_t>(w.Position()));
    PutWorksheet(w, sheet, contents, progress);
    return w.Take();
}

QByteArray WorkbookFile(const Sheet &sheet, WorkProgress *progress)
{
    return CompoundFile::BuildWithOneStream(QStringLiteral("Workbook"), WorkbookStream(sheet, progress));
}

} // namespace Biff8
