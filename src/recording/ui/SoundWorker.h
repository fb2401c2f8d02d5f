#pragma once

#include "recording/analysis/ToneSwitcher.h"

#include <QObject>
#include <QString>

#include <vector>

class QSound;

// Holds the 18 beep tones of the audio feedback. The recording window moves
// the worker onto a thread of its own; the tones are created before the move
// without a parent, so they stay with the GUI thread, where they are played.
class SoundWorker : public QObject, public TonePlayer
{
    Q_OBJECT

public:
    SoundWorker();
    ~SoundWorker() override;

    // "://res/sounds/440.wav" for tone 0, "://res/sounds/440_<k>.wav" above.
    static QString tonePath(int tone);

    int toneCount() const override;
    bool isFinished(int tone) const override;
    void setLoops(int tone, int loops) override;
    void play(int tone) override;
    void stop(int tone) override;

private:
    std::vector<QSound*> m_tones;
};
