#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

// Packs the named library puzzles, in the order given (the browser passes
// them in listing order), reset to their start position and fresh, into one
// gift package at packagePath, written whole or not at all. The library files
// are not changed. Returns the number packed. A name that is not a plain file
// name, a missing or damaged puzzle, or a failed write throws TQuiloraError.
int PackGift(const QStringList &names, const QString &packagePath);

// A part of a file: where it begins and how many bytes it takes.
struct TFileSpan {
    qint64 Offset = 0;
    qint64 Size = 0;
};

// Where the first puzzle a taker would add (the first entry with a plain
// name) lies in an open gift package. The entries before it are read in
// chunks, never the package whole. Nothing when there is none or the package
// ends inside an entry before it.
std::optional<TFileSpan> FindFirstGiftPuzzle(QIODevice &package);

struct TTakeResult {
    int Added = 0;
    QString FirstName;    // library name of the first puzzle added; empty when none
    int LeftOut = 0;      // puzzles refused for pictures larger than this program writes
    QString Message;      // what to tell the player, translated: the first few left out by name, the rest counted
    bool Damaged = false; // the package ended inside an entry
};

// Unpacks a gift package into the library under free names, each puzzle file
// written whole or not at all. Entries whose names are not plain file names
// are passed over. A package that ends inside an entry stops there, keeps
// the puzzles added before and says so in the message. A package that cannot
// be opened, or a puzzle that cannot be written, throws TQuiloraError.
TTakeResult TakeGift(const QString &fileName);
