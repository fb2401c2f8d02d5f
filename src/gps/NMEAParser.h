#pragma once

#include "gps/GPSInfo.h"

// Assembles NMEA 0183 sentences from a byte stream and keeps the position of
// the latest GPRMC sentence and the fix of the latest GPGGA sentence. Bytes
// may arrive in pieces of any size: a sentence split between two reads is
// still assembled.
class NMEAParser
{
public:
    // Bytes after "$" that a sentence may hold, carriage return included.
    static constexpr int kMaxSentenceLength = 80;

    NMEAParser() = default;
    virtual ~NMEAParser() = default;

    void parseBuffer(const char* data, unsigned int length);
    void processByte(char c);
    const GPSInfo& getGPSInfo() const { return m_info; }

    // A framed sentence: its name and the bytes after "$" (the name first).
    void processSentence(const char* name, const char* buffer, int length);
    // Each returns whether the sentence was accepted; a rejected one changes nothing.
    virtual bool processGGA(const char* buffer, int length);
    virtual bool processRMC(const char* buffer, int length);

private:
    enum State {
        WaitingForStart = 1,
        ReadingName = 2,
        ReadingData = 3,
        FirstChecksumDigit = 4,
        SecondChecksumDigit = 5,
        WaitingForCarriageReturn = 6,
    };

    bool bufferFull() const { return m_length >= kMaxSentenceLength; }
    void append(char c) { m_buffer[m_length++] = c; }
    void finishSentence();

    int m_state = WaitingForStart;
    char m_buffer[kMaxSentenceLength + 2] = {};
    int m_length = 0;
    int m_checksum = 0;
    char m_name[10] = {};
    int m_nameLength = 0;
    char m_receivedChecksum[3] = {};
    GPSInfo m_info;
};
