#include "gps/NMEAParser.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

bool isUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

// The C locale, whatever locale the user's session sets for the program.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return locale;
}

// The number at the start of a text as the C library reads it (leading white
// space and a "+" or "-" allowed), 0 when there is none.
double leadingDouble(const char* text, int size, char* scratch)
{
    std::memcpy(scratch, text, size);
    scratch[size] = '\0';
    return strtod_l(scratch, nullptr, cLocale());
}

int leadingInt(const char* text)
{
    const long value = strtol_l(text, nullptr, 10, cLocale());
    return int(
        std::clamp<long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Walks the comma-separated fields of a sentence. Each field is copied into a
// scratch text first; a field too long for it makes the sentence invalid.
class FieldReader
{
public:
    static constexpr int kMaxFieldLength = 37;

    FieldReader(const char* buffer, int length, int position)
        : m_buffer(buffer), m_length(length), m_position(position)
    {
    }

    // Reads the next field; true when it fits the scratch text and a comma
    // with at least one more byte after it ends it.
    bool nextTerminated()
    {
        int end = m_position;
        while (end < m_length && m_buffer[end] != ',')
            ++end;
        const int size = end - m_position;
        if (size > kMaxFieldLength)
            return false;
        std::memcpy(m_field, m_buffer + m_position, size);
        m_field[size] = '\0';
        m_size = size;
        m_position = end + 1;
        return end < m_length && end + 1 < m_length;
    }

    const char* text() const { return m_field; }
    int size() const { return m_size; }
    bool is(char c) const { return m_size == 1 && m_field[0] == c; }
    // What follows the last field read.
    const char* rest() const { return m_buffer + m_position; }
    int restLength() const { return m_length - m_position; }

    // ddmm.mmmm or dddmm.mmmm: degrees, then two digits of minutes with
    // their decimals. False unless "." has at least two characters before it
    // and the minutes lie in 0 to 60.
    bool readDegrees(double& degrees) const
    {
        const void* dot = std::memchr(m_field, '.', m_size);
        if (!dot)
            return false;
        const int minutesStart = static_cast<int>(static_cast<const char*>(dot) - m_field) - 2;
        if (minutesStart < 0)
            return false;
        char scratch[kMaxFieldLength + 1];
        const double minutes =
            leadingDouble(m_field + minutesStart, m_size - minutesStart, scratch);
        if (!(minutes >= 0 && minutes < 60))
            return false;
        degrees = leadingDouble(m_field, minutesStart, scratch) + minutes / 60.0;
        return true;
    }

private:
    const char* m_buffer;
    int m_length;
    int m_position;
    char m_field[kMaxFieldLength + 1] = {};
    int m_size = 0;
};

bool hasHeader(const char* buffer, int length, const char* name)
{
    return length > 5 && std::memcmp(buffer, name, 5) == 0 && buffer[5] == ',' && length >= 7;
}

} // namespace

void NMEAParser::parseBuffer(const char* data, unsigned int length)
{
    for (unsigned int i = 0; i < length; ++i)
        processByte(data[i]);
}

void NMEAParser::processByte(char c)
{
    // Bytes enter the checksum as signed values: a single byte of 0x80 or
    // above sign-extends it, so its sentence fails the test.
    const int value = static_cast<signed char>(c);
    switch (m_state) {
    case WaitingForStart:
        if (c == '$') {
            m_length = 0;
            m_nameLength = 0;
            m_name[0] = '\0';
            m_checksum = 0;
            m_state = ReadingName;
        }
        break;
    case ReadingName:
        if (bufferFull()) {
            m_state = WaitingForStart;
            break;
        }
        m_checksum ^= value;
        append(c);
        if (c == ',') {
            m_state = ReadingData;
        } else if (m_nameLength == 9 || c < 'A' || c > 'Z') {
            // Names are upper-case letters only, at most nine of them.
            m_state = WaitingForStart;
        } else {
            m_name[m_nameLength++] = c;
            m_name[m_nameLength] = '\0';
        }
        break;
    case ReadingData:
        if (bufferFull()) {
            m_state = WaitingForStart;
            break;
        }
        append(c);
        if (c == '*') {
            m_state = FirstChecksumDigit;
        } else if (c == '\n') {
            m_state = WaitingForCarriageReturn;
        } else if (c == '\r') {
            // A sentence without checksum ends at its carriage return.
            finishSentence();
        } else {
            m_checksum ^= value;
        }
        break;
    case FirstChecksumDigit:
    case SecondChecksumDigit:
        if (bufferFull() || !isUpperHexDigit(c)) {
            m_state = WaitingForStart;
            break;
        }
        append(c);
        if (m_state == FirstChecksumDigit) {
            m_receivedChecksum[0] = c;
            m_state = SecondChecksumDigit;
        } else {
            m_receivedChecksum[1] = c;
            const int received = hexValue(m_receivedChecksum[0]) * 16 + hexValue(c);
            m_state = received == m_checksum ? WaitingForCarriageReturn : WaitingForStart;
        }
        break;
    case WaitingForCarriageReturn:
        if (bufferFull()) {
            m_state = WaitingForStart;
        } else if (c == '\r') {
            append(c);
            finishSentence();
        } else if (c != '\n') {
            m_state = WaitingForStart;
        }
        break;
    }
}

void NMEAParser::finishSentence()
{
    m_buffer[m_length] = '\0';
    processSentence(m_name, m_buffer, m_length);
    m_state = WaitingForStart;
}

void NMEAParser::processSentence(const char* name, const char* buffer, int length)
{
    // GPGSA, GPGSV and GPRMB are known but carry nothing the program uses.
    if (std::strcmp(name, "GPGGA") == 0)
        processGGA(buffer, length);
    else if (std::strcmp(name, "GPRMC") == 0)
        processRMC(buffer, length);
}

bool NMEAParser::processGGA(const char* buffer, int length)
{
    if (!hasHeader(buffer, length, "GPGGA"))
        return false;
    FieldReader field(buffer, length, 6);
    double unused = 0;
    if (!field.nextTerminated()) // time
        return false;
    if (!field.nextTerminated() || !field.readDegrees(unused))
        return false;
    if (!field.nextTerminated() || !(field.is('N') || field.is('S')))
        return false;
    if (!field.nextTerminated() || !field.readDegrees(unused))
        return false;
    if (!field.nextTerminated() || !(field.is('E') || field.is('W')))
        return false;
    if (!field.nextTerminated())
        return false;
    const int fixQuality = leadingInt(field.text());
    if (!field.nextTerminated())
        return false;
    const int satellites = leadingInt(field.text());
    if (!field.nextTerminated() || !field.nextTerminated()) // dilution, altitude
        return false;
    if (!field.nextTerminated() || !field.is('M'))
        return false;
    // Geoid separation, its unit and the age of correction data.
    for (int i = 0; i < 3; ++i)
        if (!field.nextTerminated())
            return false;
    if (std::memchr(field.rest(), ',', field.restLength()) ||
        !std::memchr(field.rest(), '*', field.restLength()))
        return false;
    m_info.fixQuality = fixQuality;
    m_info.satellites = satellites;
    return true;
}

bool NMEAParser::processRMC(const char* buffer, int length)
{
    if (!hasHeader(buffer, length, "GPRMC"))
        return false;
    FieldReader field(buffer, length, 6);
    if (!field.nextTerminated()) // time
        return false;
    // The status letter is not examined: a receiver without fix (V) still counts.
    if (!field.nextTerminated() || field.size() == 0)
        return false;
    double latitude = 0;
    if (!field.nextTerminated() || !field.readDegrees(latitude))
        return false;
    if (!field.nextTerminated())
        return false;
    if (field.is('S'))
        latitude = -latitude;
    else if (!field.is('N'))
        return false;
    double longitude = 0;
    if (!field.nextTerminated() || !field.readDegrees(longitude))
        return false;
    if (!field.nextTerminated())
        return false;
    if (field.is('W'))
        longitude = -longitude;
    else if (!field.is('E'))
        return false;
    // Speed, course, date and magnetic variation.
    for (int i = 0; i < 4; ++i)
        if (!field.nextTerminated())
            return false;
    // At most the variation's direction stands between the last comma and "*".
    const char* rest = field.rest();
    const int restLength = field.restLength();
    const bool starNext = restLength >= 1 && rest[0] == '*';
    const bool directionThenStar =
        restLength >= 2 && (rest[0] == 'E' || rest[0] == 'W') && rest[1] == '*';
    if (!starNext && !directionThenStar)
        return false;
    // A corrupt field must not become a position (NaN compares false).
    if (!(std::abs(latitude) <= 90 && std::abs(longitude) <= 180))
        return false;
    m_info.latitude = latitude;
    m_info.longitude = longitude;
    ++m_info.positionCount;
    return true;
}
