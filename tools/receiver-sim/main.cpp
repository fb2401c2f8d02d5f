// Serves the demo receiver on a pseudo-terminal with real timing, so the USB
// serial backend can be tried without hardware: open the printed device file
// as if it were the receiver's /dev/ttyUSB* file. SIGUSR1 unplugs the
// receiver (the terminal closes), SIGUSR2 plugs it in again under a new
// terminal, whose path is printed; --link keeps a symbolic link pointing at
// the terminal of the moment, and removes it while unplugged.

#include "PtyReceiverServer.h"
#include "recording/link/Clock.h"
#include "recording/link/DemoReceiver.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("receiver-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves the demo receiver on a pseudo-terminal and prints its path."));
    parser.addHelpOption();
    const QCommandLineOption sensors(QStringLiteral("sensors"),
                                     QStringLiteral("Number of sensors, 1 to 10 (default 4)."),
                                     QStringLiteral("n"), QStringLiteral("4"));
    const QCommandLineOption controls(QStringLiteral("sensor-controls"),
                                      QStringLiteral("The probe has measure and row controls."));
    const QCommandLineOption probeType(QStringLiteral("probe-type"),
                                       QStringLiteral("Probe type 0, 1 or 2 (default 0)."),
                                       QStringLiteral("type"), QStringLiteral("0"));
    const QCommandLineOption link(
        QStringLiteral("link"),
        QStringLiteral("Keep a symbolic link at this path to the current terminal."),
        QStringLiteral("path"));
    parser.addOptions({sensors, controls, probeType, link});
    parser.process(app);

    DemoOptions options;
    options.sensors = parser.value(sensors).toInt();
    options.sensorControls = parser.isSet(controls);
    options.probeType = parser.value(probeType).toInt();
    if (options.sensors < 1 || options.sensors > 10 || options.probeType < 0 ||
        options.probeType > 2) {
        std::fprintf(stderr, "receiver-sim: sensors must be 1 to 10 and the probe type 0 to 2\n");
        return 2;
    }

    // Signals are taken by sigwait below, not by the serving thread.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    sigaddset(&quit, SIGHUP);
    sigaddset(&quit, SIGUSR1);
    sigaddset(&quit, SIGUSR2);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    DemoReceiver receiver(Clock::system(), options);
    PtyReceiverServer server(
        [&receiver](unsigned char request) { return receiver.answer(request); });
    const QString linkPath = parser.value(link);
    auto plugIn = [&] {
        if (!server.start()) {
            std::fprintf(stderr, "receiver-sim: %s\n", qPrintable(server.errorString()));
            return false;
        }
        if (!linkPath.isEmpty()) {
            QFile::remove(linkPath);
            if (!QFile::link(server.devicePath(), linkPath))
                std::fprintf(stderr, "receiver-sim: could not link %s\n", qPrintable(linkPath));
        }
        std::printf("%s\n", qPrintable(server.devicePath()));
        std::fflush(stdout);
        return true;
    };
    if (!plugIn())
        return 1;
    std::fprintf(stderr,
                 "receiver-sim: demo receiver with %d sensor(s)%s, probe type %d; "
                 "unplug with SIGUSR1, plug in with SIGUSR2, stop with Ctrl+C\n",
                 options.sensors, options.sensorControls ? " and sensor controls" : "",
                 options.probeType);

    int signal = 0;
    for (;;) {
        sigwait(&quit, &signal);
        if (signal == SIGUSR1 && server.isRunning()) {
            // Gone like a device file that the system removes on unplugging.
            server.stop();
            if (!linkPath.isEmpty())
                QFile::remove(linkPath);
            std::fprintf(stderr, "receiver-sim: unplugged\n");
        } else if (signal == SIGUSR2 && !server.isRunning()) {
            if (!plugIn())
                return 1;
        } else if (signal != SIGUSR1 && signal != SIGUSR2) {
            break;
        }
    }
    server.stop();
    if (!linkPath.isEmpty())
        QFile::remove(linkPath);
    std::fprintf(stderr, "receiver-sim: %d requests answered\n", server.requests());
    return 0;
}
