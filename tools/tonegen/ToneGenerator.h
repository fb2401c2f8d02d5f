#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

// The beep tones of the audio feedback: tone k is a sine at
// 440 * 2^((k - 3) / 12) Hz under a rise/hold/fall envelope followed by
// silence, each tone about 7 % shorter than the one below it, so that higher
// tones also beep faster when looped.
namespace ToneGenerator {

inline constexpr int kToneCount = 18;
inline constexpr int kSampleRate = 44100;
inline constexpr int kFirstLength = 66150;
inline constexpr int kPeak = 26200;

double frequency(int tone);
int length(int tone);
// Envelope factor 0..1 at sample n of a tone of the given length.
double envelope(int n, int length);
std::vector<int16_t> samples(int tone);
// A complete mono 16-bit PCM WAV file.
QByteArray wavFile(const std::vector<int16_t>& samples);
// "440.wav" for tone 0, "440_<k>.wav" for the others.
QString fileName(int tone);

} // namespace ToneGenerator
