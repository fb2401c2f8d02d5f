/*
 * Runs a real gpsd against a receiver simulated on a pseudo-terminal and checks that COMPort,
 * configured for the gpsd source, delivers fixes and loss of fix. It also checks GpsdReport::parse
 * on single JSON lines and the error reported when no gpsd answers. Gpsd owns the child process,
 * Talker owns the writer thread, and RunningThread supplies the QThread the reader runs on. In the
 * live test, objects must be built in this order: pseudo-terminal, gpsd, talker, reader. They are
 * destroyed in reverse, so the talker stops writing before the terminal and gpsd go away.
 */
#include "NmeaSentences.h"
#include "PseudoTerminal.h"
#include "TestBase.h"
#include "gps/COMPort.h"
#include "gps/GpsdReport.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// A port nobody listens on just now, as the system hands it out.
quint16 freePort()
{
    // Listening on port 0 lets the system pick an unused port. The server is destroyed on return,
    // which releases the port for gpsd. A failed listen yields 0, which Gpsd treats as "do not
    // start".
    QTcpServer server;
    return server.listen(QHostAddress::LocalHost, 0) ? server.serverPort() : 0;
}

// gpsd in the foreground on a port of its own, reading one device.
class Gpsd
{
public:
    Gpsd(const QString& device, const QString& dir) : m_port(freePort())
    {
        // An empty result means gpsd is not in PATH or in any of the listed directories, so
        // nothing is started.
        const QString program =
            QStandardPaths::findExecutable("gpsd", {"/usr/sbin", "/sbin", "/usr/bin"});
        // Returning here leaves m_started false, and the test then fails with an install hint
        // instead of hanging.
        if (program.isEmpty() || m_port == 0)
            return;
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        // The options keep gpsd in the foreground, have it poll the device without waiting for a
        // client, set the TCP port, and place the control socket in the test's temporary
        // directory.
        m_process.start(program, {"-N", "-n", "-S", QString::number(m_port), "-F",
                                  dir + "/control.sock", device});
        m_started = m_process.waitForStarted();
    }
    // Asks gpsd to stop and allows 5 seconds before killing it. The final wait collects the
    // process in either case.
    ~Gpsd()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished();
    }
    bool started() const { return m_started; }
    quint16 port() const { return m_port; }

private:
    quint16 m_port;
    QProcess m_process;
    bool m_started = false;
};

// A receiver that sends one epoch every tenth of a second, or void fixes.
class Talker
{
public:
    // The thread starts inside the initializer list. m_thread is declared after both atomics, so
    // they are initialized before the lambda can read them. On every pass it writes one epoch to
    // the terminal: the numbered epoch k, or a fixed pair of sentences without a fix once loseFix
    // was called. The pseudo-terminal must outlive the Talker.
    explicit Talker(PseudoTerminal& pty)
        : m_thread([this, &pty] {
              for (int k = 0; !m_stop; ++k) {
                  pty.write(m_void ? framedSentence("GNRMC,120000.00,V,,,,,,,161226,,,N,V") +
                                         framedSentence("GNGGA,120000.00,,,,,0,02,99.99,,,,,,")
                                   : receiverEpoch(k, 100));
                  // Pacing at 100 ms matches the 100 passed to receiverEpoch, so epoch k carries a
                  // time 100 ms after epoch k-1.
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
              }
          })
    {
    }
    // Stops the loop at its next check and joins, so nothing writes to the terminal after
    // destruction.
    ~Talker()
    {
        m_stop = true;
        m_thread.join();
    }
    void loseFix() { m_void = true; }

private:
    // Atomic because the test thread sets these flags while the writer thread reads them.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_void{false};
    std::thread m_thread;
};

// A started QThread with an event loop that the reader is moved onto. The destructor quits that
// loop and waits, so the thread never outlives the test.
struct RunningThread
{
    QThread thread;
    RunningThread() { thread.start(); }
    ~RunningThread()
    {
        thread.quit();
        thread.wait();
    }
};

