#include "gps/NMEAParser.h"

#include <charconv>
#include <cstring>

namespace {

// Talkers whose position sentences are read: GPS, combined systems, GLONASS,
// Galileo, BeiDou (two spellings) and QZSS.
constexpr const char* kTalkers[] = {"GP", "GN", "GL", "GA", "GB", "BD", "GQ"};

constexpr int kMaxFields = 20;

bool isUpperHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    return c <= '9' ? c - '0' : c - 'A' + 10;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Field
{
    const char* text = nullptr;
    int size = 0;

    bool empty() const { return size == 0; }
    bool is(char c) const { return size == 1 && text[0] == c; }
    bool oneOf(const char* letters) const
    {
        return size == 1 && text[0] != '\0' && std::strchr(letters, text[0]);
    }
    bool digits(int from, int count) const
    {
        if (from + count > size)
            return false;
        for (int i = from; i < from + count; ++i)
            if (!isDigit(text[i]))
                return false;
        return true;
    }
    int number(int from, int count) const
    {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + (text[i] - '0');
        return value;
    }
    // Digits, then optionally "." and at least one more digit; a leading
    // "-" only where allowed. No sign, blank, exponent or hex form.
    bool decimal(bool signedAllowed = false) const
    {
        int i = signedAllowed && size > 0 && text[0] == '-' ? 1 : 0;
        const int start = i;
        while (i < size && isDigit(text[i]))
            ++i;
        if (i == start)
            return false;
        if (i == size)
            return true;
        if (text[i] != '.' || i + 1 == size)
            return false;
        return digits(i + 1, size - i - 1);
    }
};

// Splits the sentence text (name first, no checksum) at its commas; false
// when it has more fields than any sentence read here.
bool splitFields(const char* buffer, int length, Field (&fields)[kMaxFields], int& count)
{
    count = 0;
    int start = 0;
    for (int i = 0; i <= length; ++i) {
        if (i < length && buffer[i] != ',')
            continue;
        if (count == kMaxFields)
            return false;
        fields[count++] = {buffer + start, i - start};
        start = i + 1;
    }
    return true;
}

bool hasName(const Field& name, const char* type)
{
    if (name.size != 5 || std::memcmp(name.text + 2, type, 3) != 0)
        return false;
    for (const char* talker : kTalkers)
        if (std::memcmp(name.text, talker, 2) == 0)
            return true;
    return false;
}

// hhmmss or hhmmss.s…: milliseconds since midnight, -1 when malformed.
qint64 timeOfDay(const Field& field)
{
    if (!field.digits(0, 6))
        return -1;
    const int hours = field.number(0, 2);
    const int minutes = field.number(2, 2);
    const int seconds = field.number(4, 2);
    if (hours > 23 || minutes > 59 || seconds > 60) // 60: a leap second
        return -1;
    int millis = 0;
    if (field.size > 6) {
        if (field.text[6] != '.' || !field.digits(7, field.size - 7) || field.size == 7)
            return -1;
        for (int i = 7; i < 10; ++i)
            millis = millis * 10 + (i < field.size ? field.text[i] - '0' : 0);
    }
    return ((hours * 60 + minutes) * 60 + seconds) * 1000LL + millis;
}

// ddmm.m… (degreeDigits 2) or dddmm.m… (3): exactly that many digits of
// degrees, two of minutes, a point and at least one decimal.
bool readAngle(const Field& field, int degreeDigits, double limit, double& degrees)
{
    const int point = degreeDigits + 2;
    if (field.size < point + 2 || !field.digits(0, point) || field.text[point] != '.' ||
        !field.digits(point + 1, field.size - point - 1))
        return false;
    double minutes = 0;
    const auto result =
        std::from_chars(field.text + degreeDigits, field.text + field.size, minutes);
    if (result.ec != std::errc() || result.ptr != field.text + field.size || minutes >= 60)
        return false;
    degrees = field.number(0, degreeDigits) + minutes / 60.0;
    return degrees <= limit;
}

// A position from the four fields latitude, N/S, longitude, E/W.
bool readPosition(const Field* fields, double& latitude, double& longitude)
{
    if (!readAngle(fields[0], 2, 90, latitude) || !readAngle(fields[2], 3, 180, longitude))
        return false;
    if (fields[1].is('S'))
        latitude = -latitude;
    else if (!fields[1].is('N'))
        return false;
    if (fields[3].is('W'))
        longitude = -longitude;
    else if (!fields[3].is('E'))
        return false;
    return true;
}

// Empty, or what readPosition takes: a void sentence may leave them out.
bool emptyOrPosition(const Field* fields)
{
    double latitude = 0;
    double longitude = 0;
    const bool empty =
        fields[0].empty() && fields[1].empty() && fields[2].empty() && fields[3].empty();
    return empty || readPosition(fields, latitude, longitude);
}

} // namespace

