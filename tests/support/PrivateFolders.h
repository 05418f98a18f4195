#pragma once

#include <QString>
#include <QTemporaryDir>

// Every test process lives in folders of its own: a portable program folder
// (settings, working gift, library), the XDG data, config, cache and runtime
// folders, and the temporary folder. Tests running side by side, and a game
// the player runs beside the suite, never meet a file, a cache or the
// single-instance socket of another. Set up before the application starts,
// so that the programs a test starts inherit the same folders.
class TPrivateFolders
{
public:
    TPrivateFolders();
    ~TPrivateFolders();
    TPrivateFolders(const TPrivateFolders &) = delete;
    TPrivateFolders &operator=(const TPrivateFolders &) = delete;

    QString Root() const { return FRoot.path() + QLatin1Char('/'); }

private:
    QTemporaryDir FRoot;
};
