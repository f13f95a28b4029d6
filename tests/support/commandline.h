#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The program's commands run as scripts run them.

struct CommandRun
{
    int status = -1; // the exit status; -1 when the program crashed or did not end
    QByteArray out;
    QByteArray err;
};

// The program (its path given to the test at build time) with arguments, in folder, without any
// display or window system: the commands must not need one.
inline CommandRun runChromaset(const QStringList &arguments, const QString &folder = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(QStringLiteral(CHROMASET_PROGRAM), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}