void NMEAParser::parseBuffer(const char* data, unsigned int length)
{
    for (unsigned int i = 0; i < length; ++i)
        processByte(data[i]);
}

void NMEAParser::processByte(char c)
{
    if (c == '$') {
        // A new sentence, even one that cuts a broken one short.
        m_inSentence = true;
        m_overlong = false;
        m_length = 0;
        return;
    }
    if (!m_inSentence)
        return;
    if (c == '\r' || c == '\n') {
        m_inSentence = false;
        if (!m_overlong)
            finishSentence();
        return;
    }
    // Sentences are printable ASCII; anything else spoils this one.
    if (c < 0x20 || c > 0x7e) {
        m_inSentence = false;
        return;
    }
    // The line end belongs to the limit as well.
    if (m_length + 1 >= kMaxSentenceLength) {
        m_overlong = true;
        return;
    }
    m_buffer[m_length++] = c;
}

void NMEAParser::finishSentence()
{
    // "*" and two upper-case hex digits end it; the checksum is the
    // exclusive-or of everything before "*".
    if (m_length < 3 || m_buffer[m_length - 3] != '*' || !isUpperHexDigit(m_buffer[m_length - 2]) ||
        !isUpperHexDigit(m_buffer[m_length - 1]))
        return;
    const int textLength = m_length - 3;
    int checksum = 0;
    for (int i = 0; i < textLength; ++i)
        checksum ^= static_cast<unsigned char>(m_buffer[i]);
    if (checksum != hexValue(m_buffer[m_length - 2]) * 16 + hexValue(m_buffer[m_length - 1]))
        return;
    // The name: upper-case letters and digits up to the first comma.
    int nameLength = 0;
    while (nameLength < textLength && m_buffer[nameLength] != ',')
        ++nameLength;
    if (nameLength < 2 || nameLength > 9)
        return;
    char name[10] = {};
    for (int i = 0; i < nameLength; ++i) {
        const char c = m_buffer[i];
        if (!((c >= 'A' && c <= 'Z') || isDigit(c)))
            return;
        name[i] = c;
    }
    m_buffer[textLength] = '\0';
    ++m_info.sentenceCount;
    processSentence(name, m_buffer, textLength);
}

void NMEAParser::processSentence(const char* name, const char* buffer, int length)
{
    // Other sentences (satellites in view, dilution, ...) carry nothing used here.
    if (std::strlen(name) != 5)
        return;
    if (std::strcmp(name + 2, "GGA") == 0)
        processGGA(buffer, length);
    else if (std::strcmp(name + 2, "RMC") == 0)
        processRMC(buffer, length);
}

