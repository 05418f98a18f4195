#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QFile;
class QFileDevice;

// No real puzzle file or gift package comes near this; anything larger is
// refused before it is read.
constexpr qint64 MaxPuzzleFileSize = qint64(512) * 1024 * 1024;
constexpr qint64 MaxGiftFileSize = MaxPuzzleFileSize;
// Language files are small texts; a larger one is not what it claims.
constexpr qint64 MaxIniFileSize = 1024 * 1024;

// A path as the player should read it in a message.
QString ShownPath(const QString &path);

// The player's text for why a file operation failed: from the system's error
// number when there is one (Qt reports a full disk as "Unknown error"), else
// from the device, if given.
QString FileErrorText(int error, const QFileDevice *device = nullptr);

// Reading: only a regular file (a link to one is fine) of at most `maxBytes`.
// Opening never waits (a FIFO, a device), and the file is checked after it is
// open, so nothing can be swapped in between. `what` names the file in the
// error ("puzzle file", "gift package"); every failure throws TQuiloraError.
void OpenRegularFile(QFile &file, const QString &path, const QString &what, qint64 maxBytes);
QByteArray ReadWholeFile(const QString &path, const QString &what, qint64 maxBytes);
// The same without a message, for files whose absence or damage means "use
// the defaults" (settings, language file): nothing on any failure.
std::optional<QByteArray> TryReadWholeFile(const QString &path, qint64 maxBytes);
// Nothing when nothing is at the path; any other failure throws as
// ReadWholeFile does, so a file that is there but cannot be read is told
// apart from one that is missing.
std::optional<QByteArray> ReadWholeFileIfAny(const QString &path, const QString &what, qint64 maxBytes);

// Whether anything at all is at the path: a dangling link counts.
bool EntryExists(const QString &path);

// A path that a write may replace: nothing there yet, or a regular file. A
// symbolic link (dangling too) or anything else throws TQuiloraError, so no
// write ever lands where a link points.
void CheckWriteTarget(const QString &path, const QString &what);

// Writes a whole file through a new temporary file beside it, synced to the
// disk and renamed over the name, so a failure (a full disk, a crash) never
// leaves half a file in place of a good one, and a link put in the file's
// place meanwhile is replaced, never written through. The target is checked
// with CheckWriteTarget first; a failed write removes its temporary file and
// leaves the old file as it was.
void WriteWholeFile(const QString &path, QByteArrayView bytes, const QString &what);

// An existing regular file opened for a few small writes at fixed offsets;
// never opened through a symbolic link, never a FIFO or a device. Every
// failure throws TQuiloraError.
class TInPlaceFile
{
public:
    TInPlaceFile(const QString &path, const QString &what);
    ~TInPlaceFile();
    TInPlaceFile(const TInPlaceFile &) = delete;
    TInPlaceFile &operator=(const TInPlaceFile &) = delete;

    qint64 Size() const { return FSize; }
    void WriteAt(qint64 offset, QByteArrayView bytes);
    // Closing can report a write that did not reach the disk.
    void Close();

private:
    [[noreturn]] void Fail(int error) const;

    QString FPath, FWhat;
    int FFd = -1;
    qint64 FSize = 0;
};

// Writes `bytes` as the whole of the file at `path`. A regular file already
// there is written in place (emptied, then written; same inode), so a program
// that made it and holds it open reads the new bytes through its handle,
// which a rename would leave on the old file. Where nothing is there yet the
// file is written whole or not at all, as WriteWholeFile does. A symbolic
// link (dangling too) or anything but a regular file throws TQuiloraError.
void WriteFileInPlaceOrWhole(const QString &path, QByteArrayView bytes, const QString &what);
