#pragma once

#include "app/QLPlayRecord.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// One victory with the puzzle it was won on.
struct TNamedSolve {
    QString Puzzle;
    TSolve Solve;
};

// The solves of one day (the player's local calendar).
struct TSolveDay {
    QDate Day;
    int Solves = 0;
    double MovesOverPar = 0; // the average of the day's solves
    qint64 Milliseconds = 0; // the average of the day's solves
};

// The player's results at a glance, summed up from the kept records.
struct TPlayStatistics {
    int PuzzlesSolved = 0;
    int Solves = 0;
    qint64 TotalMilliseconds = 0;
    // The best solve played alone (else with hints), and the latest one.
    std::optional<TNamedSolve> Best, Last;
    QList<TSolveDay> Days; // the oldest first, only days with solves

    static TPlayStatistics Of(const QList<TPuzzleRecord> &records);
};
