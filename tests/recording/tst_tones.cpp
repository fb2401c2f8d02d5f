/*
 * Checks the tone WAV resources against the tone generator. Each committed file must equal, byte
 * for byte, what the generator makes of that tone's samples, and no file may exist past the last
 * tone. Chosen tones are checked for their length, their 16-bit mono 44100 Hz PCM header, their
 * pitch from zero crossings and their loudness envelope.
 */
#include "TestBase.h"
#include "ToneGenerator.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdlib>

class TestTones : public TestBase
{
    Q_OBJECT

private slots:
    void committedFilesMatchGenerator();
    void lengths_data();
    void lengths();
    void pitchEnvelopeAndFormat_data();
    void pitchEnvelopeAndFormat();
};

namespace {

QString resourcePath(int tone)
{
    return QStringLiteral("://res/sounds/") + ToneGenerator::fileName(tone);
}

} // namespace

void TestTones::committedFilesMatchGenerator()
{
    for (int k = 0; k < ToneGenerator::kToneCount; ++k) {
        QFile file(resourcePath(k));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QVERIFY2(file.readAll() == ToneGenerator::wavFile(ToneGenerator::samples(k)),
                 qPrintable(file.fileName() + " differs from the generator; run tonegen"));
    }
    // A file for index kToneCount would be an extra tone the generator no longer makes.
    QVERIFY(!QFile::exists(resourcePath(ToneGenerator::kToneCount)));
}

void TestTones::lengths_data()
{
    QTest::addColumn<int>("tone");
    QTest::addColumn<int>("samples");
    // Tone 0 holds 66150 samples, 1.5 s at 44100 Hz.
    QTest::newRow("0") << 0 << 66150;
    QTest::newRow("1") << 1 << 61822;
    QTest::newRow("2") << 2 << 57777;
    QTest::newRow("3") << 3 << 53997;
    QTest::newRow("17") << 17 << 20936;
}

void TestTones::lengths()
{
    QFETCH(int, tone);
    QFETCH(int, samples);
    QFile file(resourcePath(tone));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A 44-byte header plus two bytes per sample: tone 0 gives 44 + 132300 = 132344 bytes.
    QCOMPARE(file.size(), 44 + 2 * samples);
}

void TestTones::pitchEnvelopeAndFormat_data()
{
    QTest::addColumn<int>("tone");
    QTest::addColumn<double>("hz");
    QTest::newRow("lowest") << 0 << 369.994;
    QTest::newRow("a4") << 3 << 440.0;
    QTest::newRow("a5") << 15 << 880.0;
    QTest::newRow("highest") << 17 << 987.767;
}

void TestTones::pitchEnvelopeAndFormat()
{
    QFETCH(int, tone);
    QFETCH(double, hz);
    QFile file(resourcePath(tone));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const char* d = bytes.constData();
    // Offsets follow the 44-byte PCM WAV header: format code at 20, channels at 22, sample rate at
    // 24, bits per sample at 34, data chunk id at 36, its byte size at 40.
    QCOMPARE(bytes.left(4), QByteArray("RIFF"));
    QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint16>(d + 20), quint16(1)); // PCM
    QCOMPARE(qFromLittleEndian<quint16>(d + 22), quint16(1)); // mono
    QCOMPARE(qFromLittleEndian<quint32>(d + 24), quint32(44100));
    QCOMPARE(qFromLittleEndian<quint16>(d + 34), quint16(16));
    QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
    const int n = static_cast<int>(qFromLittleEndian<quint32>(d + 40) / 2);
    QCOMPARE(44 + 2 * n, bytes.size());
    auto sample = [&](int i) { return qFromLittleEndian<qint16>(d + 44 + 2 * i); };

    // Pitch from the zero crossings of the held part (26 % .. 46 %).
    const int from = n * 27 / 100;
    const int to = n * 45 / 100;
    int crossings = 0;
    for (int i = from + 1; i < to; ++i)
        if ((sample(i - 1) < 0) != (sample(i) < 0))
            ++crossings;
    // Two crossings per cycle: tone 3 has n = 53997, so 14579 to 24298 spans 9719 samples, about
    // 0.22 s, or about 194 crossings at 440 Hz.
    const double measured = crossings / 2.0 / ((to - from) / 44100.0);
    QVERIFY2(std::abs(measured - hz) < hz * 0.01, qPrintable(QString::number(measured)));

    // Envelope: a quiet start, the peak during the hold, silence after 84 %.
    int peak = 0;
    for (int i = from; i < to; ++i)
        peak = std::max(peak, std::abs(int(sample(i))));
    QVERIFY2(peak >= 26150 && peak <= 26200, qPrintable(QString::number(peak)));
    for (int i = 0; i < n / 100; ++i)
        QVERIFY(std::abs(int(sample(i))) <= 26200 / 26 + 1);
    for (int i = n * 85 / 100; i < n; ++i)
        QCOMPARE(int(sample(i)), 0);
    // Half way down the fall the amplitude is about half the peak.
    const int mid = n * 65 / 100;
    // Rounding the period up makes the window of two cycles hold a full crest: at 440 Hz a cycle
    // is 101 samples.
    const int cycle = static_cast<int>(std::ceil(44100 / hz));
    int local = 0;
    for (int i = mid - cycle; i < mid + cycle; ++i)
        local = std::max(local, std::abs(int(sample(i))));
    // About 13100 is half of the held peak of about 26200.
    QVERIFY2(std::abs(local - 13100) < 250, qPrintable(QString::number(local)));
}

QTEST_GUILESS_MAIN(TestTones)
#include "tst_tones.moc"
