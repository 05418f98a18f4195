/*
 * Presents the board to assistive technology as a table whose cells are made on demand. Sizes and
 * names come from the view's spoken board; the table itself keeps the ids Qt gave for the cells
 * made so far. Before a lookup, Refresh compares the view's cell generation with the one those ids
 * belong to and deletes outdated cells. A cell remembers the generation it was made in, so one
 * still held after a change reports itself invalid.
 */
#include "app/BoardAccessible.h"

#include "app/BoardView.h"

#include <QWidget>

TBoardAccessible::TBoardAccessible(TBoardView *view) : QAccessibleWidget(view, QAccessible::Table) {}

TBoardAccessible::~TBoardAccessible()
{
    for (const QAccessible::Id id : std::as_const(FCells))
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
}

TBoardView *TBoardAccessible::View() const
{
    return static_cast<TBoardView *>(widget());
}

void TBoardAccessible::Refresh() const
{
    const TSpokenBoard &board = View()->SpokenBoard();
    const int count = board.Rows * board.Columns;
    // The stored generation starts at -1 and the view counts from 0, so the first call sizes the
    // list.
    if (FGeneration == View()->CellGeneration() && FCells.size() == count)
        return;
    for (const QAccessible::Id id : std::as_const(FCells))
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    FCells = QVector<QAccessible::Id>(count, 0);
    FGeneration = View()->CellGeneration();
}

int TBoardAccessible::childCount() const
{
    const TSpokenBoard &board = View()->SpokenBoard();
    return board.Rows * board.Columns;
}

QAccessibleInterface *TBoardAccessible::child(int index) const
{
    Refresh();
    if (index < 0 || index >= FCells.size())
        return nullptr;
    if (FCells[index] == 0) {
        // Columns cannot be 0 here, because the list would be empty and the index check would have
        // returned. On a board three columns wide, index 7 becomes row 2, column 1.
        const int columns = View()->SpokenBoard().Columns;
        FCells[index] = QAccessible::registerAccessibleInterface(
            new TBoardCellAccessible(View(), index / columns, index % columns, FGeneration));
    }
    return QAccessible::accessibleInterface(FCells[index]);
}

int TBoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Only cells already made are compared: one that was never handed out cannot be the child
    // asked about.
    Refresh();
    for (int index = 0; index < FCells.size(); ++index)
        if (FCells[index] != 0 && QAccessible::accessibleInterface(FCells[index]) == child)
            return index;
    return -1;
}

QAccessibleInterface *TBoardAccessible::cellAt(int row, int column) const
{
    const TSpokenBoard &board = View()->SpokenBoard();
    return board.HasCell(row, column) ? child(row * board.Columns + column) : nullptr;
}

QAccessibleInterface *TBoardAccessible::childAt(int x, int y) const
{
    const TSpokenBoard &board = View()->SpokenBoard();
    // The point comes in screen coordinates, while CellRect answers in the view's logical pixels.
    const QPoint local = View()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < board.Rows; ++row)
        for (int column = 0; column < board.Columns; ++column)
            if (View()->CellRect(row, column).contains(local))
                return cellAt(row, column);
    return nullptr;
}

QAccessibleInterface *TBoardAccessible::focusChild() const
{
    const TSpokenBoard &board = View()->SpokenBoard();
    // The spoken board keeps its cursor when the view loses the keyboard, so the focus is tested
    // separately.
    if (!View()->hasFocus())
        return nullptr;
    return cellAt(board.FocusRow, board.FocusColumn);
}

void *TBoardAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as a void pointer, so the cast has to select the table base first.
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TBoardAccessible::columnDescription(int column) const
{
    return TBoardView::tr("Column %1").arg(column + 1);
}

QString TBoardAccessible::rowDescription(int row) const
{
    return TBoardView::tr("Row %1").arg(row + 1);
}

int TBoardAccessible::columnCount() const
{
    return View()->SpokenBoard().Columns;
}

int TBoardAccessible::rowCount() const
{
    return View()->SpokenBoard().Rows;
}

TBoardCellAccessible::TBoardCellAccessible(TBoardView *view, int row, int column, int generation)
    : FView(view), FRow(row), FColumn(column), FGeneration(generation)
{
}

bool TBoardCellAccessible::isValid() const
{
    return FView && FView->CellGeneration() == FGeneration && FView->SpokenBoard().HasCell(FRow, FColumn);
}

QWindow *TBoardCellAccessible::window() const
{
    QAccessibleInterface *board = parent();
    return board ? board->window() : nullptr;
}

QAccessibleInterface *TBoardCellAccessible::parent() const
{
    // The table is looked up through the view, whose guarded pointer turns null when the view is
    // destroyed.
    return FView ? QAccessible::queryAccessibleInterface(FView.data()) : nullptr;
}

QString TBoardCellAccessible::text(QAccessible::Text kind) const
{
    if (!isValid() || kind != QAccessible::Name)
        return {};
    return FView->CellName(FRow, FColumn);
}

QRect TBoardCellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect local = FView->CellRect(FRow, FColumn);
    return QRect(FView->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State TBoardCellAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.focused = FView->CellFocused(FRow, FColumn);
    state.invisible = !FView->isVisible();
    return state;
}

void *TBoardCellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface *>(this);
    return nullptr;
}
