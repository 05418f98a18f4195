/*
 * Checks the path from kept wins to the figures a player reads. Records built by hand, or written
 * through TPlayRecords, are summed by TPlayStatistics::Of, and the result goes to the statistics
 * form or straight to its chart. The first tests compare plain numbers, the form tests read labels
 * and count painted pixels, and the last one opens the form by the main window's command. The form
 * tests set their own settings file name before each test and take it back afterwards.
 */
#include "MainTestSupport.h"
#include "app/Main.h"
#include "app/QLPlayRecord.h"
#include "app/QLPlayStatistics.h"
#include "app/QLSettings.h"
#include "app/QLStatistics.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{
// Builds a time in December 2026 from a local hour and hands it over in UTC. The expected days
// below are local dates, so a late hour belongs to the day given here even where UTC has already
// reached the next one.
QDateTime At(int day, int hour = 12)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, 0)).toUTC();
}

// The hour comes last, so a test that needs two wins of one day in order has to spell out hints
// and par as well.
TSolve Won(int day, int moves, qint64 milliseconds, int hints = 0, std::optional<int> par = std::nullopt, int hour = 12)
{
    return {At(day, hour), {moves, milliseconds, hints, par}};
}
} // namespace

TEST(PlayStatistics, SumsUpEveryPuzzleAndEveryDay)
{
    const QList<TPuzzleRecord> records = {
        {"Harbour",
         TPlayResult{22, 90'000, 0, 20},
         std::nullopt,
         {Won(1, 30, 200'000, 0, 20), Won(1, 22, 90'000, 0, 20, 18), Won(3, 25, 100'000, 0, 20)}},
        {"Meadow", std::nullopt, TPlayResult{12, 30'000, 1, 12}, {Won(3, 12, 30'000, 1, 12, 20)}},
        // Won before every victory was kept: counted, but on no day.
        {"Old", TPlayResult{40, 600'000}, std::nullopt, {}},
    };
    const TPlayStatistics statistics = TPlayStatistics::Of(records);
    // "Old" has a best result but no list of solves. It still adds one puzzle, one solve (3 + 1 +
    // 1 = 5) and its 600 seconds to the totals.
    EXPECT_EQ(statistics.PuzzlesSolved, 3);
    EXPECT_EQ(statistics.Solves, 5);
    EXPECT_EQ(statistics.TotalMilliseconds, 200'000 + 90'000 + 100'000 + 30'000 + 600'000);
    // Played alone beats on par with a hint.
    ASSERT_TRUE(statistics.Best);
    EXPECT_EQ(statistics.Best->Puzzle, QStringLiteral("Harbour"));
    EXPECT_EQ(statistics.Best->Solve.Result.Moves, 22);
    ASSERT_TRUE(statistics.Last);
    // Both puzzles were won on day 3, so the hour decides: Meadow at 20 comes after Harbour at 12.
    EXPECT_EQ(statistics.Last->Puzzle, QStringLiteral("Meadow"));
    // Day 2 had no win and gets no entry.
    ASSERT_EQ(statistics.Days.size(), 2);
    EXPECT_EQ(statistics.Days[0].Day, QDate(2026, 12, 1));
    EXPECT_EQ(statistics.Days[0].Solves, 2);
    EXPECT_DOUBLE_EQ(statistics.Days[0].MovesOverPar, 6.0); // +10 and +2
    // The mean of the day's solves, not their sum: (200'000 + 90'000) / 2.
    EXPECT_EQ(statistics.Days[0].Milliseconds, 145'000);
    EXPECT_EQ(statistics.Days[1].Day, QDate(2026, 12, 3));
    EXPECT_DOUBLE_EQ(statistics.Days[1].MovesOverPar, 2.5); // +5 and 0
}

TEST(PlayStatistics, WithNothingSolvedHasNothingToShow)
{
    const TPlayStatistics statistics = TPlayStatistics::Of({});
    EXPECT_EQ(statistics.PuzzlesSolved, 0);
    EXPECT_FALSE(statistics.Best);
    EXPECT_FALSE(statistics.Last);
    EXPECT_TRUE(statistics.Days.isEmpty());
}

// Every puzzle with results, names of any kind, in one reading; unfinished games are no results.
TEST(PlayRecordsAll, ListsEveryPuzzleWithResults)
{
    TTestFolder folder;
    TPlayRecords records(folder.Path(QStringLiteral("Results.ini")));
    // Brackets, spaces and a percent sign have special uses in INI files, so this name shows that
    // names come back unchanged.
    records.RecordSolved(QStringLiteral("Sea [1] 100%"), {20, 60'000, 0, 18}, At(2));
    records.RecordSolved(QStringLiteral("Sea [1] 100%"), {19, 70'000, 0, 18}, At(4));
    records.SaveProgress(QStringLiteral("Started"), QStringLiteral("mark"), {3, 5'000});
    records.RecordSolved(QStringLiteral("Hills"), {9, 20'000, 2}, At(5));
    const QList<TPuzzleRecord> all = records.All();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].Puzzle, QStringLiteral("Sea [1] 100%"));
    EXPECT_EQ(all[0].Solves.size(), 2);
    EXPECT_EQ(all[0].Best, records.Best(QStringLiteral("Sea [1] 100%")));
    EXPECT_EQ(all[1].Puzzle, QStringLiteral("Hills"));
    // Hills was won with two hints only, so its result stands in HintBest and Best stays empty.
    EXPECT_FALSE(all[1].Best);
    EXPECT_EQ(all[1].HintBest->Moves, 9);
}

// The settings file name is set by a free function and outlives the fixture, so TearDown resets it
// before the next test.
class StatisticsFormTest : public testing::Test
{
protected:
    void SetUp() override { SetSettingsFileName(Folder.Path(QStringLiteral("quilora.INI"))); }
    void TearDown() override { SetSettingsFileName(QString()); }
    TTestFolder Folder;
};

TEST_F(StatisticsFormTest, ShowsTheSummaryAsPlainTextWithAccessibleNames)
{
    TStatisticsForm form;
    form.Show(TPlayStatistics::Of({{"<b>Bold</b>",
                                    TPlayResult{22, 95'000, 0, 20},
                                    std::nullopt,
                                    {Won(1, 22, 95'000, 0, 20), Won(2, 23, 60'000, 0, 20)}},
                                   {"Plain", std::nullopt, std::nullopt, {Won(2, 30, 20'000)}}}));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Statistics"));
    EXPECT_EQ(form.SolvedValue->text(), QStringLiteral("2 puzzles, 3 solves"));
    // 95 + 60 + 20 seconds make 175, shown as 2:55.
    EXPECT_EQ(form.TimeValue->text(), QStringLiteral("2:55"));
    EXPECT_TRUE(form.BestValue->text().startsWith(QStringLiteral("<b>Bold</b>: 22 moves, par 20, 1:35")))
        << form.BestValue->text().toStdString();
    // A QLabel left to detect the format itself could take the tags in the puzzle's name for
    // markup.
    EXPECT_EQ(form.BestValue->textFormat(), Qt::PlainText);
    for (const QLabel *value : {form.SolvedValue, form.TimeValue, form.BestValue, form.LastValue})
        EXPECT_FALSE(value->accessibleName().isEmpty()) << value->objectName().toStdString();
    EXPECT_EQ(form.Chart->accessibleName(), QStringLiteral("Solves per day"));
    // Day 1 holds one win of 22 moves against par 20.
    EXPECT_TRUE(form.Chart->accessibleDescription().contains(QStringLiteral("+2 moves over par")))
        << form.Chart->accessibleDescription().toStdString();
    EXPECT_EQ(form.CloseButton->text(), QStringLiteral("Close"));

    // The same form is shown again, so the earlier values must give way to the empty texts.
    form.Show(TPlayStatistics::Of({}));
    EXPECT_EQ(form.BestValue->text(), QStringLiteral("none yet"));
    EXPECT_EQ(form.Chart->accessibleDescription(), QStringLiteral("No puzzles solved yet"));
}

// The chart keeps to the latest days and draws in the palette's colours, light or dark, at 1x and 2x.
TEST_F(StatisticsFormTest, ChartDrawsTheLatestDaysInThePalettesColours)
{
    QList<TSolve> solves;
    // Moves run from 20 to 26 against par 20, so some days are exactly on par and others up to 6
    // over.
    for (int day = 1; day <= 31; ++day)
        solves << Won(day, 20 + day % 7, 60'000 + day * 5'000, 0, 20);
    const TPlayStatistics statistics = TPlayStatistics::Of({{"Many", std::nullopt, std::nullopt, solves}});
    TSolveChart chart;
    chart.SetDays(statistics.Days);
    ASSERT_EQ(chart.Days().size(), TSolveChart::MostDays);
    // Days are dropped from the old end: the newest stays, and stays last.
    EXPECT_EQ(chart.Days().last().Day, QDate(2026, 12, 31));
    chart.resize(chart.sizeHint());

    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 34));
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
    dark.setColor(QPalette::Mid, QColor(90, 90, 96));
    for (const QPalette &palette : {QApplication::palette(), dark}) {
        chart.setPalette(palette);
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(ratio);
            QImage image(chart.size() * ratio, QImage::Format_RGB32);
            // With the ratio set, the chart paints in logical units and fills the whole image.
            // Without it, the chart at 2.0 would cover only a quarter.
            image.setDevicePixelRatio(ratio);
            chart.render(&image);
            int bars = 0, ink = 0, base = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb pixel = image.pixel(x, y);
                    // Only exact colour matches count; blended edge pixels fall into none of the
                    // three sums.
                    bars += pixel == palette.color(QPalette::Highlight).rgb();
                    ink += pixel == palette.color(QPalette::WindowText).rgb();
                    base += pixel == palette.color(QPalette::Base).rgb();
                }
            const int all = image.width() * image.height();
            // The limits are shares of the image's area, so the same ones serve both ratios.
            EXPECT_GT(bars, all / 50);
            EXPECT_GT(ink, all / 500);
            EXPECT_GT(base, all / 3);
        }
    }
}

TEST_F(MainWindowTest, StatisticsCommandShowsTheKeptResults)
{
    TPlayRecords().RecordSolved(QStringLiteral("Harbour"), {25, 61'000, 0, 20}, At(3));
    Start();
    QString solved, best;
    // Waits for the modal window, then reads and closes it.
    QTimer closer;
    // The timer has to run before the command does, since Run returns only after the modal window
    // closes. Its ticks arrive in that window's own event loop, and a tick that finds no visible
    // form leaves the work to the next.
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto *form = Form->findChild<TStatisticsForm *>();
        if (!form || !form->isVisible())
            return;
        // Stopped before the click, so that no later tick reads or clicks again.
        closer.stop();
        solved = form->SolvedValue->text();
        best = form->BestValue->text();
        QTest::mouseClick(form->CloseButton, Qt::LeftButton);
    });
    closer.start();
    Run("StatisticsAction");
    EXPECT_TRUE(solved.startsWith(QStringLiteral("1 puzzle"))) << solved.toStdString();
    EXPECT_TRUE(best.startsWith(QStringLiteral("Harbour: 25 moves, par 20, 1:01"))) << best.toStdString();
    // Closing only hides the form; it remains a child of the main window and can still be found.
    EXPECT_FALSE(Form->findChild<TStatisticsForm *>()->isVisible());
}
