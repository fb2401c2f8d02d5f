#pragma once

#include <QStringList>

#include <functional>

// A subcommand of b3d. Each command's source file registers itself with a
// static CommandRegistration, so adding a command touches no other file.
struct Command
{
    QString name;
    QString usage; // one line, shown by "b3d" without arguments
    // Arguments after the command name. Returns the exit code; errors are
    // one line on standard error.
    std::function<int(const QStringList& args)> run;
    // Paints text (fonts need a GUI application, which runs without a window).
    bool paints = false;
};

class CommandRegistration
{
public:
    explicit CommandRegistration(Command command);
    static const QList<Command>& all();
};
