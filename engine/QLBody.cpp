/*
 * Keeps the board as three layers of cells: Home is the solved order, Current the board as it
 * stands, and Initial a further copy that moves leave alone. Build or ReadFromStream fills all
 * three; after that Apply moves cells, in Current only. IsSolved and the other questions compare
 * Ids between Current and Home, while the rectangles come from the home place that each cell
 * carries with it. Columns and rows count from 1, and At throws out_of_range for a place outside
 * the layer.
 */
#include "engine/QLBody.h"

#include "common/ByteStream.h"
#include "common/LangChanger.h"
#include "common/QLError.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace
{
// Cells lie column after column, so the row runs fastest: column 2, row 3 is entry LayerSide + 2.
// The stored layers follow this order too.
int Index(int column, int row)
{
    if (column < 1 || column > LayerSide || row < 1 || row > LayerSide)
        throw std::out_of_range("board place out of range");
    return (column - 1) * LayerSide + (row - 1);
}

std::int32_t CheckedProduct(std::int64_t a, std::int64_t b)
{
    // Two 32-bit factors cannot overflow 64 bits, so the range test sees the true product.
    const std::int64_t p = a * b;
    if (p < INT32_MIN || p > INT32_MAX)
        throw std::overflow_error("board rectangle overflows");
    return static_cast<std::int32_t>(p);
}

void WriteLayer(QByteArray &out, const TLayer &layer)
{
    for (const TCell &cell : layer) {
        AppendInt32(out, cell.Id);
        AppendInt32(out, cell.HomeCol);
        AppendInt32(out, cell.HomeRow);
        AppendByte(out, cell.Flag);
        // The reserved bytes are written back as they were read, so a board that is loaded and
        // saved keeps them.
        out.append(reinterpret_cast<const char *>(cell.Reserved), 3);
    }
}

void ReadLayer(TByteReader &reader, TLayer &layer)
{
    for (TCell &cell : layer) {
        cell.Id = reader.ReadInt32();
        cell.HomeCol = reader.ReadInt32();
        cell.HomeRow = reader.ReadInt32();
        cell.Flag = reader.ReadByte();
        std::memcpy(cell.Reserved, reader.ReadBytes(3).data(), 3);
    }
}
} // namespace

TCell &TBody::At(TLayer &layer, int column, int row)
{
    return layer[size_t(Index(column, row))];
}

const TCell &TBody::At(const TLayer &layer, int column, int row)
{
    return layer[size_t(Index(column, row))];
}

bool TBody::SameLayer(const TLayer &a, const TLayer &b)
{
    // Compares whole cells, Flag and Reserved included, so two layers with the same Ids can still
    // differ here.
    return std::memcmp(a.data(), b.data(), sizeof(TLayer)) == 0;
}

void TBody::Build(int rows, int columns, bool emptyRow, bool emptyColumn)
{
    if (!ValidCounts(rows, columns, emptyRow, emptyColumn))
        throw std::out_of_range("board split out of range");
    Rows = rows;
    Columns = columns;
    EmptyRow = emptyRow ? 1 : 0;
    EmptyColumn = emptyColumn ? 1 : 0;
    for (int c = 1; c <= ColumnCount(); ++c) {
        for (int r = 1; r <= RowCount(); ++r) {
            TCell &cell = At(Current, c, r);
            // A place past the split belongs to the empty row or column. Only its Id is set; its
            // home numbers keep what they held and mean nothing.
            if (c > Columns || r > Rows) {
                cell.Id = 0;
            } else {
                cell.HomeCol = c;
                cell.HomeRow = r;
                // Ids run along the rows from 1, leaving 0 for empty places: with 3 columns,
                // column 2 of row 2 gets 3 + 2 = 5.
                cell.Id = (r - 1) * Columns + c;
                cell.Flag = 0;
            }
        }
    }
    Home = Current;
    Initial = Current;
}

bool TBody::IsSolved() const
{
    // Only Ids count, so empty places, all with Id 0, are interchangeable.
    for (int c = 1; c <= ColumnCount(); ++c)
        for (int r = 1; r <= RowCount(); ++r)
            if (At(Current, c, r).Id != At(Home, c, r).Id)
                return false;
    return true;
}

bool TBody::IsHomePlace(int column, int row) const
{
    return At(Current, column, row).Id == At(Home, column, row).Id;
}

