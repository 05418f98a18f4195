#pragma once

#include <QString>
#include <memory>

class QSoundEffect;

// One of the game's sounds. Playing is asynchronous; a request while the sound
// is still playing lets it finish instead of restarting it. A missing file or
// a machine without audio leaves it silent, without any message.
class TGameSound
{
public:
    TGameSound();
    ~TGameSound();

    // Names the file; the player behind it is made by Load or the first Play,
    // since the sound system takes long to start and a start should not wait.
    void Open(const QString &fileName);
    void Load();
    void Play();

    QString FileName() const { return FFileName; }
    bool Loaded() const { return FLoaded; }
    int Requests() const { return FRequests; } // calls of Play
    int Starts() const { return FStarts; }     // plays actually started

private:
    std::unique_ptr<QSoundEffect> FEffect;
    QString FFileName;
    int FRequests = 0;
    int FStarts = 0;
    bool FLoaded = false;
};
