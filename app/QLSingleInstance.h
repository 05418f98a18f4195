#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// The hand-over from a second start to the running game: a 4-byte
// little-endian length, then the argument in UTF-8. The running game answers
// with one acknowledge byte once it has handled the argument.
constexpr qint32 MaxHandOverBytes = 64 * 1024;
constexpr char HandOverAcknowledge = '\x06';

// The frame for an argument; empty when the argument is too long to hand over.
QByteArray EncodeHandOver(const QString &argument);

// Collects the bytes of one frame as they arrive.
class THandOverReader
{
public:
    enum class TState { NeedMore, Complete, Invalid };

    // Adds bytes; Invalid for a length beyond MaxHandOverBytes, bytes past the
    // frame, text that is not UTF-8 or contains a zero character.
    TState Feed(QByteArrayView bytes);
    TState State() const { return FState; }
    const QString &Argument() const { return FArgument; }

private:
    QByteArray FBuffer;
    QString FArgument;
    TState FState = TState::NeedMore;
};

// Where the running game listens: one name per user and display, in the
// user's private runtime folder.
QString InstanceServerName();

// The argument of the command line as the running game should see it: a file
// URL becomes its path, a relative path becomes absolute, since the running
// game has another current folder.
QString HandOverArgument(const QString &commandLineArgument);

// One running game per user and display. The first start takes the lock and
// listens; a later start hands its argument over, waits until the running
// game has handled it, and ends.
class TSingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class TRole { Running, HandedOver };

    explicit TSingleInstance(const QString &serverName = InstanceServerName(), QObject *parent = nullptr);
    ~TSingleInstance() override;

    // Running: this process is the game and now listens (also when the name
    // could not be taken: the game then runs on its own). HandedOver: the
    // running game has handled the argument; this process should end.
    TRole Start(const QString &argument);

    enum class THandling { Handled, Busy };
    using THandler = std::function<THandling(const QString &)>;

    // Called on the event loop for each argument handed over, one at a time.
    // Handled: the sender is answered now. Busy: the argument is offered again
    // a little later, and the sender keeps waiting until it is handled.
    void SetHandler(THandler handler) { FHandler = std::move(handler); }

    bool IsListening() const;
    const QString &ServerName() const { return FServerName; }

private:
    enum class TDelivery { NoServer, Delivered, Lost };
    TDelivery Deliver(const QByteArray &frame) const;
    bool Listen();
    void KeepListening();
    void AcceptConnections();
    void ReadFrom(QLocalSocket *socket);
    void HandleQueue();

    struct TPending {
        QPointer<QLocalSocket> Socket;
        QString Argument;
    };

    QString FServerName;
    QLockFile FLock;
    QLocalServer *FServer = nullptr;
    THandler FHandler;
    QHash<QLocalSocket *, std::shared_ptr<THandOverReader>> FReaders;
    QList<TPending> FQueue;
    bool FHandling = false;
};
