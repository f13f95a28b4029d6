#pragma once

#include <QMetaType>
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

// How a run's output may be lost: standard output on a full disk, or read by nobody.
enum class CommandOutputLoss { None, FullDevice, ClosedPipe };
Q_DECLARE_METATYPE(CommandOutputLoss)

// The program (its path given to the test at build time) with arguments, in folder, without any
// display or window system: the commands must not need one.
inline CommandRun runChromaset(const QStringList &arguments, const QString &folder = {},
                               CommandOutputLoss loss = CommandOutputLoss::None)
{
    QProcess process;
    if (loss == CommandOutputLoss::FullDevice)
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    if (loss == CommandOutputLoss::ClosedPipe) {
        // Into a pipe whose reader ends at once, as "chromaset ... | head -0" does; the status is
        // the program's.
        process.start(QStringLiteral("bash"),
                      QStringList{QStringLiteral("-c"), QStringLiteral("\"$0\" \"$@\" | true; exit ${PIPESTATUS[0]}"),
                                  QStringLiteral(CHROMASET_PROGRAM)} +
                          arguments);
    } else {
        process.start(QStringLiteral(CHROMASET_PROGRAM), arguments);
    }
    if (!process.waitForFinished(30000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}
