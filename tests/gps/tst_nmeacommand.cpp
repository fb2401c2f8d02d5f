/*
 * Runs the b3d program's "nmea" command as a separate process and checks the JSON lines it prints
 * on standard output and the messages on its error stream. sampleLog builds a seven-line log, and
 * the line numbers the assertions expect come from its layout. writeFile stores input in a
 * QTemporaryDir that is removed when the test function returns. printsAcceptedSentences runs once
 * per line-end style and then repeats the run through standard input. The other two tests cover
 * input the command must give up on or partly skip, and bad arguments.
 */
#include "B3dRun.h"
#include "NmeaSentences.h"
#include "TestBase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A line that is not a JSON object yields an empty object, so the value checks that follow fail
// instead of crashing.
QJsonObject object(const QByteArray& line)
{
    return QJsonDocument::fromJson(line).object();
}

// A log as receivers write it: positions, a fix, a void fix, a sentence of
// no interest, a damaged sentence and a line of text.
QByteArray sampleLog(const QByteArray& lineEnd)
{
    QByteArray log = framedSentence(kNorthEastRmc) +                                            // 1
                     framedSentence("GPGSV,2,1,08,01,40,083,46,02,17,308,41,12,07,344,39") +    // 2
                     "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6B\r\n" // 3
                     + framedSentence("GNGGA,123520.50,4807.038,N,01131.000,E,2,11,0.9,545.4,M,"
                                      "46.9,M,,") +          // 4
                     framedSentence("GNRMC,,V,,,,,,,,,,N") + // 5
                     "logging started\r\n" +                 // 6
                     framedSentence(kSouthWestRmc);          // 7
    // Every piece is built with CR LF, so this gives the whole log one line-end style; with "\r\n"
    // it leaves the log unchanged.
    return log.replace("\r\n", lineEnd);
}

// Returns an empty path if the file cannot be opened or is written short; callers check for that
// with QVERIFY.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    return path;
}

} // namespace

class TestNmeaCommand : public TestBase
{
    Q_OBJECT

private slots:
    void printsAcceptedSentences_data();
    void printsAcceptedSentences();
    void refusesWhatIsNotNmea();
    void reportsBadArguments();
};

void TestNmeaCommand::printsAcceptedSentences_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
}

void TestNmeaCommand::printsAcceptedSentences()
{
    QFETCH(QByteArray, lineEnd);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "trip.nmea", sampleLog(lineEnd));
    QVERIFY(!path.isEmpty());

    const B3dRun run = runB3d({"nmea", path});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines().size(), 4);
    const QJsonObject first = object(run.lines()[0]);
    QCOMPARE(first.value("type").toString(), QString("position"));
    QCOMPARE(first.value("sentence").toString(), QString("GPRMC"));
    QCOMPARE(first.value("line").toInt(), 1);
    QCOMPARE(first.value("latitude").toDouble(), kNorthEastLatitude);
    QCOMPARE(first.value("longitude").toDouble(), kNorthEastLongitude);
    // The RMC time field 123519 becomes "12:35:19.000" and the date field 230394 becomes
    // 1994-03-23.
    QCOMPARE(first.value("time").toString(), QString("12:35:19.000"));
    QCOMPARE(first.value("date").toString(), QString("1994-03-23"));
    QCOMPARE(first.value("positions").toInt(), 1);
    const QJsonObject fix = object(run.lines()[1]);
    QCOMPARE(fix.value("type").toString(), QString("fix"));
    QCOMPARE(fix.value("sentence").toString(), QString("GNGGA"));
    QCOMPARE(fix.value("line").toInt(), 4);
    QCOMPARE(fix.value("quality").toInt(), 2);
    QCOMPARE(fix.value("satellites").toInt(), 11);
    // Fractional seconds carry through: 123520.50 becomes 12:35:20.500.
    QCOMPARE(fix.value("time").toString(), QString("12:35:20.500"));
    const QJsonObject none = object(run.lines()[2]);
    QCOMPARE(none.value("type").toString(), QString("no fix"));
    QCOMPARE(none.value("line").toInt(), 5);
    const QJsonObject south = object(run.lines()[3]);
    QCOMPARE(south.value("line").toInt(), 7);
    QCOMPARE(south.value("latitude").toDouble(), kSouthWestLatitude);
    QCOMPARE(south.value("longitude").toDouble(), kSouthWestLongitude);
    QCOMPARE(south.value("positions").toInt(), 3);
    // The damaged sentence and the text are named, the rest is NMEA.
    QVERIFY2(run.err.contains("2 lines are not an NMEA sentence (line 3, 6)"), run.err);

    // The same from standard input.
    QProcess piped;
    // Reading the same file through "-" must give byte-for-byte the output of reading it by path;
    // the wait allows 60 s.
    piped.setStandardInputFile(path);
    piped.start(QStringLiteral(B3D_APP_DIR) + "/b3d", {"nmea", "-"});
    QVERIFY(piped.waitForFinished(60000));
    QCOMPARE(piped.exitCode(), 0);
    QCOMPARE(piped.readAllStandardOutput(), run.out);
}

void TestNmeaCommand::refusesWhatIsNotNmea()
{
    // Endless zeros: given up after a bounded read, with a reason.
    const B3dRun zeros = runB3d({"nmea", "/dev/zero"});
    // /dev/zero never ends and has no line breaks, so the command has to stop on its own, exit
    // with 1 and print nothing on standard output.
    QCOMPARE(zeros.exitCode, 1);
    QVERIFY2(zeros.err.contains("/dev/zero is not an NMEA log: no sentence in") &&
                 zeros.err.contains("a line longer than 1024 bytes"),
             zeros.err);
    QVERIFY(zeros.out.isEmpty());

    QTemporaryDir dir;
    // Text without a sentence, and one sentence within an overlong line.
    const QString text = writeFile(dir, "notes.txt", "first note\nsecond note\n");
    // When no line at all is a sentence, the command exits with 1 even though it could read the
    // file.
    const B3dRun notes = runB3d({"nmea", text});
    QCOMPARE(notes.exitCode, 1);
    QVERIFY2(notes.err.contains("2 lines are not an NMEA sentence (line 1, 2)") &&
                 notes.err.contains("holds no NMEA sentence"),
             notes.err);
    const QString longLine = writeFile(dir, "long.nmea",
                                       framedSentence(kNorthEastRmc) + QByteArray(2000, 'x') +
                                           framedSentence(kSouthWestRmc));
    const B3dRun overlong = runB3d({"nmea", longLine});
    QCOMPARE(overlong.exitCode, 0);
    QCOMPARE(overlong.lines().size(), 2);
    QVERIFY2(overlong.err.contains("1 line is not an NMEA sentence (line 2)"), overlong.err);
}

void TestNmeaCommand::reportsBadArguments()
{
    // A missing file exits with 1 and names the file; calling the command with no file at all
    // exits with 2.
    const B3dRun missing = runB3d({"nmea", appDir() + "/no-such.nmea"});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.err.contains("no-such.nmea"));
    QVERIFY(missing.lines().isEmpty());
    QCOMPARE(runB3d({"nmea"}).exitCode, 2);
}

QTEST_GUILESS_MAIN(TestNmeaCommand)
#include "tst_nmeacommand.moc"
