#include "app/QLSingleInstance.h"

#include "common/ByteStream.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <exception>
#include <unistd.h>

namespace
{
// How long a second start keeps trying while another start is just becoming
// the running game; after that it runs on its own rather than not at all.
constexpr int StartTryMs = 10000;
constexpr int RetryPauseMs = 50;
// A connection that does not deliver its whole frame in this time is dropped.
constexpr int FrameWaitMs = 10000;
// At most this many connections are served at once; more are closed at once,
// so a flood of connections cannot use up the process's file descriptors.
constexpr int MaxConnections = 16;
// How often the server is checked: a failed accept (no descriptor left) closes
// it, and the game must go on taking hand-overs once descriptors are free.
constexpr int ListenCheckMs = 1000;
// A busy game is offered the argument again after this pause.
constexpr int BusyRetryMs = 100;
} // namespace

namespace
{
void AppendFrame(QByteArray &frames, QByteArrayView text)
{
    AppendInt32(frames, std::int32_t(text.size()));
    frames.append(text);
}
} // namespace

bool IsActivationToken(QByteArrayView token)
{
    if (token.isEmpty() || token.size() > MaxActivationTokenBytes)
        return false;
    for (const char byte : token)
        if (byte <= ' ' || byte > '~')
            return false;
    return true;
}

QByteArray LaunchActivationToken()
{
    for (const char *name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const QByteArray token = qgetenv(name);
        if (IsActivationToken(token))
            return token;
    }
    return {};
}

QByteArray EncodeHandOver(const QString &argument, const QByteArray &activationToken)
{
    const QByteArray text = argument.toUtf8();
    if (text.size() > MaxHandOverBytes)
        return {};
    QByteArray frames;
    if (IsActivationToken(activationToken))
        AppendFrame(frames, ActivationMark + activationToken);
    AppendFrame(frames, text);
    return frames;
}

THandOverReader::TState THandOverReader::Feed(QByteArrayView bytes)
{
    if (FState != TState::NeedMore) {
        if (!bytes.isEmpty())
            FState = TState::Invalid;
        return FState;
    }
    FBuffer.append(bytes);
    FState = TakeFrames();
    if (FState != TState::NeedMore)
        FBuffer.clear();
    return FState;
}

THandOverReader::TState THandOverReader::TakeFrames()
{
    for (;;) {
        if (FBuffer.size() < 4)
            return TState::NeedMore;
        const std::int32_t length = GetInt32(FBuffer.constData());
        if (length < 0 || length > MaxHandOverBytes)
            return TState::Invalid;
        if (FBuffer.size() < 4 + qsizetype(length))
            return TState::NeedMore;
        const QByteArrayView text = QByteArrayView(FBuffer).sliced(4, length);
        if (text.startsWith('\0')) {
            // At most one activation frame, before the argument.
            if (FHasToken || !text.startsWith(ActivationMark) || !IsActivationToken(text.sliced(ActivationMark.size())))
                return TState::Invalid;
            FHandOver.ActivationToken = text.sliced(ActivationMark.size()).toByteArray();
            FHasToken = true;
            FBuffer.remove(0, 4 + length);
            continue;
        }
        if (FBuffer.size() > 4 + qsizetype(length))
            return TState::Invalid;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString argument = utf8.decode(text);
        if (utf8.hasError() || argument.contains(QChar(0)))
            return TState::Invalid;
        FHandOver.Argument = std::move(argument);
        return TState::Complete;
    }
}

QString InstanceServerName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    // The display name may be a path; a short hash keeps the socket name
    // plain and within the length a socket path may have.
    const QByteArray displayKey =
        QCryptographicHash::hash(display.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1/quilora-%2-%3").arg(folder).arg(::getuid()).arg(QString::fromLatin1(displayKey));
}

QString HandOverArgument(const QString &commandLineArgument)
{
    if (commandLineArgument.isEmpty())
        return {};
    QString path = commandLineArgument;
    if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(path);
        if (url.isLocalFile())
            path = url.toLocalFile();
    }
    return QDir::isRelativePath(path) ? QFileInfo(path).absoluteFilePath() : path;
}