bool NMEAParser::processGGA(const char* buffer, int length)
{
    // Name, time, latitude, N/S, longitude, E/W, quality, satellites,
    // dilution, altitude, M, geoid separation, M, age of corrections, station.
    Field f[kMaxFields];
    int count = 0;
    if (!splitFields(buffer, length, f, count) || count != 15 || !hasName(f[0], "GGA"))
        return false;
    if (!f[6].digits(0, 1) || f[6].size != 1)
        return false;
    const int quality = f[6].number(0, 1);
    if (!(f[7].empty() || ((f[7].size == 1 || f[7].size == 2) && f[7].digits(0, f[7].size))))
        return false;
    const int satellites = f[7].empty() ? 0 : f[7].number(0, f[7].size);
    const auto emptyOr = [](const Field& field, bool valid) { return field.empty() || valid; };
    if (!emptyOr(f[8], f[8].decimal()) || !emptyOr(f[9], f[9].decimal(true)) ||
        !emptyOr(f[10], f[10].is('M')) || !emptyOr(f[11], f[11].decimal(true)) ||
        !emptyOr(f[12], f[12].is('M')) || !emptyOr(f[13], f[13].decimal()) ||
        !emptyOr(f[14], f[14].size <= 4 && f[14].digits(0, f[14].size)))
        return false;
    if (quality == 0) {
        if (!emptyOr(f[1], timeOfDay(f[1]) >= 0) || !emptyOrPosition(f + 2))
            return false;
        m_info.fixQuality = 0;
        m_info.satellites = satellites;
        ++m_info.voidCount;
        return true;
    }
    const qint64 time = timeOfDay(f[1]);
    double latitude = 0;
    double longitude = 0;
    if (time < 0 || !readPosition(f + 2, latitude, longitude))
        return false;
    m_info.fixQuality = quality;
    m_info.satellites = satellites;
    m_info.latitude = latitude;
    m_info.longitude = longitude;
    m_info.fixTimeMs = time;
    ++m_info.positionCount;
    return true;
}

bool NMEAParser::processRMC(const char* buffer, int length)
{
    // Name, time, status, latitude, N/S, longitude, E/W, speed, course, date,
    // magnetic variation, E/W; then the mode (since 2.3) and the
    // navigational status (since 4.1).
    Field f[kMaxFields];
    int count = 0;
    if (!splitFields(buffer, length, f, count) || count < 12 || count > 14 || !hasName(f[0], "RMC"))
        return false;
    if (!f[2].oneOf("AV"))
        return false;
    const auto emptyOr = [](const Field& field, bool valid) { return field.empty() || valid; };
    if (!emptyOr(f[7], f[7].decimal()) || !emptyOr(f[8], f[8].decimal()) ||
        !emptyOr(f[10], f[10].decimal()) || !emptyOr(f[11], f[11].oneOf("EW")))
        return false;
    QDate date;
    if (!f[9].empty()) {
        if (f[9].size != 6 || !f[9].digits(0, 6))
            return false;
        // Two-digit years, counted from 1980, where satellite time begins.
        const int year = f[9].number(4, 2);
        date = QDate(year < 80 ? 2000 + year : 1900 + year, f[9].number(2, 2), f[9].number(0, 2));
        if (!date.isValid())
            return false;
    }
    // Modes: autonomous, differential, estimated, float RTK, manual, not
    // valid, precise, RTK, simulated.
    if (count >= 13 && !emptyOr(f[12], f[12].oneOf("ADEFMNPRS")))
        return false;
    if (count == 14 && !emptyOr(f[13], f[13].oneOf("ACSUV")))
        return false;
    const bool valid = f[2].is('A') && !(count >= 13 && f[12].is('N'));
    if (!valid) {
        if (!emptyOr(f[1], timeOfDay(f[1]) >= 0) || !emptyOrPosition(f + 3))
            return false;
        ++m_info.voidCount;
        return true;
    }
    const qint64 time = timeOfDay(f[1]);
    double latitude = 0;
    double longitude = 0;
    if (time < 0 || !readPosition(f + 3, latitude, longitude))
        return false;
    m_info.latitude = latitude;
    m_info.longitude = longitude;
    m_info.fixTimeMs = time;
    m_info.fixDate = date;
    ++m_info.positionCount;
    return true;
}
