/*
 * Holds the puzzle library as a flat table model for a view, one row per puzzle, and paints the
 * marks for its cursor and selection. Library entries and play records become rows in
 * RowFromEntry, Fill swaps the whole list in, and data then serves display, tooltip and screen
 * reader texts from those rows. SortOnFields reorders the stored rows themselves, so a row number
 * is good only until the next sort, fill or removal. The delegate and the row header both read the
 * view's current index and selection, so the coloured row and the arrow beside it agree.
 */
#include "app/QLOpenTable.h"

#include "common/LangChanger.h"
#include "storage/QLLibrary.h"

#include <QAbstractItemView>
#include <QCollator>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
struct TFieldInfo {
    const char *Name;
    const char *Title;
    int Width;       // characters
    int ColumnWidth; // pixels at 96 dpi
};
// Indexed directly by field number, so the entries must stay in the order of the table's fd
// constants. The titles are only marked for translation here; Title looks them up under the same
// TPuzzleTable context.
constexpr TFieldInfo Fields[TPuzzleTable::FieldCount] = {
    {"Name", QT_TRANSLATE_NOOP("TPuzzleTable", "Name"), 64, 210},
    {"Type", QT_TRANSLATE_NOOP("TPuzzleTable", "Status"), 16, 89},
    {"Legend", QT_TRANSLATE_NOOP("TPuzzleTable", "Legend"), 11, 60},
    {"EffectName", QT_TRANSLATE_NOOP("TPuzzleTable", "Effect"), 22, 171},
    // Results, not texts: nothing to cut.
    {"Best", QT_TRANSLATE_NOOP("TPuzzleTable", "Best"), 0, 56},
    {"Time", QT_TRANSLATE_NOOP("TPuzzleTable", "Best Time"), 0, 72},
};

bool IsResult(int field)
{
    return field == TPuzzleTable::fdBest || field == TPuzzleTable::fdTime;
}

// What a result column sorts on; nothing for a puzzle never solved.
std::optional<std::pair<qint64, qint64>> ResultKey(const TPuzzleRow &row, int field)
{
    // Pairs compare their first part first, so moves over par decide and the time only breaks
    // ties: 2 over in 50 seconds sorts before 2 over in 60, and both before 3 over in 10.
    if (field == TPuzzleTable::fdBest && row.Best)
        return std::pair<qint64, qint64>(row.Best->MovesOverPar(), row.Best->Milliseconds);
    if (field == TPuzzleTable::fdTime && row.FastestTime)
        return std::pair<qint64, qint64>(*row.FastestTime, 0);
    return std::nullopt;
}

// "+3" over par, "0" on it; the plain moves where there is no par.
QString BestText(const TPlayResult &best)
{
    if (!best.Par)
        return QString::number(best.Moves);
    const int over = best.MovesOverPar();
    return over > 0 ? QLatin1Char('+') + QString::number(over) : QString::number(over);
}

// Must not be used on the result fields: their width of 0 would cut the text to nothing.
QString Cut(const QString &text, int field)
{
    return text.left(Fields[field].Width);
}

// "Name: Harbour", as a screen reader says a cell.
QString CellSaid(int field, const QString &value)
{
    // Both values go into one arg call, so a puzzle name that itself contains "%1" is shown as it
    // is and not filled in again.
    return TPuzzleTable::tr("%1: %2", "column title: cell value").arg(TPuzzleTable::Title(field), value);
}
} // namespace

TPuzzleTable::TPuzzleTable(QObject *parent) : QAbstractTableModel(parent) {}

QString TPuzzleTable::FieldName(int field)
{
    return QString::fromLatin1(Fields[field].Name);
}

// The match is exact, case included. An unknown name gives -1, which the callers must catch before
// they use it as a field number, since the other lookups index the array unchecked.
int TPuzzleTable::FieldByName(const QString &name)
{
    for (int field = 0; field < FieldCount; ++field)
        if (name == QLatin1String(Fields[field].Name))
            return field;
    return -1;
}

QString TPuzzleTable::Title(int field)
{
    return tr(Fields[field].Title);
}

// Titles are translated each time they are asked for, so telling the views to ask again is enough.
// Texts stored in the rows, such as the status, keep their wording until the next Fill.
void TPuzzleTable::RetranslateTitles()
{
    emit headerDataChanged(Qt::Horizontal, 0, FieldCount - 1);
}

