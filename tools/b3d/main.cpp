// b3d: the command-line companion of Bramelin3D. It works on dataset files
// and GPS logs without a window.
#include "Command.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

namespace {

QList<Command>& registry()
{
    static QList<Command> commands;
    return commands;
}

} // namespace

CommandRegistration::CommandRegistration(Command command)
{
    registry().append(std::move(command));
}

const QList<Command>& CommandRegistration::all()
{
    return registry();
}

int main(int argc, char* argv[])
{
    // A file-size limit makes a write fail with a reason instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QList<Command> commands = CommandRegistration::all();
    const bool paints =
        argc > 1 && std::any_of(commands.begin(), commands.end(),
                                [&](const Command& c) { return c.paints && c.name == argv[1]; });
    // A painting command gets the platform that needs no display.
    std::vector<char*> arguments(argv, argv + argc);
    char platform[] = "-platform", offscreen[] = "offscreen";
    if (paints)
        arguments.insert(arguments.begin() + 1, {platform, offscreen});
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    const std::unique_ptr<QCoreApplication> app =
        paints ? std::make_unique<QGuiApplication>(count, arguments.data())
               : std::make_unique<QCoreApplication>(count, arguments.data());
    // Numbers in messages as in files and exports, whatever the system's language.
    QLocale::setDefault(QLocale::c());
    QStringList args = app->arguments().mid(1);
    QTextStream err(stderr);
    std::sort(commands.begin(), commands.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    if (!args.isEmpty()) {
        const QString name = args.takeFirst();
        for (const Command& command : commands)
            if (command.name == name)
                return command.run(args);
        err << "b3d: unknown command '" << name << "'\n";
    }
    err << "usage:\n";
    for (const Command& command : commands)
        err << "  b3d " << command.usage << "\n";
    return 2;
}
