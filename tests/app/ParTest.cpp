// The par: the solver's answer for the Initial position, worked out on a
// thread of its own, and the shorter way a player may find.
#include "app/QLPlayRecord.h"
#include "app/QLSolutionWorker.h"
#include "common/QLError.h"
#include "support/TestFolder.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Applies the shifts in the order given, so a test can state how far from solved its position lies
// by the length of its list.
TBody Shifted(const std::vector<TLineShift> &moves)
{
    TBody body;
    body.Build(3, 3, false, true);
    for (const TLineShift &move : moves)
        body.Apply(move);
    return body;
}

// Waits for the worker's signal while the event loop runs.
bool ArrivesIn(const TSolutionWorker &worker, const TBody &body)
{
    // At most 1000 rounds of 5 ms, so a worker that gives no answer fails the test after about
    // five seconds instead of hanging it.
    for (int waited = 0; waited < 5000 && !worker.Known(body); waited += 5)
        QTest::qWait(5);
    return worker.Known(body).has_value();
}

TEST(SolutionWorker, WantedPositionsArriveOnTheirOwnAndSolveTheBoard)
{
    TSolutionWorker worker;
    // Two shifts of different lines, which is why the shortest answer below has two moves.
    const TBody initial = Shifted({{TLineKind::Row, 1, 1}, {TLineKind::Column, 2, -1}});
    TBody now = initial;
    now.Apply({TLineKind::Row, 3, 1});
    int arrivals = 0;
    QObject::connect(&worker, &TSolutionWorker::Solved, [&arrivals] { ++arrivals; });
    worker.Want({initial, now});
    EXPECT_FALSE(worker.Known(initial)); // never worked out on the caller's thread
    ASSERT_TRUE(ArrivesIn(worker, initial));
    ASSERT_TRUE(ArrivesIn(worker, now));
    EXPECT_EQ(worker.Known(initial)->Moves.size(), 2u);
    EXPECT_TRUE(worker.Known(initial)->Shortest);
    EXPECT_EQ(arrivals, 2);
    // The moves are replayed on a copy, so the answer is judged by the board it leaves and not by
    // its length.
    TBody replay = now;
    const TSolution solution = *worker.Known(now);
    for (const TLineShift &move : solution.Moves)
        replay.Apply(move);
    EXPECT_TRUE(replay.IsSolved());

    // A position no longer wanted is dropped; one asked for at once is waited for.
    TBody other = now;
    other.Apply({TLineKind::Column, 1, 1});
    // The new list replaces the old one: the answer for now is forgotten although it had arrived,
    // while the one for initial is kept.
    worker.Want({initial});
    EXPECT_FALSE(worker.Known(now));
    // This position was not in the wanted list. Wait still returns its solution and leaves it
    // where Known finds it.
    const TSolution waited = worker.Wait(other);
    EXPECT_EQ(waited.Moves, worker.Known(other)->Moves);
    EXPECT_TRUE(worker.Known(initial));
}

TEST(SolutionWorker, ABoardNoShiftSolvesIsReportedWhenItsSolutionIsAskedFor)
{
    TSolutionWorker worker;
    TBody broken;
    broken.Build(3, 3, false, false);
    // Turning a line of three cells is an even permutation and a single swap is an odd one, so no
    // row of shifts can undo this.
    std::swap(TBody::At(broken.Current, 1, 1), TBody::At(broken.Current, 2, 1));
    worker.Want({broken});
    // Want accepts the board quietly; the failure comes out in Wait, and nothing is stored as an
    // answer for it.
    EXPECT_THROW(worker.Wait(broken), TQuiloraError);
    EXPECT_FALSE(worker.Known(broken));
}

TEST(PlayerPar, BelongsToTheTangleItWasSetForAndLeavesTheOtherKeys)
{
    const TTestFolder folder;
    TPlayRecords records(folder.Path(QStringLiteral("Results.ini")));
    const QString puzzle = QStringLiteral("Harbour");
    records.RecordSolved(puzzle, TPlayResult{9, 5'000, 0, 9});
    EXPECT_FALSE(records.PlayerPar(puzzle, QStringLiteral("aaaa")));
    // One move under the par of 9 stored with the result, which the later check of Best finds
    // unchanged.
    records.SetPlayerPar(puzzle, QStringLiteral("aaaa"), 8);
    EXPECT_EQ(records.PlayerPar(puzzle, QStringLiteral("aaaa")), 8);
    EXPECT_FALSE(records.PlayerPar(puzzle, QStringLiteral("bbbb"))); // tangled anew
    EXPECT_EQ(records.Best(puzzle), (TPlayResult{9, 5'000, 0, 9}));
    records.Forget(puzzle);
    EXPECT_FALSE(records.PlayerPar(puzzle, QStringLiteral("aaaa")));
}

TEST(PlayerPar, ADamagedParReadsAsNone)
{
    const TTestFolder folder;
    // Both entries carry the position asked for, so the value alone, negative or not a number,
    // makes them read as none.
    const QString path = folder.Write(QStringLiteral("Results.ini"),
                                      "[Harbour]\nPlayerPar=-3\nPlayerParPosition=aaaa\n[Bay]\nPlayerPar=x\n"
                                      "PlayerParPosition=aaaa\n");
    const TPlayRecords records(path);
    EXPECT_FALSE(records.PlayerPar(QStringLiteral("Harbour"), QStringLiteral("aaaa")));
    EXPECT_FALSE(records.PlayerPar(QStringLiteral("Bay"), QStringLiteral("aaaa")));
}
} // namespace
