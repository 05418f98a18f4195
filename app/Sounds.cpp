/*
 * Plays a sound file through a QSoundEffect made at most once per Open.
 */
#include "app/Sounds.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

TGameSound::TGameSound() = default;

TGameSound::~TGameSound() = default;

void TGameSound::Open(const QString &fileName)
{
    FFileName = fileName;
    FEffect.reset();
    FLoaded = false;
}

void TGameSound::Load()
{
    if (FLoaded)
        return;
    // Set before the file check, so a missing file is not looked up again until the next Open.
    FLoaded = true;
    if (!QFileInfo(FFileName).isFile())
        return;
    FEffect = std::make_unique<QSoundEffect>();
    FEffect->setSource(QUrl::fromLocalFile(FFileName));
}

void TGameSound::Play()
{
    ++FRequests;
    Load();
    // A call that ends here still counts in FRequests, but not in FStarts.
    if (!FEffect || FEffect->status() == QSoundEffect::Error || FEffect->isPlaying())
        return;
    ++FStarts;
    FEffect->play();
}
