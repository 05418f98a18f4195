/*
 * Solves positions on a pool and brings the answers back to the object's own thread. Want sets the
 * wanted keys and starts what is neither known nor running; the pool's task fills a promise and
 * queues Collect, which moves the answer from FRunning to FKnown and emits Solved. Wait uses the
 * same tables but blocks on the future. FLock guards FWanted alone, which both threads read, so
 * FKnown and FRunning must stay with the object's thread.
 */
#include "app/QLSolutionWorker.h"

#include <QMetaObject>

QByteArray PositionKey(const TBody &body)
{
    QByteArray key;
    for (const std::int32_t count : {body.Rows, body.Columns, body.EmptyRow, body.EmptyColumn})
        key.append(char(count));
    for (const TLayer *layer : {&body.Home, &body.Current})
        for (int c = 1; c <= body.ColumnCount(); ++c)
            for (int r = 1; r <= body.RowCount(); ++r) {
                // Each id takes four bytes, so no separator is needed: 4 columns and 3 rows give 4
                // + 2 * 12 * 4 = 100 bytes.
                const std::int32_t id = TBody::At(*layer, c, r).Id;
                key.append(reinterpret_cast<const char *>(&id), sizeof id);
            }
    return key;
}

TSolutionWorker::TSolutionWorker(QObject *parent) : QObject(parent)
{
    // The tasks share FSolver without a lock, so they must run one after another.
    FPool.setMaxThreadCount(1);
}

TSolutionWorker::~TSolutionWorker()
{
    {
        const std::lock_guard<std::mutex> guard(FLock);
        FWanted.clear(); // whatever has not started is skipped
    }
    // The tasks use this object's members, so a solve under way must end before they are
    // destroyed.
    FPool.waitForDone();
}

void TSolutionWorker::Want(const std::vector<TBody> &positions)
{
    QSet<QByteArray> wanted;
    std::vector<std::pair<QByteArray, const TBody *>> start;
    for (const TBody &body : positions) {
        const QByteArray key = PositionKey(body);
        wanted.insert(key);
        if (!FKnown.contains(key) && !FRunning.contains(key))
            start.push_back({key, &body});
    }
    {
        // FWanted is replaced before the starts below, or a task that ran at once would find its
        // key unwanted and skip it.
        const std::lock_guard<std::mutex> guard(FLock);
        FWanted = wanted;
    }
    // Answers no longer wanted go; the cache holds the wanted ones only.
    for (auto known = FKnown.begin(); known != FKnown.end();)
        known = wanted.contains(known.key()) ? std::next(known) : FKnown.erase(known);
    for (const auto &[key, body] : start)
        Start(key, *body);
}

bool TSolutionWorker::Wanted(const QByteArray &key) const
{
    const std::lock_guard<std::mutex> guard(FLock);
    return FWanted.contains(key);
}

void TSolutionWorker::Start(const QByteArray &key, const TBody &body)
{
    auto promise = std::make_shared<std::promise<TAnswer>>();
    FRunning.insert(key, promise->get_future().share());
    FPool.start([this, key, body, promise] {
        try {
            promise->set_value(Wanted(key) ? TAnswer(FSolver.Solve(body)) : std::nullopt);
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
        // Queued, so Collect runs on the object's thread and needs no lock for the tables.
        QMetaObject::invokeMethod(
            this, [this, key] { Collect(key); }, Qt::QueuedConnection);
    });
}

void TSolutionWorker::Collect(const QByteArray &key)
{
    const auto running = FRunning.find(key);
    if (running == FRunning.end())
        return; // Wait took it already
    const std::shared_future<TAnswer> future = running.value();
    FRunning.erase(running);
    try {
        const TAnswer answer = future.get();
        if (!answer || !Wanted(key))
            return;
        FKnown.insert(key, *answer);
    } catch (...) {
        return; // Wait reports it when the solution is asked for
    }
    emit Solved();
}

std::optional<TSolution> TSolutionWorker::Known(const TBody &body) const
{
    const auto known = FKnown.find(PositionKey(body));
    return known == FKnown.end() ? std::nullopt : std::optional<TSolution>(known.value());
}

TSolution TSolutionWorker::Wait(const TBody &body)
{
    const QByteArray key = PositionKey(body);
    if (const auto known = FKnown.find(key); known != FKnown.end())
        return known.value();
    {
        const std::lock_guard<std::mutex> guard(FLock);
        FWanted.insert(key);
    }
    for (;;) {
        if (!FRunning.contains(key))
            Start(key, body);
        const std::shared_future<TAnswer> future = FRunning.value(key);
        // An empty answer means the task ran before the key was added above; the next round starts
        // it afresh.
        const TAnswer answer = future.get(); // rethrows the solver's error
        FRunning.remove(key);
        if (answer) {
            FKnown.insert(key, *answer);
            return *answer;
        }
        // Skipped before this wait wanted it again: once more.
    }
}
