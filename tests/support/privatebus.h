#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// A message bus of the test's own. Without services no real portal answers on it; with a folder
// of service files the bus starts those services, in the environment given, when they are asked
// for (and only those: not every service the machine has installed).
class PrivateBus
{
public:
    bool start(QString *whyNot, const QString &servicesFolder = {},
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            *whyNot = QStringLiteral("dbus-daemon is not installed (Debian package dbus)");
            return false;
        }
        const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        file.write(
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type>\n<listen>unix:dir=" +
            m_dir.path().toUtf8() + "</listen>\n" +
            (servicesFolder.isEmpty() ? QByteArray() : "<servicedir>" + servicesFolder.toUtf8() + "</servicedir>\n") +
            "<policy context=\"default\"><allow send_destination=\"*\"/><allow own=\"*\"/>"
            "<allow receive_sender=\"*\"/></policy></busconfig>\n");
        file.close();
        m_daemon.setProcessEnvironment(environment);
        m_daemon.start(daemon, {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                                QStringLiteral("--nofork")});
        if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000)) {
            *whyNot = QStringLiteral("dbus-daemon did not start");
            return false;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }

    ~PrivateBus()
    {
        m_daemon.terminate();
        m_daemon.waitForFinished(3000);
    }

    QString address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
};