bool TBody::IsEmptyPlace(int column, int row) const
{
    return At(Current, column, row).Id == 0;
}

std::int32_t TBody::HomeId(int column, int row) const
{
    return At(Home, column, row).Id;
}

bool TBody::IsHomeOf(int column, int row, TBoardPoint place) const
{
    return At(Current, place.X, place.Y).Id == At(Home, column, row).Id;
}

void TBody::Apply(const TLineShift &shift)
{
    const bool row = shift.Line == TLineKind::Row;
    const int length = LineLength(shift.Line);
    // Called just for its range check, so a bad line number throws even when there is no board.
    if (row)
        Index(1, shift.Index);
    else
        Index(shift.Index, 1);
    if (length <= 0)
        return; // no board yet
    const auto place = [&](int i) -> TCell & {
        return row ? At(Current, i, shift.Index) : At(Current, shift.Index, i);
    };
    // The line is copied out first; moving cells directly would overwrite some that have not been
    // moved yet.
    std::array<TCell, LayerSide> line{};
    for (int i = 1; i <= length; ++i)
        line[size_t(i - 1)] = place(i);
    for (int i = 1; i <= length; ++i)
        place(WrapPlace(i, shift.Cells, length)) = line[size_t(i - 1)];
}

void TBody::Shift(TBoardPoint from, TBoardPoint to)
{
    // Where the two places give no shift, the board stays as it is.
    if (const std::optional<TLineShift> shift = LineShiftBetween(from, to))
        Apply(*shift);
}

QRect TBody::CellRect(const TCell &cell, int cellWidth, int cellHeight) const
{
    // Home numbers may come straight from a stream, so they are widened before 1 is taken off.
    // With cells 100 wide, home column 3 starts at x = 200.
    return QRect(CheckedProduct(std::int64_t(cell.HomeCol) - 1, cellWidth),
                 CheckedProduct(std::int64_t(cell.HomeRow) - 1, cellHeight), cellWidth, cellHeight);
}

QRect TBody::HomeRect(int column, int row, int cellWidth, int cellHeight) const
{
    return CellRect(At(Home, column, row), cellWidth, cellHeight);
}

QRect TBody::SourceRect(int column, int row, int cellWidth, int cellHeight) const
{
    return CellRect(At(Current, column, row), cellWidth, cellHeight);
}

// The flags are taken as numbers, not bools, so that a stored 2 is refused instead of passing for
// true.
bool TBody::ValidCounts(std::int32_t rows, std::int32_t columns, std::int32_t emptyRow, std::int32_t emptyColumn)
{
    return rows >= 2 && rows <= 5 && columns >= 2 && columns <= 5 && (emptyRow == 0 || emptyRow == 1) &&
           (emptyColumn == 0 || emptyColumn == 1);
}

void TBody::ReadFromStream(TByteReader &reader)
{
    const std::int32_t rows = reader.ReadInt32(), columns = reader.ReadInt32();
    const std::int32_t emptyRow = reader.ReadInt32(), emptyColumn = reader.ReadInt32();
    if (!ValidCounts(rows, columns, emptyRow, emptyColumn))
        throw TQuiloraError(TMessages::Translate("the board is damaged (%1 x %2 cells, empty row %3, empty column %4)")
                                .arg(rows)
                                .arg(columns)
                                .arg(emptyRow)
                                .arg(emptyColumn));
    // The layers are read into a spare board and copied only when all three are in, so a read that
    // throws halfway leaves this one unchanged.
    TBody read;
    ReadLayer(reader, read.Home);
    ReadLayer(reader, read.Current);
    ReadLayer(reader, read.Initial);
    Home = read.Home;
    Current = read.Current;
    Initial = read.Initial;
    Rows = rows;
    Columns = columns;
    EmptyRow = emptyRow;
    EmptyColumn = emptyColumn;
}

void TBody::WriteToStream(QByteArray &out) const
{
    out.reserve(out.size() + BoardBlockBytes);
    AppendInt32(out, Rows);
    AppendInt32(out, Columns);
    AppendInt32(out, EmptyRow);
    AppendInt32(out, EmptyColumn);
    // The order, counts first and then Home, Current and Initial, must match ReadFromStream; the
    // layers carry no mark to tell them apart.
    WriteLayer(out, Home);
    WriteLayer(out, Current);
    WriteLayer(out, Initial);
}
