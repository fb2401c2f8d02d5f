#pragma once

#include "gps/GPSInfo.h"

// Assembles NMEA 0183 sentences from a byte stream and keeps the latest valid
// fix of the RMC and GGA sentences of any satellite system. Bytes may arrive
// in pieces of any size: a sentence split between two reads is still
// assembled. A sentence ends at its carriage return or line feed and needs
// its checksum.
class NMEAParser
{
public:
    // Bytes after "$" that a sentence may hold, line end included.
    static constexpr int kMaxSentenceLength = 80;

    NMEAParser() = default;
    virtual ~NMEAParser() = default;

    void parseBuffer(const char* data, unsigned int length);
    void processByte(char c);
    const GPSInfo& getGPSInfo() const { return m_info; }

    // A sentence with a correct checksum: its name (talker and type, such as
    // GNRMC) and its text from the name up to, not including, "*".
    void processSentence(const char* name, const char* buffer, int length);
    // Each returns whether the sentence was well formed. A malformed one
    // changes nothing; a well-formed one that reports no valid fix counts
    // as void and leaves the position alone.
    virtual bool processGGA(const char* buffer, int length);
    virtual bool processRMC(const char* buffer, int length);

private:
    void finishSentence();

    bool m_inSentence = false;
    bool m_overlong = false;
    char m_buffer[kMaxSentenceLength + 1] = {};
    int m_length = 0;
    GPSInfo m_info;
};
