/*
 * Keeps a SettingsRecord in memory, loaded from and saved to settings.crs in the data directory. A
 * FileStamp taken after each read or successful write lets fileChangedSinceRead tell whether the
 * file has changed since. Other preferences go through QSettings on chromaset.ini, opened anew at
 * each call and never cached, so values written elsewhere are seen. changed() is emitted whenever
 * the in-memory record is replaced.
 */
#include "preferences.h"

#include "core/datafiles.h"

#include <QSettings>

Preferences::Preferences(const QString &dataDirectory, QObject *parent)
    : QObject(parent), m_dataDirectory(dataDirectory)
{
}

QString Preferences::settingsFilePath() const
{
    return dataFilePath(m_dataDirectory, QStringLiteral("settings.crs"));
}

QString Preferences::load()
{
    const SettingsReadResult read = readSettingsFile(settingsFilePath());
    // The stamp is taken whether or not the read succeeded, so later checks compare against the
    // file as this read found it.
    m_stamp = FileStamp::of(settingsFilePath());
    if (!read.error.isEmpty())
        return read.error;
    // On an error the record stays as it was and no changed() is emitted.
    m_record = read.record;
    Q_EMIT changed();
    return {};
}

QString Preferences::save(const SettingsRecord &record)
{
    // The record is taken and announced before writing, so a failed write still leaves it in use
    // for this run.
    m_record = record;
    Q_EMIT changed();
    const QString error = writeSettingsFile(settingsFilePath(), m_record);
    // After a failed write the stamp stays that of the last read or successful write.
    if (error.isEmpty())
        m_stamp = FileStamp::of(settingsFilePath());
    return error;
}

bool Preferences::fileChangedSinceRead() const
{
    return fileChangedSince(settingsFilePath(), m_stamp);
}

void Preferences::setForThisRun(const SettingsRecord &record)
{
    m_record = record;
    Q_EMIT changed();
}

namespace {

const QString FormatKey = QStringLiteral("style/format");
const QString NotationKey = QStringLiteral("style/notation");
const QString DarkSchemeKey = QStringLiteral("style/darkScheme");

// The row whose settingsName the file keeps; the first row for a name the file does not know.
template <class Row, std::size_t N> const Row &rowNamed(const Row (&rows)[N], const QString &name)
{
    // A name that no row carries falls back to rows[0].
    for (const Row &row : rows) {
        if (name == QLatin1String(row.settingsName))
            return row;
    }
    return rows[0];
}

const QString RecentStyleSheetsKey = QStringLiteral("stylesheets/recent");

// A path as one key of the roles group: a "/" would open groups.
QString rolePointersKey(const QString &path)
{
    // Percent-encoding turns "/" into %2F, so "C:/a b.css" becomes the single key
    // "C%3A%2Fa%20b.css" under stylesheetroles.
    return QStringLiteral("stylesheetroles/") + QString::fromLatin1(path.toUtf8().toPercentEncoding());
}

} // namespace

StyleChoice Preferences::styleChoice() const
{
    const QSettings file(dataFilePath(m_dataDirectory, QStringLiteral("chromaset.ini")), QSettings::IniFormat);
    StyleChoice choice;
    choice.format = rowNamed(ExportFormats, file.value(FormatKey).toString()).format;
    choice.notation = rowNamed(ColorNotations, file.value(NotationKey).toString()).notation;
    choice.darkScheme = file.value(DarkSchemeKey).toString();
    return choice;
}

void Preferences::setStyleChoice(const StyleChoice &choice)
{
    QSettings file(dataFilePath(m_dataDirectory, QStringLiteral("chromaset.ini")), QSettings::IniFormat);
    file.setValue(FormatKey, QLatin1String(exportFormatInfo(choice.format).settingsName));
    // Indexes by the enum value, so the rows of ColorNotations must stay in the enum's order.
    file.setValue(NotationKey, QLatin1String(ColorNotations[int(choice.notation)].settingsName));
    file.setValue(DarkSchemeKey, choice.darkScheme);
}

QStringList Preferences::recentStyleSheets() const
{
    const QSettings file(dataFilePath(m_dataDirectory, QStringLiteral("chromaset.ini")), QSettings::IniFormat);
    // Capped even when the file holds more entries.
    return file.value(RecentStyleSheetsKey).toStringList().mid(0, MaxRecentStyleSheets);
}

RolePointers Preferences::rolePointers(const QString &path) const
{
    const QSettings file(dataFilePath(m_dataDirectory, QStringLiteral("chromaset.ini")), QSettings::IniFormat);
    return readRolePointers(file.value(rolePointersKey(path)).toString());
}

void Preferences::setRolePointers(const QString &path, const RolePointers &pointers)
{
    QSettings file(dataFilePath(m_dataDirectory, QStringLiteral("chromaset.ini")), QSettings::IniFormat);
    // An empty set removes the key rather than storing empty text.
    if (pointers.isEmpty())
        file.remove(rolePointersKey(path));
    else
        file.setValue(rolePointersKey(path), rolePointersText(pointers));
}

void Preferences::addRecentStyleSheet(const QString &path)
{
    QStringList recent = recentStyleSheets();
    // Moves an existing entry to the front: [a, b, c] plus b gives [b, a, c]; a ninth distinct
    // entry pushes the oldest out through mid.
    recent.removeAll(path);
    recent.prepend(path);
    QSettings file(dataFilePath(m_dataDirectory, QStringLiteral("chromaset.ini")), QSettings::IniFormat);
    file.setValue(RecentStyleSheetsKey, recent.mid(0, MaxRecentStyleSheets));
}
