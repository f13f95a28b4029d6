#include "commandoutput.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

CommandOutput::CommandOutput(const QString &path) : m_path(path)
{
    // A reader that went away (a closed pipe) makes a write fail with an error the command can
    // report, instead of a signal that ends it with no word and no status of its own.
    if (m_path.isEmpty())
        std::signal(SIGPIPE, SIG_IGN);
}

QString CommandOutput::open()
{
    if (m_path.isEmpty())
        return {};
    m_file = std::make_unique<QSaveFile>(m_path);
    // Unbuffered, so that a short write shows at once: QSaveFile::commit does not notice when the
    // flush of its buffer fails.
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return m_file->errorString();
    return {};
}

void CommandOutput::write(const QByteArray &bytes)
{
    if (!m_error.isEmpty() || bytes.isEmpty())
        return;
    if (m_file) {
        if (m_file->write(bytes) != bytes.size())
            m_error = m_file->errorString();
    } else if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
}

QString CommandOutput::finish()
{
    if (m_file) {
        if (!m_error.isEmpty()) {
            m_file->cancelWriting();
            m_file->commit();
        } else if (!m_file->commit()) {
            m_error = m_file->errorString();
        }
    } else if (m_error.isEmpty() && (std::fflush(stdout) != 0 || std::ferror(stdout))) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    return m_error;
}

bool isOneOfFiles(const QString &path, const QStringList &files)
{
    struct stat output;
    if (::stat(QFile::encodeName(path).constData(), &output) != 0)
        return false; // a file that is not there yet is none of them
    for (const QString &file : files) {
        struct stat input;
        if (::stat(QFile::encodeName(file).constData(), &input) == 0 && input.st_dev == output.st_dev &&
            input.st_ino == output.st_ino)
            return true;
    }
    return false;
}
