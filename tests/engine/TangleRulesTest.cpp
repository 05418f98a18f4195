#include "BoardTestHost.h"

#include "common/QLRandom.h"
#include "engine/QLPuzzle.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// The tangle is judged by what the real Tangle shows: every redraw lets the
// window pump its messages, and the host keeps the board as it stood then.

namespace
{
// The cell ids of the whole board, [column - 1][row - 1], empty lines included.
using TIds = std::vector<std::vector<int>>;

TIds CurrentIds(const TBody &body)
{
    TIds ids(size_t(body.ColumnCount()), std::vector<int>(size_t(body.RowCount())));
    for (int c = 1; c <= body.ColumnCount(); ++c)
        for (int r = 1; r <= body.RowCount(); ++r)
            ids[size_t(c - 1)][size_t(r - 1)] = TBody::At(body.Current, c, r).Id;
    return ids;
}

TIds HomeIds(const TBody &body)
{
    TBody home = body;
    home.ResetToHome();
    return CurrentIds(home);
}

class TRecordingHost : public TBoardTestHost
{
public:
    void ProcessMessages() override
    {
        TBoardTestHost::ProcessMessages();
        if (Watched)
            Shown.push_back(CurrentIds(Watched->Body));
    }
    const TPuzzle *Watched = nullptr;
    std::vector<TIds> Shown;
};

struct TLineShift {
    bool Column;
    int Line;   // 1-based column or row
    int Places; // how far the line turned, 1 .. its length - 1
};

std::ostream &operator<<(std::ostream &os, const TLineShift &shift)
{
    return os << (shift.Column ? "column " : "row ") << shift.Line << " by " << shift.Places;
}

// The one line whose cyclic turn leads from `before` to `after`; nothing when
// the boards are equal or differ in any other way.
std::optional<TLineShift> ShiftBetween(const TIds &before, const TIds &after)
{
    const int columns = int(before.size()), rows = int(before[0].size());
    std::vector<int> changedColumns, changedRows;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            if (before[size_t(c)][size_t(r)] != after[size_t(c)][size_t(r)]) {
                changedColumns.push_back(c);
                changedRows.push_back(r);
            }
    if (changedColumns.empty())
        return std::nullopt;
    const auto all = [](const std::vector<int> &v) {
        for (const int x : v)
            if (x != v.front())
                return false;
        return true;
    };
    const auto at = [](const TIds &ids, int c, int r) { return ids[size_t(c)][size_t(r)]; };
    if (all(changedColumns)) {
        const int c = changedColumns.front();
        for (int d = 1; d < rows; ++d) {
            bool turned = true;
            for (int r = 0; r < rows && turned; ++r)
                turned = at(after, c, (r + d) % rows) == at(before, c, r);
            if (turned)
                return TLineShift{true, c + 1, d};
        }
    } else if (all(changedRows)) {
        const int r = changedRows.front();
        for (int d = 1; d < columns; ++d) {
            bool turned = true;
            for (int c = 0; c < columns && turned; ++c)
                turned = at(after, (c + d) % columns, r) == at(before, c, r);
            if (turned)
                return TLineShift{false, r + 1, d};
        }
    }
    return std::nullopt;
}

struct TBoardShape : CaseName::TCase {
    int Rows, Columns;
    bool EmptyRow, EmptyColumn;
};

class TangleRules : public testing::TestWithParam<TBoardShape>
{
protected:
    void SetUp() override
    {
        Host.Rows = GetParam().Rows;
        Host.Columns = GetParam().Columns;
        Host.WithEmptyRow = GetParam().EmptyRow;
        Host.WithEmptyColumn = GetParam().EmptyColumn;
        Host.Effect = ekNegative;
        Puzzle.SourcePicture->Assign(TestPicture(120, 100));
        Puzzle.NewBoard();
        Host.Watched = &Puzzle;
    }
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }
    int Lines() const { return Puzzle.Body.ColumnCount() + Puzzle.Body.RowCount(); }
    // Moves the board away from the solution, as a player's moves would.
    void Scramble()
    {
        Puzzle.Body.ResetToHome();
        Puzzle.Body.Shift(BoardPoint(1, 1), BoardPoint(1, 2));
        Puzzle.Body.Shift(BoardPoint(1, 2), BoardPoint(2, 2));
        ASSERT_NE(CurrentIds(Puzzle.Body), HomeIds(Puzzle.Body));
    }
    // Checks the last Lines() boards shown: the solution, then one line turned
    // at each step by the rules of a tangle.
    void ExpectTangleShown(std::uint32_t seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const size_t lines = size_t(Lines());
        ASSERT_GE(Host.Shown.size(), lines);
        const std::vector<TIds> steps(Host.Shown.end() - std::ptrdiff_t(lines), Host.Shown.end());
        EXPECT_EQ(steps.front(), HomeIds(Puzzle.Body)) << "the tangle does not start from the solution";
        // Once lines of both directions have turned, a line may hold only empty
        // cells, and turning it shows no change; such a step is unknown here.
        const bool empties = GetParam().EmptyRow || GetParam().EmptyColumn;
        std::vector<std::optional<TLineShift>> shifts;
        for (size_t i = 1; i < steps.size(); ++i) {
            shifts.push_back(ShiftBetween(steps[i - 1], steps[i]));
            if (!shifts.back()) {
                ASSERT_TRUE(empties && i > 1 && steps[i - 1] == steps[i]) << "step " << i << " turns no single line";
            }
        }
        // The first shift never turns the empty last line: it holds only empty
        // cells then, and would leave the solution showing.
        ASSERT_TRUE(shifts.front()) << "the first step shows no change";
        const TLineShift &first = *shifts.front();
        if (GetParam().EmptyColumn) {
            EXPECT_FALSE(first.Column && first.Line == Puzzle.Body.ColumnCount()) << first;
        }
        if (GetParam().EmptyRow) {
            EXPECT_FALSE(!first.Column && first.Line == Puzzle.Body.RowCount()) << first;
        }
        // No line twice without a line of the other direction in between.
        for (size_t i = 0; i < shifts.size(); ++i)
            for (size_t j = i + 1;
                 shifts[i] && j < shifts.size() && shifts[j] && shifts[j]->Column == shifts[i]->Column; ++j)
                EXPECT_NE(shifts[j]->Line, shifts[i]->Line) << *shifts[i] << " again at step " << j + 1;
        EXPECT_EQ(steps.back(), CurrentIds(Puzzle.Body));
        TBody initial = Puzzle.Body;
        initial.RestoreInitial();
        EXPECT_EQ(CurrentIds(initial), CurrentIds(Puzzle.Body));
    }

