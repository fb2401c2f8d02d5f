// Feeds arbitrary bytes to the NMEA parser: as a stream in two pieces, and
// as sentence text handed straight to the sentence processors.
#include "gps/NMEAParser.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    NMEAParser stream;
    const size_t split = size > 0 ? data[0] % size : 0;
    stream.parseBuffer(bytes, static_cast<unsigned int>(split));
    stream.parseBuffer(bytes + split, static_cast<unsigned int>(size - split));

    if (size <= static_cast<size_t>(NMEAParser::kMaxSentenceLength)) {
        // An exact-size copy, so that any read past the sentence is caught.
        const std::vector<char> sentence(bytes, bytes + size);
        NMEAParser direct;
        const bool accepted = direct.processRMC(sentence.data(), static_cast<int>(size));
        const GPSInfo& info = direct.getGPSInfo();
        // A well-formed sentence is a position or a void fix; a malformed one is neither.
        if (int(accepted) != info.positionCount + info.voidCount)
            std::abort();
        if (info.positionCount == 1 && !(info.latitude >= -90 && info.latitude <= 90 &&
                                         info.longitude >= -180 && info.longitude <= 180))
            std::abort();
        direct.processGGA(sentence.data(), static_cast<int>(size));
    }
    return 0;
}
