#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

class TBoardView;

// What a screen reader is told of the board: its cells by place, row by
// row, and the keyboard cursor. The board holds at most 6 by 6 cells, so it
// is handed over whole.
struct TSpokenBoard {
    int Rows = 0;
    int Columns = 0;
    QStringList Names; // Rows * Columns names, row by row
    int CellWidth = 0; // board pixels
    int CellHeight = 0;
    int FocusRow = -1; // from 0; -1 where there is no cursor
    int FocusColumn = -1;

    bool HasCell(int row, int column) const { return row >= 0 && row < Rows && column >= 0 && column < Columns; }
    bool operator==(const TSpokenBoard &) const = default;
};

// The board as a table of cells for assistive technology. A reader keeps
// what it learnt of a cell, so whenever what the cells say changes, they
// are made afresh and the old ones are gone.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit TBoardAccessible(TBoardView *view);
    ~TBoardAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Table; }
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    TBoardView *View() const;
    // Drops the cells of an older generation of the board.
    void Refresh() const;

    mutable QVector<QAccessible::Id> FCells; // by index; 0 = not made yet
    mutable int FGeneration = -1;
};

// One place on the board.
class TBoardCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    TBoardCellAccessible(TBoardView *view, int row, int column, int generation);

    bool isValid() const override;
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return FColumn; }
    int rowIndex() const override { return FRow; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    QPointer<TBoardView> FView;
    int FRow, FColumn, FGeneration;
};