    TRecordingHost Host;
    TPuzzle Puzzle{Host};
};
} // namespace

TEST_P(TangleRules, AnEditedBoardIsTangledFromTheSolutionOneLineAtATime)
{
    for (std::uint32_t seed = 1; seed <= 80; ++seed) {
        QLRandom::FixSeed(seed);
        Scramble();
        Host.Shown.clear();
        Puzzle.Tangle();
        // One redraw of the solution, then one per shift.
        ASSERT_EQ(Host.Shown.size(), size_t(Lines()));
        ExpectTangleShown(seed);
        if (HasFatalFailure())
            return;
    }
}

TEST_P(TangleRules, APlayedBoardIsTangledFromTheSolutionOneLineAtATime)
{
    Puzzle.EditMode = false;
    Puzzle.Tangled = true;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        QLRandom::FixSeed(seed);
        Scramble();
        Host.Shown.clear();
        Puzzle.Tangle();
        ExpectTangleShown(seed);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, TangleRules,
                         testing::Values(TBoardShape{{"TwoByTwo"}, 2, 2, false, false},
                                         TBoardShape{{"TwoByTwoEmptyBoth"}, 2, 2, true, true},
                                         TBoardShape{{"ThreeByFourEmptyColumn"}, 3, 4, false, true},
                                         TBoardShape{{"FourByTwoEmptyRow"}, 4, 2, true, false},
                                         TBoardShape{{"FiveByFiveEmptyBoth"}, 5, 5, true, true}),
                         CaseName::ByName());

namespace
{
// A 2 x 2 board under the dark effect, whose pattern is random.
class TanglePattern : public testing::Test
{
protected:
    void SetUp() override
    {
        Host.Effect = ekDark;
        Puzzle.SourcePicture->Assign(TestPicture(120, 100));
        QLRandom::FixSeed(1u);
        Puzzle.NewBoard();
    }
    void TearDown() override { QLRandom::FixSeed(std::nullopt); }
    // The pattern a board built afresh with this seed gets.
    QImage PatternOf(std::uint32_t seed)
    {
        QLRandom::FixSeed(seed);
        TBoardTestHost host;
        host.Effect = ekDark;
        TPuzzle fresh(host);
        fresh.SourcePicture->Assign(TestPicture(120, 100));
        fresh.NewBoard();
        return fresh.EffectPicture->Image();
    }

    TBoardTestHost Host;
    TPuzzle Puzzle{Host};
};
} // namespace

TEST_F(TanglePattern, ATangleInPlayDrawsANewRandomPatternAndShowsTheBoardThroughIt)
{
    Puzzle.EditMode = false;
    Puzzle.Tangled = true;
    const QImage before = Puzzle.EffectPicture->Image();
    ASSERT_EQ(before, PatternOf(1u));
    const QImage expected = PatternOf(2u);
    ASSERT_NE(expected, before);
    QLRandom::FixSeed(2u);
    Puzzle.Tangle();
    EXPECT_EQ(Puzzle.EffectPicture->Image(), expected);
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= 2; ++r)
            EXPECT_EQ(Region(Host.Picture, QRect((c - 1) * 60, (r - 1) * 50, 60, 50)),
                      FramedCell(*Puzzle.EffectPicture, Puzzle.Body.SourceRect(c, r, 60, 50), 0))
                << c << "," << r;
}

TEST_F(TanglePattern, ATangleInEditModeKeepsThePatternTheAuthorChoseWith)
{
    const QImage before = Puzzle.EffectPicture->Image();
    QLRandom::FixSeed(2u);
    Puzzle.Tangle();
    EXPECT_EQ(Puzzle.EffectPicture->Image(), before);
}