// Only the source and the port are set; every other Config field keeps its default.
COMPort::Config gpsdAt(quint16 port)
{
    COMPort::Config config;
    config.source = COMPort::Source::Gpsd;
    config.gpsdPort = port;
    return config;
}

} // namespace

class TestGpsd : public TestBase
{
    Q_OBJECT

private slots:
    void reports_data();
    void reports();
    void fixesComeWithTheirTimeAndMode();
    void gpsdThatDoesNotAnswerIsReported();
};

void TestGpsd::reports_data()
{
    // A satellites value of -1 means the report carries no count. A mode of 0 is expected for
    // reports that are not position reports.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hasFix");
    QTest::addColumn<int>("satellites");
    using Kind = GpsdReport::Kind;
    // The only row with a fix, so reports checks the exact coordinates and time against this line.
    QTest::newRow("3D fix") << QByteArray(R"({"class":"TPV","device":"/dev/pts/0","mode":3,)"
                                          R"("time":"2026-12-16T10:10:06.250Z","lat":48.1173,)"
                                          R"("lon":-11.516666667,"alt":545.4})")
                            << int(Kind::Position) << 3 << true << -1;
    QTest::newRow("no fix") << QByteArray(
                                   R"({"class":"TPV","mode":1,"time":"2026-12-16T10:10:06Z"})")
                            << int(Kind::Position) << 1 << false << -1;
    // A mode of 2 or 3 alone is not enough: without a numeric latitude in range there is no fix,
    // but the mode is still reported.
    QTest::newRow("fix without latitude") << QByteArray(R"({"class":"TPV","mode":2,"lon":11.5})")
                                          << int(Kind::Position) << 2 << false << -1;
    QTest::newRow("latitude beyond the pole")
        << QByteArray(R"({"class":"TPV","mode":3,"lat":91.0,"lon":11.5})") << int(Kind::Position)
        << 3 << false << -1;
    QTest::newRow("latitude as text")
        << QByteArray(R"({"class":"TPV","mode":3,"lat":"48.1","lon":11.5})") << int(Kind::Position)
        << 3 << false << -1;
    // The count is taken from uSat (7), not from nSat (12).
    QTest::newRow("sky with a count")
        << QByteArray(R"({"class":"SKY","uSat":7,"nSat":12})") << int(Kind::Sky) << 0 << false << 7;
    // Without uSat, only entries marked used are counted: two of the three.
    QTest::newRow("sky with a list")
        << QByteArray(R"({"class":"SKY","satellites":[{"PRN":5,"used":true},)"
                      R"({"PRN":13,"used":false},{"PRN":15,"used":true}]})")
        << int(Kind::Sky) << 0 << false << 2;
    QTest::newRow("version") << QByteArray(R"({"class":"VERSION","release":"3.22"})")
                             << int(Kind::Other) << 0 << false << -1;
    // A line that is not JSON still parses, as Other, rather than failing.
    QTest::newRow("not JSON") << QByteArray("$GPRMC,123519,A") << int(Kind::Other) << 0 << false
                              << -1;
}

void TestGpsd::reports()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QFETCH(int, mode);
    QFETCH(bool, hasFix);
    QFETCH(int, satellites);
    const GpsdReport report = GpsdReport::parse(line);
    QCOMPARE(int(report.kind), kind);
    QCOMPARE(report.mode, mode);
    QCOMPARE(report.fix.has_value(), hasFix);
    QCOMPARE(report.satellitesUsed, satellites);
    // The expected time is milliseconds since midnight: (10·3600 + 10·60 + 6)·1000 + 250 =
    // 36606250. The quality equals the TPV mode, 3.
    if (hasFix) {
        QCOMPARE(report.fix->latitude, 48.1173);
        QCOMPARE(report.fix->longitude, -11.516666667);
        QCOMPARE(report.fix->quality, 3);
        QCOMPARE(report.fix->date, QDate(2026, 12, 16));
        QCOMPARE(report.fix->timeMs, qint64((10 * 3600 + 10 * 60 + 6) * 1000 + 250));
    }
}

