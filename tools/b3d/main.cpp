// b3d: the command-line companion of Bramelin3D. It works on dataset files
// and GPS logs without a window.
#include "Command.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <csignal>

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
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    QList<Command> commands = CommandRegistration::all();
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
