#include "preferences.h"

#include "core/datafiles.h"

Preferences::Preferences(const QString &dataDirectory, QObject *parent)
    : QObject(parent), m_dataDirectory(dataDirectory)
{
}

QString Preferences::filePath() const
{
    return DataFilePath(m_dataDirectory, QStringLiteral("settings.crs"));
}

QString Preferences::load()
{
    const SettingsReadResult read = ReadSettingsFile(filePath());
    m_stamp = FileStamp::of(filePath());
    if (!read.error.isEmpty())
        return read.error;
    m_record = read.record;
    Q_EMIT changed();
    return {};
}

QString Preferences::save(const SettingsRecord &record)
{
    m_record = record;
    Q_EMIT changed();
    const QString error = WriteSettingsFile(filePath(), m_record);
    if (error.isEmpty())
        m_stamp = FileStamp::of(filePath());
    return error;
}

bool Preferences::fileChangedSinceRead() const
{
    return FileChangedSince(filePath(), m_stamp);
}

void Preferences::setForThisRun(const SettingsRecord &record)
{
    m_record = record;
    Q_EMIT changed();
}