int TPuzzleTable::FieldWidth(int field)
{
    return Fields[field].Width;
}

int TPuzzleTable::ColumnWidth(int field)
{
    return Fields[field].ColumnWidth;
}

// Without a record both results stay empty, and the puzzle counts as unsolved for display and
// sorting. The name is kept whole, unlike the other short texts, because FindName compares against
// it.
TPuzzleRow TPuzzleTable::RowFromEntry(const TLibraryEntry &entry, int listIndex, const TPuzzleRecord *record)
{
    TPuzzleRow row;
    row.Name = entry.Name;
    row.Type = Cut(StatusText(entry.Status), fdType);
    row.Description = entry.Description.join(QLatin1Char('\n'));
    row.Legend = Cut(entry.Legend, fdLegend);
    row.EffectName = Cut(entry.EffectName, fdEffectName);
    row.Version = entry.Version;
    row.ListIndex = listIndex;
    if (record) {
        row.Best = record->Shown();
        // The fastest time is the minimum over both bests and the listed solves, so it may belong
        // to another solve than the one shown as best. With bests of 90000 and 70000 ms and a
        // solve of 80000 ms it is 70000.
        for (const std::optional<TPlayResult> &best : {record->Best, record->HintBest})
            if (best && (!row.FastestTime || best->Milliseconds < *row.FastestTime))
                row.FastestTime = best->Milliseconds;
        for (const TSolve &solve : record->Solves)
            if (!row.FastestTime || solve.Result.Milliseconds < *row.FastestTime)
                row.FastestTime = solve.Result.Milliseconds;
    }
    return row;
}

void TPuzzleTable::Fill(const QList<TPuzzleRow> &rows)
{
    // A reset makes attached views drop their current index and selection, so a caller that wants
    // to keep its place must find the row again afterwards, for instance by name.
    beginResetModel();
    FRows = rows;
    endResetModel();
}

void TPuzzleTable::RemoveRowAt(int row)
{
    if (row < 0 || row >= Count())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    FRows.removeAt(row);
    endRemoveRows();
}

// Searches in the order shown, so after a sort the same text can find another row. An empty text
// matches the first row, and an empty table gives -1.
int TPuzzleTable::FindPrefix(const QString &text) const
{
    for (int row = 0; row < Count(); ++row)
        if (FRows[row].Name.startsWith(text, Qt::CaseInsensitive))
            return row;
    return -1;
}

