#include "B3dRun.h"
#include "TestBase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

QJsonObject object(const QByteArray& line)
{
    return QJsonDocument::fromJson(line).object();
}

} // namespace

class TestNmeaCommand : public TestBase
{
    Q_OBJECT

private slots:
    void printsAcceptedSentences();
    void reportsBadArguments();
};

void TestNmeaCommand::printsAcceptedSentences()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("trip.nmea");
    QFile log(path);
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A\r\n"
              "$GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39,14,22,228,45*75\r\n"
              "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n"
              "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"
              "$GPRMC,081836,A,3351.000,S,15112.000,W,000.0,360.0,130998,011.3,E*73\r\n");
    log.close();

    const B3dRun run = runB3d({"nmea", path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines().size(), 3);
    const QJsonObject first = object(run.lines()[0]);
    QCOMPARE(first.value("type").toString(), QString("position"));
    QCOMPARE(first.value("line").toInt(), 1);
    QCOMPARE(first.value("latitude").toDouble(), 48 + 7.038 / 60);
    QCOMPARE(first.value("longitude").toDouble(), 11 + 31.000 / 60);
    QCOMPARE(first.value("positions").toInt(), 1);
    const QJsonObject fix = object(run.lines()[1]);
    QCOMPARE(fix.value("type").toString(), QString("fix"));
    QCOMPARE(fix.value("line").toInt(), 4);
    QCOMPARE(fix.value("quality").toInt(), 1);
    QCOMPARE(fix.value("satellites").toInt(), 8);
    const QJsonObject south = object(run.lines()[2]);
    QCOMPARE(south.value("line").toInt(), 5);
    QCOMPARE(south.value("latitude").toDouble(), -(33 + 51.0 / 60));
    QCOMPARE(south.value("longitude").toDouble(), -(151 + 12.0 / 60));
    QCOMPARE(south.value("positions").toInt(), 2);
}

void TestNmeaCommand::reportsBadArguments()
{
    const B3dRun missing = runB3d({"nmea", appDir() + "/no-such.nmea"});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains("no-such.nmea"));
    QVERIFY(missing.lines().isEmpty());
    QCOMPARE(runB3d({"nmea"}).exitCode, 2);
}

QTEST_GUILESS_MAIN(TestNmeaCommand)
#include "tst_nmeacommand.moc"
