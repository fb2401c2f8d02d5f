// Entry point of Bramelin3D: one instance at a time, the dark look, the
// translation, the splash screen and the main window.
#include "common/Dialogs.h"
#include "common/Settings.h"
#include "common/WidgetDialogs.h"
#include "shell/BramelinSingleApplication.h"
#include "shell/GUI.h"

#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>

#include <csignal>
#include <spawn.h>
#include <unistd.h>

namespace {

// The whole run of the program. restartPath is set to the executable when the
// user asked to start the program again.
int run(int argc, char* argv[], QString& restartPath)
{
    qSetMessagePattern("%{file}:%{line} %{function}: %{message}");
    // The map page's web engine shares the OpenGL contexts of the 3D view.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    BramelinSingleApplication app(argc, argv, "Bramelin Single Application");
    WidgetDialogs dialogs;
    Dialogs::install(&dialogs);
    const bool firstInstance = !app.isRunning();
    // A path typed relative to this process's folder means nothing to a
    // running instance that started elsewhere.
    const QString file = app.arguments().size() > 1
                             ? QFileInfo(app.arguments().at(1)).absoluteFilePath()
                             : QString();

    QSplashScreen splash(QPixmap(":/res/images/splash.png"));
    if (firstInstance)
        splash.show();

    {
        const auto settings = Settings::open();
        QFont font = QApplication::font();
        font.setPointSize(
            settings->value("view/buttonscale", Settings::kDefaultButtonScale).toInt() + 11);
        QApplication::setFont(font);
    }

    QFile style(":/styles/Orvel_dark.qss");
    if (style.open(QIODevice::ReadOnly)) {
        const QByteArray text = style.readAll();
        app.setStyleSheet(QString::fromUtf8(
            text.left(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'))));
    }

    GUI window(&app, BramelinSingleApplication::languageFromSettings(), firstInstance);
    app.setMainWindow(&window);

    if (firstInstance) {
        // Without a window manager (kiosk sessions) maximizing does nothing:
        // take the available screen area first.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            window.setGeometry(screen->availableGeometry());
        window.showMaximized();
        splash.finish(&window);
        window.reopen();
        if (!file.isEmpty())
            window.openFile(file);
        const int exitCode = app.exec();
        if (window.restartRequested())
            restartPath = QCoreApplication::applicationFilePath();
        return exitCode;
    }

    if (!file.isEmpty())
        app.sendMessage(file);
    else
        Dialogs::instance().message(Dialogs::Severity::Critical, "Error",
                                    "Bramelin3D is already running.");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Under a file-size limit a write that meets it fails and is reported;
    // the default action of the signal would end the program and lose the walk.
    std::signal(SIGXFSZ, SIG_IGN);
    QString restartPath;
    const int exitCode = run(argc, argv, restartPath);
    if (!restartPath.isEmpty()) {
        // Only now, with the application and its single-instance segment gone,
        // can the new process become the first instance.
        const QByteArray path = QFile::encodeName(restartPath);
        char* const arguments[] = {const_cast<char*>(path.constData()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, path.constData(), nullptr, nullptr, arguments, environ) != 0)
            return 1;
    }
    return exitCode;
}