int TPuzzleTable::FindName(const QString &name) const
{
    for (int row = 0; row < Count(); ++row)
        if (FRows[row].Name.compare(name, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

// Sorting on the text columns compares these same strings, so a change to what is shown here also
// changes the order of the rows.
QString TPuzzleTable::FieldText(const TPuzzleRow &row, int field) const
{
    switch (field) {
    case fdName:
        return row.Name;
    case fdType:
        return row.Type;
    case fdLegend:
        return row.Legend;
    case fdEffectName:
        return row.EffectName;
    case fdBest:
        return row.Best ? BestText(*row.Best) : QString();
    case fdTime:
        return row.FastestTime ? PlayTimeText(*row.FastestTime) : QString();
    }
    return QString();
}

QVariant TPuzzleTable::ToolTip(const TPuzzleRow &row, int field) const
{
    switch (field) {
    case fdName:
        // Long names are cut off by the column; the tip shows them whole.
        return row.Name;
    case fdLegend:
        return LegendExplained();
    case fdBest: {
        if (!row.Best)
            return QVariant();
        const TPlayResult &best = *row.Best;
        // The move count goes in as %n so that the translation can pick the right plural form; 12
        // moves on a par of 10 begin as "12 moves, par 10".
        QString text = best.Par ? tr("%n moves, par %1", nullptr, best.Moves).arg(*best.Par)
                                : tr("%n moves, par not known", nullptr, best.Moves);
        text += QStringLiteral(", ") + PlayTimeText(best.Milliseconds);
        if (best.Hints > 0)
            text += QStringLiteral(", ") + TMessages::Translate("with %n hints", nullptr, best.Hints);
        return text;
    }
    default:
        return QVariant();
    }
}

QString TPuzzleTable::LegendExplained()
{
    return tr("Rows x columns of the board; \"+\" marks an added empty row or column: (3+)x(4+) is 3 rows and an "
              "empty one by 4 columns and an empty one");
}

// The first field is the main key and the later ones break ties. The direction applies to the
// first only: status then name, descending, gives the statuses from Z to A but the names within
// one status from A to Z.
void TPuzzleTable::SortOnFields(const QList<int> &fields, Qt::SortOrder direction)
{
    if (FRows.size() < 2 || fields.isEmpty())
        return;
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseSensitive);

    std::vector<int> order(size_t(FRows.size()));
    std::iota(order.begin(), order.end(), 0);
    // Row numbers are sorted, not rows, so the old order is still there to map the indexes from.
    // Being stable, the sort leaves full ties in the order they had.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const int field = fields[i];
            int result = 0;
            if (IsResult(field)) {
                const auto left = ResultKey(FRows[a], field), right = ResultKey(FRows[b], field);
                // Returning here, before the direction is applied, keeps unsolved puzzles last
                // both ways. With A at +3, B unsolved and C at 0, ascending gives C, A, B and
                // descending A, C, B.
                if (left.has_value() != right.has_value())
                    return left.has_value();
                if (left)
                    result = *left < *right ? -1 : *right < *left ? 1 : 0;
            } else {
                const QString left = FieldText(FRows[a], field), right = FieldText(FRows[b], field);
                result = collator.compare(left, right);
                if (result == 0)
                    result = QString::compare(left, right); // texts that collate alike still differ by case
            }
            if (i == 0 && direction == Qt::DescendingOrder)
                result = -result;
            if (result != 0)
                return result < 0;
        }
        return false;
    });

    // Must come before FRows changes: selection models and views save their place as persistent
    // indexes on this signal, and the list read below has to include those.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<TPuzzleRow> sorted;
    sorted.reserve(FRows.size());
    // The inverse of order, from old row to new. If order is 2, 0, 1, then old row 2 is now first
    // and newRowOf is 1, 2, 0.
    std::vector<int> newRowOf(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.append(FRows[order[i]]);
        newRowOf[size_t(order[i])] = int(i);
    }
    FRows = std::move(sorted);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    // Both lists must match entry by entry. This is what keeps the cursor and the selection on the
    // same puzzles instead of the same row numbers.
    for (const QModelIndex &index : before)
        after.append(index.isValid() ? this->index(newRowOf[size_t(index.row())], index.column()) : index);
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int TPuzzleTable::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no rows; the same goes for columns.
    return parent.isValid() ? 0 : Count();
}

int TPuzzleTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FieldCount;
}

QVariant TPuzzleTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return QVariant();
    const TPuzzleRow &row = FRows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return FieldText(row, index.column());
    case Qt::ToolTipRole:
        return ToolTip(row, index.column());
    case Qt::TextAlignmentRole:
        // Numbers line up on the right.
        return IsResult(index.column()) ? QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter))
                                        : QVariant();
    case Qt::AccessibleTextRole:
        // A screen reader says which column a value belongs to.
        return CellSaid(index.column(), FieldText(row, index.column()));
    case Qt::AccessibleDescriptionRole: {
        // The whole row, so any cell of it tells the puzzle.
        QStringList fields;
        for (int field = 0; field < FieldCount; ++field)
            fields << CellSaid(field, FieldText(row, field));
        return fields.join(QStringLiteral(", "));
    }
    default:
        return QVariant();
    }
}

