#pragma once

#include "core/colordeclarations.h"
#include "core/csscolor.h"
#include "core/filestamp.h"
#include "core/schemeexport.h"
#include "core/settingsrecord.h"

#include <QObject>

// How the page's style is written for copying: the format, the colour notation of the CSS formats
// and the saved scheme (by name) whose colours make the dark variant, none when empty.
struct StyleChoice
{
    ExportFormat format = ExportFormat::StyleBlock;
    ColorNotation notation = ColorNotation::Hex;
    QString darkScheme;

    bool operator==(const StyleChoice &) const = default;
};

// The user's preferences for this run: the record of settings.crs in the data directory, read once
// at start-up and replaced when the user confirms the preferences window, and the preferences that
// settings.crs has no room for, in chromaset.ini beside it. Windows read them here whenever they
// need them.
class Preferences : public QObject
{
    Q_OBJECT

public:
    explicit Preferences(const QString &dataDirectory, QObject *parent = nullptr);

    const SettingsRecord &record() const { return m_record; }
    QString dataDirectory() const { return m_dataDirectory; }

    // Reads settings.crs; a file that cannot be read leaves the preferences as they were and gives
    // a message for the user (empty on success).
    QString load();
    // Takes the preferences and writes them to settings.crs; they are this run's preferences even
    // when the file cannot be written, which gives a message for the user (empty on success).
    QString save(const SettingsRecord &record);
    // Takes the preferences for this run without writing them: the next save writes them.
    void setForThisRun(const SettingsRecord &record);
    // True when settings.crs is no longer the file this run read or wrote last: another copy of
    // the program on the same data directory saved its preferences meanwhile.
    bool fileChangedSinceRead() const;

    // Read from chromaset.ini at each call (another window may have changed it); written at once.
    // Values the program does not know read as the defaults.
    StyleChoice styleChoice() const;
    void setStyleChoice(const StyleChoice &choice);
    // The style sheets opened last, the latest first, at most MaxRecentStyleSheets.
    QStringList recentStyleSheets() const;
    void addRecentStyleSheet(const QString &path);
    static constexpr qsizetype MaxRecentStyleSheets = 8;
    // The declarations the user pointed a style sheet's roles at, by the sheet's path.
    RolePointers rolePointers(const QString &path) const;
    void setRolePointers(const QString &path, const RolePointers &pointers);

Q_SIGNALS:
    void changed();

private:
    QString settingsFilePath() const;

    QString m_dataDirectory;
    SettingsRecord m_record;
    FileStamp m_stamp;
};
