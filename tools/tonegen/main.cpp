// Writes the 18 beep tones into the folder given as the only argument
// (res/sounds in the source tree).
#include "ToneGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: tonegen <output folder>\n";
        return 2;
    }
    // The folder has to exist already; it is never created.
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        err << "no such folder: " << dir.path() << "\n";
        return 1;
    }
    // Opening a file for writing only replaces any file already there under that name.
    for (int k = 0; k < ToneGenerator::kToneCount; ++k) {
        QFile file(dir.filePath(ToneGenerator::fileName(k)));
        if (!file.open(QIODevice::WriteOnly)) {
            err << "cannot write " << file.fileName() << ": " << file.errorString() << "\n";
            return 1;
        }
        const QByteArray bytes = ToneGenerator::wavFile(ToneGenerator::samples(k));
        // A short write counts as a failure. The loop stops at the first error, and tones written
        // before it stay on disk.
        if (file.write(bytes) != bytes.size()) {
            err << "cannot write " << file.fileName() << ": " << file.errorString() << "\n";
            return 1;
        }
    }
    return 0;
}
