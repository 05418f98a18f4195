#pragma once

#include "app/QLPlayRecord.h"
#include "imaging/QLColours.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHeaderView>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>
#include <cstdint>
#include <optional>

struct TLibraryEntry;

// One puzzle of the browser's table.
struct TPuzzleRow {
    QString Name;
    QString Type; // the status text
    QString Description;
    QString Legend;
    QString EffectName;
    std::int32_t Version = 0;
    int ListIndex = 0;                 // place in the library listing of the last fill
    std::optional<TPlayResult> Best;   // the best result, when it was ever solved
    std::optional<qint64> FastestTime; // milliseconds
};

// The browser's in-memory table: the rows of the last fill, in the order of
// the last title sort.
class TPuzzleTable : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Grid columns, also the sort fields; the results follow the puzzle's own fields.
    enum TField { fdName, fdType, fdLegend, fdEffectName, fdBest, fdTime, FieldCount };

    explicit TPuzzleTable(QObject *parent = nullptr);

    // "Name", "Type", "Legend", "EffectName", "Best", "Time"
    static QString FieldName(int field);
    static int FieldByName(const QString &name); // -1 when unknown
    // "Name", "Status", "Legend", "Effect", "Best", "Best Time", translated
    static QString Title(int field);
    static int FieldWidth(int field);  // characters a text field holds
    static int ColumnWidth(int field); // pixels at 96 dpi

    // Rows in listing order; texts longer than their field are cut, except the
    // name, which must stay whole to find the puzzle's file.
    // The results come from the record of the puzzle's play, when there is one.
    static TPuzzleRow RowFromEntry(const TLibraryEntry &entry, int listIndex, const TPuzzleRecord *record = nullptr);

    // What the legend "(3+)x(4+)" says, for its tool tips.
    static QString LegendExplained();

    // The titles are translated when asked for; this has the view ask again.
    void RetranslateTitles();

    void Fill(const QList<TPuzzleRow> &rows);
    void RemoveRowAt(int row);
    const TPuzzleRow &Row(int row) const { return FRows[row]; }
    int Count() const { return int(FRows.size()); }

    // First row whose name begins with / equals the text, ignoring case; -1 when none.
    int FindPrefix(const QString &text) const;
    int FindName(const QString &name) const;

    // Stable sort on the fields, the first being the main key, in the given
    // order, the others ascending; text compared with case significant, results
    // by their value, puzzles never solved after the others either way.
    // Persistent indexes (the view's current row and selection) follow their rows.
    void SortOnFields(const QList<int> &fields, Qt::SortOrder order = Qt::AscendingOrder);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString FieldText(const TPuzzleRow &row, int field) const;
    QVariant ToolTip(const TPuzzleRow &row, int field) const;

    QList<TPuzzleRow> FRows;
};

// Paints the cursor row highlighted, like a data grid, and rows selected for a
// gift on a colour of their own, so both stay visible at once.
class TPuzzleRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor SelectedRowColor(const QPalette &palette);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

// The row indicator: an arrow at the cursor row and a tick at rows selected
// for a gift.
class TRowIndicator : public QHeaderView
{
    Q_OBJECT
public:
    explicit TRowIndicator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintMarks(QPainter &painter, const QRect &rect, bool current, bool selected) const;
};
