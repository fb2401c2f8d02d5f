// A program that runs the single-instance guard under a given key and reports
// what happens on standard output: "first" or "second", then "message:<text>"
// for every message received (first instance) or "sent" (second instance).
#include "shell/BramelinSingleApplication.h"

#include <QTextStream>

int main(int argc, char* argv[])
{
    if (argc < 2)
        return 2;
    const QString key = QString::fromLocal8Bit(argv[1]);
    BramelinSingleApplication app(argc, argv, key);
    QTextStream out(stdout);
    if (app.isRunning()) {
        out << "second" << Qt::endl;
        if (argc > 2 && app.sendMessage(QString::fromLocal8Bit(argv[2])))
            out << "sent" << Qt::endl;
        return 0;
    }
    out << "first" << Qt::endl;
    QObject::connect(&app, &BramelinSingleApplication::messageAvailable,
                     [&out](const QString& m) { out << "message:" << m << Qt::endl; });
    return app.exec();
}
