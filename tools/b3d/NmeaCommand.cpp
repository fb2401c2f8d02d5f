// b3d nmea FILE: replays a log of NMEA sentences through the GPS parser and
// prints every accepted position, fix and void fix as one line of JSON.
// The input is streamed: lines of any length and inputs of any size are read
// in bounded memory, and an input that is clearly not NMEA ends the command.
#include "Command.h"
#include "gps/NMEAParser.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTime>

#include <cstdio>

namespace {

// Longer lines are counted as not NMEA (a sentence has at most 82 bytes).
constexpr qint64 kMaxLineLength = 1024;
// Bytes without a single sentence after which the input is given up.
constexpr qint64 kGiveUpBytes = 256 * 1024;
// At most this many line numbers are listed in the report of lines that are not NMEA; the count in
// that report still covers every such line.
constexpr int kListedLines = 10;

// Every accepted RMC or GGA sentence becomes one JSON line: the base parser runs first, and a rise
// in positionCount decides between a position or fix record and a "no fix" record. A sentence the
// base parser rejects prints nothing, and its false result is passed on.
class ReplayParser : public NMEAParser
{
public:
    explicit ReplayParser(QTextStream& out) : m_out(out) {}

    // Called before each byte, so a sentence completed by a byte is tagged with the line that byte
    // is on; the '\n' byte still belongs to the line it ends.
    void setLine(qint64 line) { m_line = line; }

    bool processRMC(const char* buffer, int length) override
    {
        // A copy, not a reference, because the base call below updates the parser's info and the
        // comparison needs the old count.
        const GPSInfo before = getGPSInfo();
        if (!NMEAParser::processRMC(buffer, length))
            return false;
        const GPSInfo& info = getGPSInfo();
        // Accepted but with no new position, e.g. a sentence whose status marks the fix as void:
        // reported as "no fix" with the satellite count only.
        if (info.positionCount == before.positionCount) {
            printVoid(buffer);
            return true;
        }
        // "sentence" is the first five characters of the buffer handed to this handler.
        QJsonObject record{{"type", "position"},
                           {"sentence", QString::fromLatin1(buffer, 5)},
                           {"latitude", info.latitude},
                           {"longitude", info.longitude},
                           {"time", timeText(info.fixTimeMs)},
                           {"positions", info.positionCount}};
        // Only the RMC record can carry a date, and only when the parser has a valid one.
        if (info.fixDate.isValid())
            record.insert("date", info.fixDate.toString(Qt::ISODate));
        print(record);
        return true;
    }

    bool processGGA(const char* buffer, int length) override
    {
        const GPSInfo before = getGPSInfo();
        if (!NMEAParser::processGGA(buffer, length))
            return false;
        const GPSInfo& info = getGPSInfo();
        if (info.positionCount == before.positionCount) {
            printVoid(buffer);
            return true;
        }
        print({{"type", "fix"},
               {"sentence", QString::fromLatin1(buffer, 5)},
               {"quality", info.fixQuality},
               {"satellites", info.satellites},
               {"latitude", info.latitude},
               {"longitude", info.longitude},
               {"time", timeText(info.fixTimeMs)},
               {"positions", info.positionCount}});
        return true;
    }

private:
    // Example: ms = 45296789 gives seconds 45296, so 12:34:56.789. Any ms of 86400000 or more is
    // pinned to second 86399 with 60 seconds shown, so 86400500 gives 23:59:60.500.
    static QString timeText(qint64 ms)
    {
        // A leap second (23:59:60) has no QTime: written out by hand.
        const bool leap = ms >= 86400000;
        const qint64 seconds = leap ? 86399 : ms / 1000;
        return QString("%1:%2:%3.%4")
            .arg(seconds / 3600, 2, 10, QChar('0'))
            .arg(seconds / 60 % 60, 2, 10, QChar('0'))
            .arg(leap ? 60 : seconds % 60, 2, 10, QChar('0'))
            .arg(ms % 1000, 3, 10, QChar('0'));
    }

    void printVoid(const char* buffer)
    {
        print({{"type", "no fix"},
               {"sentence", QString::fromLatin1(buffer, 5)},
               {"satellites", getGPSInfo().satellites}});
    }

    // Takes the record by value so it can add the "line" field; each record ends up as one compact
    // JSON object on one line.
    void print(QJsonObject record)
    {
        record.insert("line", m_line);
        m_out << QJsonDocument(record).toJson(QJsonDocument::Compact) << '\n';
    }

