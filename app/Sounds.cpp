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
    if (!QFileInfo(fileName).isFile())
        return;
    FEffect = std::make_unique<QSoundEffect>();
    FEffect->setSource(QUrl::fromLocalFile(fileName));
}

void TGameSound::Play()
{
    ++FRequests;
    if (!FEffect || FEffect->status() == QSoundEffect::Error || FEffect->isPlaying())
        return;
    ++FStarts;
    FEffect->play();
}
