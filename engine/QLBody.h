#pragma once

#include "engine/QLLineShift.h"
#include "engine/QLPoint.h"

#include <QByteArray>
#include <QRect>
#include <array>
#include <cstdint>

class TByteReader;

// One picture cell in a place; exactly the 16 bytes of the file's cell image.
struct TCell {
    std::int32_t Id = 0; // (HomeRow - 1) * Columns + HomeCol; 0 = empty cell
    std::int32_t HomeCol = 0;
    std::int32_t HomeRow = 0;
    std::uint8_t Flag = 0;
    std::uint8_t Reserved[3] = {0, 0, 0};
};
static_assert(sizeof(TCell) == 16);

// 6 columns by 6 rows, indexed [column, row] from 1, column-major as in the file.
constexpr int LayerSide = 6;
using TLayer = std::array<TCell, LayerSide * LayerSide>;
constexpr int LayerBytes = LayerSide * LayerSide * 16;
constexpr int BoardBlockBytes = 4 * 4 + 3 * LayerBytes; // 1744

// The board: where every cell belongs, where play began and where the cells
// stand now. The only move is a line shift, a cyclic rotation of one row or
// column.
class TBody
{
public:
    TLayer Home{};
    TLayer Initial{};
    TLayer Current{};
    std::int32_t Rows = 0;
    std::int32_t Columns = 0;
    std::int32_t EmptyRow = 0;
    std::int32_t EmptyColumn = 0;

    // Checked access: any index outside 1..6 throws std::out_of_range.
    static TCell &At(TLayer &layer, int column, int row);
    static const TCell &At(const TLayer &layer, int column, int row);
    // Every cell the same, byte for byte.
    static bool SameLayer(const TLayer &a, const TLayer &b);

    void Build(int rows, int columns, bool emptyRow, bool emptyColumn);
    int RowCount() const { return Rows + EmptyRow; }
    int ColumnCount() const { return Columns + EmptyColumn; }

    bool IsSolved() const;
    bool IsHomePlace(int column, int row) const;
    bool IsEmptyPlace(int column, int row) const;
    std::int32_t HomeId(int column, int row) const;
    bool IsHomeOf(int column, int row, TBoardPoint place) const;
    // The cells along a line of this kind.
    int LineLength(TLineKind line) const { return line == TLineKind::Row ? ColumnCount() : RowCount(); }
    // Rotates the line by shift.Cells places (either sign, any size). A line
    // outside 1..6 throws std::out_of_range.
    void Apply(const TLineShift &shift);
    // The line shift that carries the cell at `from` to `to`; nothing when the
    // places share no line.
    void Shift(TBoardPoint from, TBoardPoint to);

    void SaveInitial() { Initial = Current; }
    void RestoreInitial() { Current = Initial; }
    void ResetToHome() { Current = Home; }

    QRect HomeRect(int column, int row, int cellWidth, int cellHeight) const;
    QRect SourceRect(int column, int row, int cellWidth, int cellHeight) const;

    // The 1,744-byte board block: four counts, then Home, Current, Initial.
    // Reading refuses counts outside 2..5 and 0..1 (the board is then unchanged),
    // so a damaged file can never make them index a layer.
    void ReadFromStream(TByteReader &reader);
    void WriteToStream(QByteArray &out) const;

    static bool ValidCounts(std::int32_t rows, std::int32_t columns, std::int32_t emptyRow, std::int32_t emptyColumn);

private:
    QRect CellRect(const TCell &cell, int cellWidth, int cellHeight) const;
};