    QTextStream& m_out;
    // Starts at 1, like the line counter in replay, which sets it before every byte.
    qint64 m_line = 1;
};

// Lines that held no sentence with a correct checksum.
class LineReport
{
public:
    void add(qint64 line)
    {
        if (m_lines.size() < kListedLines)
            m_lines << QString::number(line);
        ++m_count;
    }
    void print(QTextStream& err, const QString& path) const
    {
        // Prints nothing when every line held a sentence.
        if (m_count == 0)
            return;
        err << "b3d nmea: " << path << ": " << m_count << (m_count == 1 ? " line is" : " lines are")
            << " not an NMEA sentence (line " << m_lines.join(", ")
            << (m_count > m_lines.size() ? ", ...)" : ")") << "\n";
    }

    qint64 count() const { return m_count; }

private:
    QStringList m_lines;
    qint64 m_count = 0;
};

// Exit code 2 on wrong usage, 1 when the input cannot be read, is given up or holds no sentence at
// all, 0 otherwise; an empty input gives 0.
int replay(const QStringList& args)
{
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: b3d nmea FILE (- for standard input)\n";
        return 2;
    }
    const QString path = args.first();
    QFile file;
    // "-" reads standard input; otherwise the comma expression sets the file name and then opens
    // it.
    const bool opened = path == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                    : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) {
        err << "b3d nmea: cannot read " << path << ": " << file.errorString() << "\n";
        return 1;
    }
    QTextStream out(stdout);
    ReplayParser parser(out);
    LineReport notNmea;
    qint64 line = 1;
    qint64 lineLength = 0;
    bool lineHasText = false;
    int sentencesBeforeLine = 0;
    qint64 bytesWithoutSentence = 0;
    // A line is reported when it had non-blank text but the sentence count did not grow while it
    // was read, or when it is longer than kMaxLineLength even if a sentence was counted. The count
    // is then taken again for the next line, and the per-line state is reset.
    const auto endLine = [&] {
        if ((lineHasText && parser.getGPSInfo().sentenceCount == sentencesBeforeLine) ||
            lineLength > kMaxLineLength)
            notNmea.add(line);
        sentencesBeforeLine = parser.getGPSInfo().sentenceCount;
        lineLength = 0;
        lineHasText = false;
    };

    // Line state lives outside this buffer, so a line may span any number of 64 KiB reads.
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            err << "b3d nmea: cannot read " << path << ": " << file.errorString() << "\n";
            return 1;
        }
        if (n == 0)
            break;
        for (qint64 i = 0; i < n; ++i) {
            const char c = chunk[i];
            // Taken before each byte so that the byte which completes a sentence can be told apart
            // from the rest.
            const int sentences = parser.getGPSInfo().sentenceCount;
            parser.setLine(line);
            parser.processByte(c);
            // Any completed sentence resets the run of bytes without one.
            if (parser.getGPSInfo().sentenceCount != sentences)
                bytesWithoutSentence = 0;
            else
                ++bytesWithoutSentence;
            // The '\n' is not counted in lineLength, and a CR does not count as text, so CR LF and
            // LF logs are handled alike.
            if (c == '\n') {
                endLine();
                ++line;
                continue;
            }
            if (c != '\r' && c != ' ' && c != '\t')
                lineHasText = true;
            ++lineLength;
        }
        // Checked once per chunk, so the command gives up after the chunk in which the run passes
        // 256 KiB. Standard output is flushed first so the JSON lines already printed are written
        // out.
        if (bytesWithoutSentence > kGiveUpBytes) {
            out.flush();
            err << "b3d nmea: " << path << " is not an NMEA log: no sentence in "
                << bytesWithoutSentence << " bytes (up to line " << line
                << (lineLength > kMaxLineLength
                        ? ", a line longer than " + QString::number(kMaxLineLength) + " bytes"
                        : QString())
                << ")\n";
            return 1;
        }
    }
    // Closes a last line that has no newline. After a final '\n' this call sees no text and zero
    // length, so it adds nothing.
    endLine();
    out.flush();
    notNmea.print(err, path);
    // Bad lines alone are not an error while at least one sentence was read.
    if (notNmea.count() > 0 && parser.getGPSInfo().sentenceCount == 0) {
        err << "b3d nmea: " << path << " holds no NMEA sentence\n";
        return 1;
    }
    return 0;
}

const CommandRegistration registration(
    {"nmea",
     "nmea FILE           print the GPS positions and fixes of an NMEA log (CR LF or LF) as JSON "
     "lines",
     replay});

} // namespace
