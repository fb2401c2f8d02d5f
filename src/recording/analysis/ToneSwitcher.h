#pragma once

// The tones of the audio feedback as the switching rules see them; the
// program plays them with QSound, tests with a recording fake.
class TonePlayer
{
public:
    static constexpr int kInfinite = -1;

    virtual ~TonePlayer();
    virtual int toneCount() const = 0;
    virtual bool isFinished(int tone) const = 0;
    virtual void setLoops(int tone, int loops) = 0;
    virtual void play(int tone) = 0;
    virtual void stop(int tone) = 0;
};

// Switches the looping beep to another level only at the end of a beep, so
// that no beep is cut off: the old tone is told to end after its current
// pass, and the new tone starts with the first frame after it has ended.
class ToneSwitcher
{
public:
    explicit ToneSwitcher(TonePlayer& player) : m_player(player) {}

    void playLevel(int level);
    // Stops every tone; the level is kept, so the same level starts again.
    void stopAll();
    int currentTone() const { return m_currentTone; }

private:
    bool allFinished() const;
    void start(int tone);

    TonePlayer& m_player;
    int m_currentTone = -1;
};
