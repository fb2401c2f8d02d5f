// Writes every committed image of the program:
//   icongen <repository root> <folder for animation frames>
#include "Canvas.h"
#include "Generators.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: icongen <repository root> <frame folder>\n");
        return 2;
    }
    setOutputRoot(QDir(QString::fromLocal8Bit(argv[1])));
    writeIcons();
    writeIndicators(QString::fromLocal8Bit(argv[2]));
    writeSoils();
    writeSplash();
    writeFlags();
    writeDesktopIcons();
    return 0;
}
