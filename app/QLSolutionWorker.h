#pragma once

#include "engine/QLBody.h"
#include "engine/QLSolver.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QThreadPool>

#include <future>
#include <mutex>
#include <optional>

// Works out solutions on a thread of its own, so the window never waits for
// the solver: positions are asked for as play reaches them, and Solved tells
// when one arrived. A position no longer asked for is skipped when its turn
// comes, and its answer dropped.
class TSolutionWorker : public QObject
{
    Q_OBJECT
public:
    explicit TSolutionWorker(QObject *parent = nullptr);
    ~TSolutionWorker() override;

    // These positions are the ones wanted now; any of them not known or under
    // way starts.
    void Want(const std::vector<TBody> &positions);
    // The solution when it is known.
    std::optional<TSolution> Known(const TBody &body) const;
    // The solution, waiting for it (at most the solver's second) when it is
    // not known yet. Throws what the solver throws.
    TSolution Wait(const TBody &body);

signals:
    void Solved();

private:
    using TAnswer = std::optional<TSolution>; // nothing: skipped, no longer wanted
    void Start(const QByteArray &key, const TBody &body);
    void Collect(const QByteArray &key);
    bool Wanted(const QByteArray &key) const;

    QThreadPool FPool;
    TSolver FSolver; // used on the pool's one thread only
    mutable std::mutex FLock;
    QSet<QByteArray> FWanted;
    QHash<QByteArray, TSolution> FKnown;
    QHash<QByteArray, std::shared_future<TAnswer>> FRunning;
};

// What tells one position from another for the solver.
QByteArray PositionKey(const TBody &body);