// A real gpsd reads a receiver on a pseudo-terminal; the reader takes its
// fixes, and hears when the fix is lost.
void TestGpsd::fixesComeWithTheirTimeAndMode()
{
    PseudoTerminal pty;
    QVERIFY(!pty.slavePath().isEmpty());
    QTemporaryDir dir;
    Gpsd gpsd(pty.slavePath(), dir.path());
    QVERIFY2(gpsd.started(), "gpsd did not start: install the Debian package gpsd");
    Talker receiver(pty);

    // An injected clock that the test moves by hand. The lambda holds a copy of the shared
    // pointer, so the reader can read it as long as it lives.
    auto now = std::make_shared<std::atomic<qint64>>(0);
    COMPort reader([now] { return now->load(); });
    QSignalSpy failed(&reader, &COMPort::openFailed);
    RunningThread gps;
    // gpsd needs a moment before it listens.
    QTest::qWait(500);
    // Delayed 500 ms after gpsd's start, per the comment above.
    reader.start(&gps.thread, gpsdAt(gpsd.port()));
    QCOMPARE(reader.sourceName(), QString("gpsd on this computer"));
    // Up to 20 seconds for gpsd to see the terminal and relay a 3D fix.
    QTRY_VERIFY_WITH_TIMEOUT(reader.currentFix() && reader.currentFix()->quality == 3, 20000);
    QVERIFY(failed.isEmpty());
    const GpsFix fix = *reader.currentFix();
    QCOMPARE(fix.date, QDate(2026, 12, 16));
    // Maps the fix time back to the index of the epoch the Talker wrote. It must fall within the
    // first 1000 epochs and on a 100 ms boundary.
    const int k = receiverEpochOf(fix.timeMs, 100);
    QVERIFY2(k >= 0 && k < 1000, qPrintable(QString::number(fix.timeMs)));
    QCOMPARE(fix.timeMs % 100, qint64(0));
    // The simulated latitude rises by one thousandth of a minute per epoch. For example, k = 30
    // gives 48 + 30/1000/60 = 48.0005°. The longitude stays at 11°31′.
    QVERIFY(std::abs(fix.latitude - (48 + k / 1000.0 / 60)) < 1e-7);
    QVERIFY(std::abs(fix.longitude - (11 + 31.0 / 60)) < 1e-7);
    QCOMPARE(reader.getPosition(), std::make_pair(fix.latitude, fix.longitude));

    // The receiver loses its fix: gpsd says so, and the reader holds none.
    receiver.loseFix();
    QTest::qWait(1000); // the last epochs with a fix pass through gpsd
    const int voids = reader.status().voids;
    // Moves the injected clock to twice kSilenceMs, well past that span as the reader measures it.
    // This lets the void reports that follow count as a lost fix.
    now->store(2 * COMPort::kSilenceMs);
    QTRY_VERIFY_WITH_TIMEOUT(reader.status().voids > voids, 10000);
    // With no fix held, getPosition reports the pair (0, 0).
    QCOMPARE(reader.getPosition(), std::make_pair(0.0, 0.0));
    QVERIFY2(reader.problem().startsWith(
                 "gpsd on this computer sends data, but no position yet (no fix, "),
             qPrintable(reader.problem()));
    reader.stop();
}

void TestGpsd::gpsdThatDoesNotAnswerIsReported()
{
    // The port was free a moment ago and nothing is started on it, so a connection attempt gets no
    // gpsd.
    const quint16 port = freePort();
    QVERIFY(port != 0);
    COMPort reader;
    QSignalSpy failed(&reader, &COMPort::openFailed);
    RunningThread gps;
    reader.start(&gps.thread, gpsdAt(port));
    // openFailed carries the source name first and the message second. The message names the port
    // that was tried.
    QVERIFY(failed.wait(10000));
    QCOMPARE(failed.at(0).at(0).toString(), QString("gpsd on this computer"));
    QVERIFY2(failed.at(0).at(1).toString().startsWith(
                 QString("gpsd does not answer on port %1 (").arg(port)),
             qPrintable(failed.at(0).at(1).toString()));
    reader.stop();
}

QTEST_GUILESS_MAIN(TestGpsd)
#include "tst_gpsd.moc"
