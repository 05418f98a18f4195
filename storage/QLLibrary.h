#pragma once

#include "imaging/QLEffect.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// The library: one ".ql0" file per puzzle directly in LibraryFolder(); a
// puzzle's name is its file name without the extension.
QString PuzzleFileName(const QString &name);
// Working copy used while a gift is packed; it lives in a private temporary
// folder of this process, outside the library, so a player's own puzzle named
// "Work" is never touched. Throws TQuiloraError when no such folder can be made.
QString WorkFileName();
// The temporary gift package in the program folder.
QString GiftFileName();
// The first of name, name1, name2, ... whose puzzle file does not exist; a
// name too long for its number is cut back first, so a plain name stays plain.
QString UniquePuzzleName(const QString &name);
// Not empty, no path separator or drive colon, not "." or "..", no control
// character, none of the characters Windows forbids, no dot or blank at the
// end, and short enough for a file name with a number and the extension added:
// such a name can never leave the library folder.
bool IsPlainFileName(const QString &name);
// The text as a plain file name: what such a name may not hold becomes '_'
// and dots and blanks at the end go; empty when no plain name is left.
QString PlainFileName(const QString &text);

enum TPuzzleStatus { psSolved, psFresh, psUnsolved };
TPuzzleStatus PuzzleStatus(bool solved, bool fresh); // solved takes precedence
QString StatusName(TPuzzleStatus status);            // "Solved", "Fresh", "Unsolved", untranslated
QString StatusText(TPuzzleStatus status);            // the same, translated

// The library's listing order: by name ignoring case (then case, so the order
// is always the same).
bool LibraryNameLess(const QString &a, const QString &b);

// What the browser and the tool show of one library puzzle.
struct TLibraryEntry {
    QString Name;
    TPuzzleStatus Status = psFresh;
    QString Legend;     // "(3+)x(4)"
    QString EffectName; // " Transparent", "Semi-Dark"
    TEffectKind Effect = ekObscure;
    bool SemiEffect = false;
    QStringList Description;
    // No thumbnail: LibraryThumbnail reads the one puzzle's that is shown.
    std::int32_t Version = 1;
};

// A stored thumbnail's pixels; null for bytes that do not decode.
QImage ThumbnailImage(const QByteArray &jpeg);

// The thumbnail of the library puzzle, read from its file when it is shown:
// a listing of thousands keeps none, neither in memory nor in its cache. The
// file is read as the listing reads it, every part checked, so one changed,
// damaged or removed since the listing gives a null image, never a crash.
QImage LibraryThumbnail(const QString &name);

// Every "*.ql0" directly in the library, read header-only, sorted by name
// ignoring case; files that do not load are left out. A file unchanged since
// the last listing comes from the listing's cache (QLLibraryCache.h); the
// others are read on all cores, and the order does not depend on it. A
// missing library folder throws TQuiloraError.
QList<TLibraryEntry> ListLibrary();