QVariant TPuzzleTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The base class would number the rows; an empty text leaves the strip free for the marks of
    // TRowIndicator.
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    if (section < 0 || section >= FieldCount)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return Title(section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::ToolTipRole:
        switch (section) {
        case fdLegend:
            return LegendExplained();
        case fdBest:
            return tr("The best solve: its moves over par, or its moves where no par is known");
        case fdTime:
            return tr("The fastest solve");
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

// Many themes put white on a middle blue, too faint to read: then the text
// colour, or else black or white, whichever first reads well.
static QColor ReadableInk(const QColor &background, const QPalette &palette)
{
    // In order of preference: the first that reaches ReadableContrast wins. If none does, the one
    // with the highest contrast is used, so there is always a result.
    const QColor candidates[] = {palette.color(QPalette::Active, QPalette::HighlightedText),
                                 palette.color(QPalette::Active, QPalette::Text), QColor(Qt::black), QColor(Qt::white)};
    const QColor *best = &candidates[0];
    for (const QColor &ink : candidates) {
        if (ContrastRatio(ink, background) >= ReadableContrast)
            return ink;
        if (ContrastRatio(ink, background) > ContrastRatio(*best, background))
            best = &ink;
    }
    return *best;
}

QColor TPuzzleRowDelegate::SelectedRowColor(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    const QColor mark = palette.color(QPalette::Active, QPalette::Highlight);
    // Three parts base to two parts highlight, in whole numbers: a base of 255 and a highlight of
    // 0 give 765 / 5 = 153.
    const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return QColor(mix(base.red(), mark.red()), mix(base.green(), mark.green()), mix(base.blue(), mark.blue()));
}

void TPuzzleRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus; // the whole row is the cursor, not one cell
    const auto *view = qobject_cast<const QAbstractItemView *>(option->widget);
    if (!view)
        return;
    // The cursor row is drawn as selected even when the selection model does not hold it, so the
    // full highlight means the cursor alone.
    if (view->currentIndex().row() == index.row()) {
        option->state |= QStyle::State_Selected;
        // The cursor row stays clearly marked while the name box has the focus.
        const QColor mark = option->palette.color(QPalette::Active, QPalette::Highlight);
        option->palette.setColor(QPalette::Inactive, QPalette::Highlight, mark);
        const QColor ink = ReadableInk(mark, option->palette);
        option->palette.setColor(QPalette::Active, QPalette::HighlightedText, ink);
        option->palette.setColor(QPalette::Inactive, QPalette::HighlightedText, ink);
    } else {
        const bool selected = option->state.testFlag(QStyle::State_Selected);
        // With the state left on, the style would paint the full highlight and the row would look
        // like the cursor; a paler background marks it instead.
        option->state &= ~QStyle::State_Selected;
        if (selected)
            option->backgroundBrush = SelectedRowColor(option->palette);
    }
}

// The parent must be the item view itself, since painting takes the cursor and selection from it;
// with another parent no marks are drawn. Clicks on the strip do not select rows.
TRowIndicator::TRowIndicator(QWidget *parent) : QHeaderView(Qt::Vertical, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
}

void TRowIndicator::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    // The marks go over the finished sections: the style paints each section whole.
    const auto *view = qobject_cast<const QAbstractItemView *>(parentWidget());
    if (!view || !view->selectionModel() || count() == 0)
        return;
    const int first = std::max(0, visualIndexAt(0));
    // Gives -1 when the rows end above the bottom edge. Five rows of 20 pixels in a strip 200 high
    // have nothing at 199, so painting then runs to the last row.
    int last = visualIndexAt(viewport()->height() - 1);
    if (last < 0)
        last = count() - 1;
    const int current = view->currentIndex().row();
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int visual = first; visual <= last; ++visual) {
        const int row = logicalIndex(visual);
        // True only when the whole row is selected, not just some of its cells.
        const bool selected = view->selectionModel()->isRowSelected(row, QModelIndex());
        if (row == current || selected)
            PaintMarks(painter, QRect(0, sectionViewportPosition(row), viewport()->width(), sectionSize(row)),
                       row == current, selected);
    }
}

void TRowIndicator::PaintMarks(QPainter &painter, const QRect &rect, bool current, bool selected) const
{
    // In a cell 20 by 20 the size is 8. Both marks together take 2.2 sizes, 17.6, so the arrow
    // starts at 1.2 and the tick, 1.2 sizes further on, runs from 10.8 to 18.8, leaving equal
    // margins. A single mark starts at 6.
    const qreal size = std::min<qreal>(rect.height() * 0.5, rect.width() * 0.4);
    const qreal middle = rect.top() + rect.height() / 2.0;
    qreal left = rect.left() + (rect.width() - (current && selected ? 2.2 * size : size)) / 2;
    if (current) {
        QPainterPath arrow;
        arrow.moveTo(left, middle - size / 2);
        arrow.lineTo(left + size * 0.8, middle);
        arrow.lineTo(left, middle + size / 2);
        arrow.closeSubpath();
        painter.fillPath(arrow, palette().color(QPalette::ButtonText));
        left += 1.2 * size;
    }
    if (selected) {
        // The stroke grows with the mark but never gets thinner than 1.5, so the tick stays
        // visible in low rows.
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), std::max<qreal>(1.5, size / 4));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const QPointF tick[] = {
            {left, middle}, {left + size * 0.35, middle + size * 0.4}, {left + size, middle - size * 0.45}};
        painter.drawPolyline(tick, 3);
    }
}
