/*
 * samples() builds one tone from length(), frequency() and envelope(), and wavFile() puts a
 * 44-byte header in front of those samples. Tone 3 is exactly 440 Hz, and tone 0 is 440 *
 * 2^(-3/12), about 370 Hz.
 */
#include "ToneGenerator.h"

#include <QString>
#include <QtEndian>

#include <cmath>

namespace ToneGenerator {

double frequency(int tone)
{
    return 440.0 * std::pow(2.0, (tone - 3) / 12.0);
}

int length(int tone)
{
    // Tone 0 lasts 66150 samples (1.5 s). Tone 1 lasts floor(66150/1.07) = 61822, and the flooring
    // compounds from step to step.
    int n = kFirstLength;
    for (int k = 1; k <= tone; ++k)
        n = static_cast<int>(std::floor(n / 1.07));
    return n;
}

double envelope(int n, int length)
{
    // For example, p = 0.65 lies on the falling part and gives (0.84-0.65)/0.38 = 0.5. From 84 %
    // on, the tone is silent.
    const double p = static_cast<double>(n) / length;
    if (p < 0.26)
        return p / 0.26;
    if (p < 0.46)
        return 1.0;
    if (p < 0.84)
        return (0.84 - p) / (0.84 - 0.46);
    return 0.0;
}

std::vector<int16_t> samples(int tone)
{
    const int n = length(tone);
    const double w = 2.0 * M_PI * frequency(tone) / kSampleRate;
    std::vector<int16_t> out(static_cast<size_t>(n));
    // The envelope and the sine both stay within 1, so kPeak keeps every rounded sample inside the
    // int16 range.
    for (int i = 0; i < n; ++i)
        out[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(kPeak * envelope(i, n) * std::sin(w * i)));
    return out;
}

QByteArray wavFile(const std::vector<int16_t>& samples)
{
    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray out;
    out.reserve(static_cast<int>(44 + dataBytes));
    auto u32 = [&out](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&out](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    out.append("RIFF");
    // The RIFF size counts everything after the first 8 bytes: 36 header bytes plus the data.
    u32(36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.append("data");
    u32(dataBytes);
    for (int16_t s : samples)
        u16(static_cast<quint16>(s));
    return out;
}

QString fileName(int tone)
{
    return tone == 0 ? QStringLiteral("440.wav") : QStringLiteral("440_%1.wav").arg(tone);
}

} // namespace ToneGenerator
