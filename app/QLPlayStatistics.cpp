/*
 * Sums up the puzzle records in one pass: totals, the best and the latest solve, and a table by
 * day. Beats() chooses the best, while sums gathered per local date become averages at the end.
 */
#include "app/QLPlayStatistics.h"

#include <QMap>

namespace
{
// A better solve of the same kind, or one played alone over one with hints.
bool Beats(const TPlayResult &result, const std::optional<TNamedSolve> &best)
{
    if (!best)
        return true;
    const TPlayResult &other = best->Solve.Result;
    // Playing alone outranks any score: 50 moves without hints beat 10 with them.
    if ((result.Hints > 0) != (other.Hints > 0))
        return result.Hints == 0;
    return result.BetterThan(other);
}

struct TDaySum {
    int Solves = 0;
    qint64 MovesOverPar = 0, Milliseconds = 0;
};
} // namespace

TPlayStatistics TPlayStatistics::Of(const QList<TPuzzleRecord> &records)
{
    TPlayStatistics statistics;
    QMap<QDate, TDaySum> days;
    for (const TPuzzleRecord &record : records) {
        // Every record counts as solved, so the list must leave out puzzles without results, as
        // TPlayRecords::All() does.
        ++statistics.PuzzlesSolved;
        if (record.Solves.isEmpty()) {
            // Won before every victory was kept: only the best results are known, undated.
            for (const std::optional<TPlayResult> &best : {record.Best, record.HintBest}) {
                if (!best)
                    continue;
                ++statistics.Solves;
                statistics.TotalMilliseconds += best->Milliseconds;
                // The invalid date marks an undated win; such wins stay out of Last and Days.
                if (Beats(*best, statistics.Best))
                    statistics.Best = TNamedSolve{record.Puzzle, {QDateTime(), *best}};
            }
            continue;
        }
        for (const TSolve &solve : record.Solves) {
            ++statistics.Solves;
            statistics.TotalMilliseconds += solve.Result.Milliseconds;
            if (Beats(solve.Result, statistics.Best))
                statistics.Best = TNamedSolve{record.Puzzle, solve};
            if (!statistics.Last || statistics.Last->Solve.When < solve.When)
                statistics.Last = TNamedSolve{record.Puzzle, solve};
            // A new day starts from zeros.
            TDaySum &day = days[solve.When.toLocalTime().date()];
            ++day.Solves;
            day.MovesOverPar += solve.Result.MovesOverPar();
            day.Milliseconds += solve.Result.Milliseconds;
        }
    }
    // The map yields its days in ascending order, each with at least one solve, so the divisions
    // hold: 5 moves over par in 2 solves average 2.5.
    for (auto day = days.cbegin(); day != days.cend(); ++day)
        statistics.Days.append(
            {day.key(), day->Solves, double(day->MovesOverPar) / day->Solves, day->Milliseconds / day->Solves});
    return statistics;
}
