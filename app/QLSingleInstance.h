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

// The hand-over from a second start to the running game: frames of a 4-byte
// little-endian length and UTF-8 text. The last frame is the argument. An
// activation frame may come before it: its text is ActivationMark followed by
// the token the desktop gave the second start, with which the running game may
// bring its window forward. A text that starts with a zero character cannot be
// an argument, so a game that knows no activation frame refuses it whole. The
// running game answers with one acknowledge byte once it has handled the
// argument.
constexpr qint32 MaxHandOverBytes = 64 * 1024;
constexpr qsizetype MaxActivationTokenBytes = 1024;
constexpr char HandOverAcknowledge = '\x06';
inline const QByteArray ActivationMark = QByteArrayLiteral("\0activation-token:");

// What a second start hands over.
struct THandOver {
    QString Argument;
    QByteArray ActivationToken = {}; // empty when the second start was given none
};

// Whether a token may travel in an activation frame: printable ASCII without
// spaces, as desktops make them, within MaxActivationTokenBytes.
bool IsActivationToken(QByteArrayView token);

// The token the desktop gave this start to bring a window forward with
// (XDG_ACTIVATION_TOKEN on Wayland, DESKTOP_STARTUP_ID on X11); empty when
// there is none or it is not one IsActivationToken accepts.
QByteArray LaunchActivationToken();

// The frames for an argument and token; empty when the argument is too long to
// hand over. Without a token it is the argument frame alone.
QByteArray EncodeHandOver(const QString &argument, const QByteArray &activationToken = {});

// Collects the bytes of one hand-over as they arrive.
class THandOverReader
{
public:
    enum class TState { NeedMore, Complete, Invalid };

    // Adds bytes; Invalid for a length beyond MaxHandOverBytes, bytes past the
    // argument frame, text that is not UTF-8, an argument with a zero
    // character, or an activation frame that is not one EncodeHandOver makes.
    TState Feed(QByteArrayView bytes);
    TState State() const { return FState; }
    const QString &Argument() const { return FHandOver.Argument; }
    const QByteArray &ActivationToken() const { return FHandOver.ActivationToken; }
    const THandOver &HandOver() const { return FHandOver; }

private:
    // Takes the whole frames out of the buffer.
    TState TakeFrames();

    QByteArray FBuffer;
    THandOver FHandOver;
    bool FHasToken = false;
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
    // running game has handled the argument; this process should end. The
    // activation token goes along, so the running game may come forward.
    TRole Start(const QString &argument, const QByteArray &activationToken = {});
    // A game may be listening: its socket is there (possibly left by a
    // crashed run). Cheap, and it never disturbs the running game.
    bool GameMayBeRunning() const;

    enum class THandling { Handled, Busy };
    using THandler = std::function<THandling(const THandOver &)>;

    // Called from the event loop for each hand-over, one at a time, never from
    // inside a socket's signal (the handler may wait for the player).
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
    void HandleQueueLater(int milliseconds = 0);
    void HandleQueue();

    // A sender that went away meanwhile leaves Socket null: nobody to answer.
    struct TPending {
        QPointer<QLocalSocket> Socket;
        THandOver HandOver;
    };

    QString FServerName;
    QLockFile FLock;
    QLocalServer *FServer = nullptr;
    THandler FHandler;
    QHash<QLocalSocket *, std::shared_ptr<THandOverReader>> FReaders;
    QList<TPending> FQueue;
    bool FHandling = false;
};
