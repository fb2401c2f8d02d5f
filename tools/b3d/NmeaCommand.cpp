// b3d nmea FILE: replays a log of NMEA sentences through the GPS parser and
// prints every accepted position and fix as one line of JSON.
#include "Command.h"
#include "gps/NMEAParser.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

class ReplayParser : public NMEAParser
{
public:
    explicit ReplayParser(QTextStream& out) : m_out(out) {}

    void feed(const QByteArray& bytes)
    {
        for (char c : bytes) {
            processByte(c);
            if (c == '\n')
                ++m_line;
        }
    }

    bool processRMC(const char* buffer, int length) override
    {
        if (!NMEAParser::processRMC(buffer, length))
            return false;
        const GPSInfo& info = getGPSInfo();
        print({{"type", "position"},
               {"latitude", info.latitude},
               {"longitude", info.longitude},
               {"positions", info.positionCount}});
        return true;
    }

    bool processGGA(const char* buffer, int length) override
    {
        if (!NMEAParser::processGGA(buffer, length))
            return false;
        const GPSInfo& info = getGPSInfo();
        print({{"type", "fix"}, {"quality", info.fixQuality}, {"satellites", info.satellites}});
        return true;
    }

private:
    void print(QJsonObject record)
    {
        record.insert("line", m_line);
        m_out << QJsonDocument(record).toJson(QJsonDocument::Compact) << '\n';
    }

    QTextStream& m_out;
    int m_line = 1;
};

int replay(const QStringList& args)
{
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: b3d nmea FILE\n";
        return 2;
    }
    QFile file(args.first());
    if (!file.open(QIODevice::ReadOnly)) {
        err << "b3d nmea: cannot read " << args.first() << ": " << file.errorString() << "\n";
        return 1;
    }
    QTextStream out(stdout);
    ReplayParser parser(out);
    parser.feed(file.readAll());
    return 0;
}

const CommandRegistration registration(
    {"nmea", "nmea FILE           print the GPS positions and fixes of an NMEA log as JSON lines",
     replay});

} // namespace
