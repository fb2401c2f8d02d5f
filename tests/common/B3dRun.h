#pragma once

#include <QByteArrayList>
#include <QProcess>
#include <QStringList>

// Runs the built b3d companion and collects what it printed.
struct B3dRun
{
    int exitCode = -1; // -1 when it did not end normally
    QByteArray out;
    QByteArray err;

    // Standard output split into lines, without a trailing empty one.
    QByteArrayList lines() const
    {
        QByteArrayList result = out.split('\n');
        if (!result.isEmpty() && result.last().isEmpty())
            result.removeLast();
        return result;
    }
};

// wrapper: a program (with its arguments) that starts b3d, such as prlimit.
inline B3dRun runB3d(const QStringList& args, const QStringList& wrapper = {})
{
    QProcess p;
    const QString b3d = QStringLiteral(B3D_APP_DIR) + "/b3d";
    if (wrapper.isEmpty())
        p.start(b3d, args);
    else
        p.start(wrapper.first(), wrapper.mid(1) + QStringList{b3d} + args);
    B3dRun r;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
