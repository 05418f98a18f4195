#pragma once

#include "engine/QLBody.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// How a win stands against its par.
enum class TParStanding {
    Unrated, // no par, or hints were asked for
    Over,
    Reached,
    Under, // a shorter way than the par, found alone
};

// How a puzzle was played: the moves made and the time it ran.
struct TPlayResult {
    TPlayResult() = default;
    TPlayResult(int moves, qint64 milliseconds, int hints = 0, std::optional<int> par = std::nullopt)
        : Moves(moves), Milliseconds(milliseconds), Hints(hints), Par(par)
    {
    }
    int Moves = 0;
    qint64 Milliseconds = 0;
    int Hints = 0; // hints asked for on the way
    // The fewest moves the tangled position needs, where it is known.
    std::optional<int> Par;
    // The moves beyond par; the plain moves where there is no par.
    int MovesOverPar() const { return Par ? Moves - *Par : Moves; }
    TParStanding ParStanding() const;
    // Fewer moves over par are better; with as many, less time.
    bool BetterThan(const TPlayResult &other) const;
    bool operator==(const TPlayResult &) const = default;
};

// "0:07", "12:34", "1:02:03": whole seconds, hours only when there are any.
QString PlayTimeText(qint64 milliseconds);
// "12 moves, 1:05".
QString PlayResultText(const TPlayResult &result);
// The status bar while a puzzle is played.
QString PlayingText(const TPlayResult &now);
// The status bar after a victory, naming a par beaten and the best result
// when this one is not it. A game played with hints is compared with the best of those only.
QString SolvedText(const TPlayResult &result, const std::optional<TPlayResult> &best);

// Play time: it runs only while switched on and keeps what it counted when
// switched off. The source of time can be replaced (tests).
class TPlayClock
{
public:
    using TNow = std::function<qint64()>; // milliseconds on a steady clock
    TPlayClock();
    explicit TPlayClock(TNow now);

    // Stopped, having counted the given time.
    void Restart(qint64 elapsed = 0);
    // Counts on from now with another source of time.
    void SetTimeSource(TNow now);
    void SetRunning(bool running);
    bool Running() const { return FStartedAt.has_value(); }
    qint64 Elapsed() const;

private:
    TNow FNow;
    qint64 FCounted = 0;
    std::optional<qint64> FStartedAt;
};

// One victory: when it was won and how.
struct TSolve {
    QDateTime When; // UTC
    TPlayResult Result;
    bool operator==(const TSolve &) const = default;
};

// What is kept of one puzzle's play.
struct TPuzzleRecord {
    QString Puzzle;
    std::optional<TPlayResult> Best, HintBest;
    QList<TSolve> Solves; // the oldest first
    // The best result alone, else the best with hints.
    std::optional<TPlayResult> Shown() const { return Best ? Best : HintBest; }
};

// A short mark of a board position, to tell whether kept progress still belongs to it.
QString PositionMark(const TLayer &cells);

// Results kept per puzzle in a small ini file beside the settings file, keyed
// by the puzzle's name: every victory (the latest MostKeptSolves of them), the
// best result, played alone and with hints apart, and the moves, time and
// hints of an unfinished game whose position was saved. The puzzle files never
// change for them. Damaged entries read as missing.
QString PlayRecordFileName();

class TPlayRecords
{
public:
    explicit TPlayRecords(const QString &path = PlayRecordFileName());

    // The results file stays far below the size a settings file may have.
    static constexpr int MostKeptSolves = 100;

    std::optional<TPlayResult> Best(const QString &puzzle, bool withHints = false) const;
    // Every puzzle with results, from one reading of the file, in file order.
    QList<TPuzzleRecord> All() const;
    // The victories kept, the oldest first.
    QList<TSolve> Solves(const QString &puzzle) const;
    // The moves and time kept with a saved position, when that position is still the puzzle's.
    std::optional<TPlayResult> Progress(const QString &puzzle, const QString &positionMark) const;
    void SaveProgress(const QString &puzzle, const QString &positionMark, const TPlayResult &progress);
    // Records a victory and returns the best result of its kind (alone, or with
    // hints) before it; unfinished progress is dropped.
    std::optional<TPlayResult> RecordSolved(const QString &puzzle, const TPlayResult &result,
                                            const QDateTime &when = QDateTime::currentDateTimeUtc());
    // A par the player set by beating the solver's, for the tangle whose
    // Initial position has this mark; nothing for any other tangle.
    std::optional<int> PlayerPar(const QString &puzzle, const QString &initialMark) const;
    void SetPlayerPar(const QString &puzzle, const QString &initialMark, int moves);
    // The unfinished game goes (the puzzle was tangled anew); the results stay.
    void DropProgress(const QString &puzzle);
    // Everything about the puzzle goes (it was deleted or replaced).
    void Forget(const QString &puzzle);

private:
    QString FPath;
};
