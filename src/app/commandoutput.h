#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <memory>

// Where a command-line check writes its report: standard output, or a file that takes the report's
// place atomically once the report is whole. A write that fails (a full disk, a closed pipe) is
// remembered, so that the command ends with status 2 instead of a verdict nobody received.
class CommandOutput
{
public:
    // path: the file to write; empty for standard output.
    explicit CommandOutput(const QString &path = {});

    // Opens the file (nothing to do for standard output); empty on success, else why not.
    QString open();
    void write(const QByteArray &bytes);
    // Ends the report: empty when every byte was written, else why not (and a file is left as it
    // was).
    QString finish();

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_file;
    QString m_error;
};

// Whether path names one of the files (the same file also through a link), so that writing the
// report there would replace a file being checked.
bool isOneOfFiles(const QString &path, const QStringList &files);