TSingleInstance::TSingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), FServerName(serverName), FLock(serverName + QStringLiteral(".lock"))
{
    // The lock is held for the whole run: only a dead owner makes it stale.
    FLock.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance()
{
    if (FServer)
        FServer->close();
}

bool TSingleInstance::IsListening() const
{
    return FServer && FServer->isListening();
}

TSingleInstance::TRole TSingleInstance::Start(const QString &argument, const QByteArray &activationToken)
{
    QString handedOver = argument;
    if (EncodeHandOver(argument).isEmpty()) {
        qWarning("quilora: the file name is too long to hand over; bringing the running game to the front");
        handedOver.clear();
    }
    QByteArray frames = EncodeHandOver(handedOver, activationToken);
    const QByteArray argumentFrame = EncodeHandOver(handedOver);
    const QDeadlineTimer deadline(StartTryMs);
    for (;;) {
        TDelivery delivery = Deliver(frames);
        if (delivery == TDelivery::Lost && frames != argumentFrame) {
            // A game of an earlier version refuses the activation frame; it
            // still takes the argument alone.
            frames = argumentFrame;
            delivery = Deliver(frames);
        }
        if (delivery == TDelivery::Delivered)
            return TRole::HandedOver;
        if (FLock.tryLock(0)) {
            Listen();
            return TRole::Running;
        }
        if (FLock.error() != QLockFile::LockFailedError || deadline.hasExpired()) {
            qWarning("quilora: cannot reach the running game at %s; running on its own", qPrintable(FServerName));
            return TRole::Running;
        }
        // Another start holds the lock and is about to listen.
        QThread::msleep(RetryPauseMs);
    }
}

bool TSingleInstance::GameMayBeRunning() const
{
    return QFileInfo::exists(FServerName);
}

TSingleInstance::TDelivery TSingleInstance::Deliver(const QByteArray &frame) const
{
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (!socket.waitForConnected(2000))
        return TDelivery::NoServer;
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(5000))
            return TDelivery::Lost;
    }
    // No time limit: the running game may be asking the player a question.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(-1))
            return TDelivery::Lost;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == HandOverAcknowledge ? TDelivery::Delivered : TDelivery::Lost;
}

bool TSingleInstance::Listen()
{
    // Whoever holds the lock owns the name: a socket left there is from a crashed run.
    QLocalServer::removeServer(FServerName);
    if (!FServer) {
        FServer = new QLocalServer(this);
        FServer->setSocketOptions(QLocalServer::UserAccessOption);
        FServer->setMaxPendingConnections(MaxConnections);
        connect(FServer, &QLocalServer::newConnection, this, &TSingleInstance::AcceptConnections);
        auto *check = new QTimer(this);
        connect(check, &QTimer::timeout, this, &TSingleInstance::KeepListening);
        check->start(ListenCheckMs);
    }
    if (!FServer->listen(FServerName)) {
        qWarning("quilora: cannot listen at %s: %s", qPrintable(FServerName), qPrintable(FServer->errorString()));
        return false;
    }
    return true;
}

void TSingleInstance::KeepListening()
{
    if (!FServer->isListening())
        Listen();
}

void TSingleInstance::AcceptConnections()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        if (FReaders.size() >= MaxConnections) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        FReaders.insert(socket, std::make_shared<THandOverReader>());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { ReadFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            FReaders.remove(socket);
            socket->deleteLater();
        });
        QTimer::singleShot(FrameWaitMs, socket, [this, socket] {
            const auto reader = FReaders.value(socket);
            if (reader && reader->State() == THandOverReader::TState::NeedMore)
                socket->abort();
        });
        ReadFrom(socket);
    }
}

void TSingleInstance::ReadFrom(QLocalSocket *socket)
{
    const std::shared_ptr<THandOverReader> reader = FReaders.value(socket);
    if (!reader || reader->State() == THandOverReader::TState::Complete)
        return;
    const THandOverReader::TState state = reader->Feed(socket->readAll());
    if (state == THandOverReader::TState::Invalid) {
        socket->abort();
    } else if (state == THandOverReader::TState::Complete) {
        FQueue.append({socket, reader->HandOver()});
        // Not from inside the socket's signal: the handler may wait for the
        // player, and the socket may go away meanwhile.
        HandleQueueLater();
    }
}

void TSingleInstance::HandleQueueLater(int milliseconds)
{
    QTimer::singleShot(milliseconds, this, &TSingleInstance::HandleQueue);
}

void TSingleInstance::HandleQueue()
{
    // A hand-over arriving while one is being handled (the handler may wait
    // for the player) waits its turn instead of running inside it.
    if (FHandling)
        return;
    FHandling = true;
    while (!FQueue.isEmpty()) {
        THandling handling = THandling::Handled;
        try {
            if (FHandler)
                handling = FHandler(FQueue.first().HandOver);
        } catch (const std::exception &error) {
            qWarning("quilora: hand-over failed: %s", error.what());
        }
        if (handling == THandling::Busy) {
            // The sender is answered only once the argument has been handled.
            FHandling = false;
            HandleQueueLater(BusyRetryMs);
            return;
        }
        const TPending pending = FQueue.takeFirst();
        if (pending.Socket) {
            pending.Socket->write(&HandOverAcknowledge, 1);
            pending.Socket->flush();
            pending.Socket->disconnectFromServer();
        }
    }
    FHandling = false;
}
