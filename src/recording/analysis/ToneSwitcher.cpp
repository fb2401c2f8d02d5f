/*
 * Implements the beep switching over an abstract TonePlayer: one tone is set looping, and a change
 * of level waits until the old tone has ended.
 */
#include "recording/analysis/ToneSwitcher.h"

TonePlayer::~TonePlayer() = default;

void ToneSwitcher::playLevel(int level)
{
    if (level < 0 || level >= m_player.toneCount())
        return;
    if (level == m_currentTone) {
        if (allFinished())
            start(level);
        return;
    }
    // The old tone ends after its current pass. Until it has, the call returns without switching
    // and must be repeated.
    if (m_currentTone != -1) {
        m_player.setLoops(m_currentTone, 0);
        if (!m_player.isFinished(m_currentTone))
            return;
    }
    start(level);
}

void ToneSwitcher::stopAll()
{
    for (int i = 0; i < m_player.toneCount(); ++i)
        m_player.stop(i);
}

bool ToneSwitcher::allFinished() const
{
    for (int i = 0; i < m_player.toneCount(); ++i)
        if (!m_player.isFinished(i))
            return false;
    return true;
}

void ToneSwitcher::start(int tone)
{
    m_currentTone = tone;
    m_player.setLoops(tone, TonePlayer::kInfinite);
    m_player.play(tone);
}
