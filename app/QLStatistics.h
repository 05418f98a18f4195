#pragma once

#include "app/QLPlayStatistics.h"
#include "app/QLSettings.h"

#include <QWidget>

class QLabel;
class QPushButton;

// The player's solves per day: bars of the moves over par and a line of the
// time, both averages of the day, on the palette's colours.
class TSolveChart : public QWidget
{
    Q_OBJECT
public:
    explicit TSolveChart(QWidget *parent = nullptr);

    // The latest days shown; older ones scroll out.
    static constexpr int MostDays = 30;

    void SetDays(const QList<TSolveDay> &days);
    const QList<TSolveDay> &Days() const { return FDays; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Describe();

    QList<TSolveDay> FDays;
};

// Statistics: how many puzzles the player solved, in how much time, the best
// and the last solve, and the chart of solves per day.
class TStatisticsForm : public TPlacedDialog
{
    Q_OBJECT
public:
    explicit TStatisticsForm(QWidget *parent = nullptr);

    void Show(const TPlayStatistics &statistics);

    QLabel *SolvedValue = nullptr;
    QLabel *TimeValue = nullptr;
    QLabel *BestValue = nullptr;
    QLabel *LastValue = nullptr;
    TSolveChart *Chart = nullptr;
    QPushButton *CloseButton = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    void RetranslateUi();

    QLabel *FSolvedLabel = nullptr, *FTimeLabel = nullptr, *FBestLabel = nullptr, *FLastLabel = nullptr;
    QLabel *FChartLabel = nullptr;
    TPlayStatistics FStatistics;
};
