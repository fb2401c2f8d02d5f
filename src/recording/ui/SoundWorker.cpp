/*
 * Loads one QSound per tone level, each from the file tonePath names, and passes every TonePlayer
 * call to the sound at the given index, which callers must keep within 0 to toneCount() - 1.
 */
#include "recording/ui/SoundWorker.h"

#include "recording/analysis/RowMath.h"

#include <QSound>

SoundWorker::SoundWorker()
{
    m_tones.reserve(RowMath::kToneLevels);
    for (int k = 0; k < RowMath::kToneLevels; ++k)
        m_tones.push_back(new QSound(tonePath(k)));
}

SoundWorker::~SoundWorker()
{
    // Each sound is stopped before it is deleted, so no tone goes on playing after the worker is
    // gone.
    for (QSound* tone : m_tones) {
        tone->stop();
        delete tone;
    }
}

QString SoundWorker::tonePath(int tone)
{
    return tone == 0 ? QStringLiteral("://res/sounds/440.wav")
                     : QStringLiteral("://res/sounds/440_%1.wav").arg(tone);
}

int SoundWorker::toneCount() const
{
    return static_cast<int>(m_tones.size());
}

bool SoundWorker::isFinished(int tone) const
{
    return m_tones[static_cast<size_t>(tone)]->isFinished();
}

void SoundWorker::setLoops(int tone, int loops)
{
    m_tones[static_cast<size_t>(tone)]->setLoops(loops);
}

void SoundWorker::play(int tone)
{
    m_tones[static_cast<size_t>(tone)]->play();
}

void SoundWorker::stop(int tone)
{
    m_tones[static_cast<size_t>(tone)]->stop();
}
