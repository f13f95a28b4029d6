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
    return WriteSettingsFile(filePath(), m_record);
}

void Preferences::setForThisRun(const SettingsRecord &record)
{
    m_record = record;
    Q_EMIT changed();
}
