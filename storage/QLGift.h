#pragma once

#include <QString>
#include <QStringList>

// Packs the named library puzzles, reset to their start position and fresh,
// into one gift package at packagePath (written whole or not at all).
// Returns the number packed. Throws TQuiloraError on failure.
int PackGift(const QStringList &names, const QString &packagePath);

struct TTakeResult {
    int Added = 0;
    QString FirstName; // library name of the first puzzle added; empty when none
    QString Message;   // what to tell the player, translated
    bool Damaged = false; // the package ended inside an entry
};

// Unpacks a gift package into the library under free names. A package that
// cannot be opened throws TQuiloraError.
TTakeResult TakeGift(const QString &fileName);
