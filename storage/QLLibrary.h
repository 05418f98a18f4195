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
// Working copy used while a gift is packed; it lives outside the library, so a
// player's own puzzle named "Work" is never touched.
QString WorkFileName();
// The temporary gift package in the program folder.
QString GiftFileName();
// The first of name, name1, name2, ... whose puzzle file does not exist.
QString UniquePuzzleName(const QString &name);
// Not empty, no path separator or drive colon, not "." or "..", no control
// character and none of the characters Windows forbids: such a name can never
// leave the library folder.
bool IsPlainFileName(const QString &name);

enum TPuzzleStatus { psSolved, psFresh, psUnsolved };
TPuzzleStatus PuzzleStatus(bool solved, bool fresh); // solved takes precedence
QString StatusText(TPuzzleStatus status);             // translated "Solved", "Fresh", "Unsolved"

// What the browser and the tool show of one library puzzle.
struct TLibraryEntry {
    QString Name;
    TPuzzleStatus Status = psFresh;
    QString Legend;     // "(3+)x(4)"
    QString EffectName; // " Transparent", "Semi-Dark"
    TEffectKind Effect = ekObscure;
    bool SemiEffect = false;
    QStringList Description;
    QImage Thumbnail;
    std::int32_t Version = 1;
};

// Every "*.ql0" directly in the library, read header-only, sorted by name
// ignoring case; files that do not load are left out.
QList<TLibraryEntry> ListLibrary();
