#include "datafiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(DataFiles)
};

QString findIgnoringCase(const QString &directory, const QString &fileName)
{
    const QDir dir(directory);
    if (dir.exists(fileName))
        return fileName;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return fileName;
}

// A relative path such as help/crs.hlp, each of its names found whatever its case; from the first
// name that is not there on, the names stay as given.
QString findPathIgnoringCase(const QString &directory, const QString &relativePath)
{
    QString found;
    QString base = directory;
    for (const QString &name : relativePath.split(u'/')) {
        const QString entry = findIgnoringCase(base, name);
        found = found.isEmpty() ? entry : found + u'/' + entry;
        base = joinPath(base, entry);
    }
    return found;
}

// Copies every file and folder of the defaults that the user's directory lacks, folders (such as
// help/) with their contents. Nothing the user has is replaced: a file or folder that exists under
// the same name in any case is kept, and a file where a folder of the defaults belongs is left alone.
bool copyMissingDefaults(const QString &defaultsDir, const QString &userDir)
{
    const QDir defaults(defaultsDir);
    for (const QString &name : defaults.entryList(QDir::Files)) {
        const QString target = joinPath(userDir, findIgnoringCase(userDir, name));
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(defaults.filePath(name), target))
            return false;
        // The installed defaults may be read-only; the user's copy must take the user's changes.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    }
    for (const QString &name : defaults.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = joinPath(userDir, findIgnoringCase(userDir, name));
        const QFileInfo info(target);
        if (info.exists() && !info.isDir())
            continue;
        if (!info.exists() && !QDir().mkdir(target))
            return false;
        if (!copyMissingDefaults(defaults.filePath(name), target))
            return false;
    }
    return true;
}

} // namespace

QString joinPath(const QString &directory, const QString &fileName, const QString &separator)
{
    if (directory.endsWith(separator, Qt::CaseInsensitive))
        return directory + fileName;
    return directory + separator + fileName;
}

bool fileExists(const QString &path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

DataDirectoryChoice resolveDataDirectory(const QString &commandLineDir, const QString &programDir,
                                         const QString &userDir, const QString &defaultsDir)
{
    if (!commandLineDir.isNull()) {
        const QFileInfo info(commandLineDir);
        if (commandLineDir.isEmpty() || !info.exists())
            return {{}, Text::tr("The data directory \"%1\" does not exist.").arg(commandLineDir)};
        if (!info.isDir())
            return {{}, Text::tr("The data directory \"%1\" is not a directory.").arg(commandLineDir)};
        if (!info.isReadable() || !info.isExecutable())
            return {{}, Text::tr("The data directory \"%1\" cannot be read.").arg(commandLineDir)};
        return {info.absoluteFilePath(), {}};
    }
    if (QFileInfo(joinPath(programDir, findIgnoringCase(programDir, QStringLiteral("config.crs")))).isFile())
        return {programDir, {}};
    if (!QDir().mkpath(userDir))
        return {{}, Text::tr("The data directory \"%1\" cannot be created.").arg(userDir)};
    if (!copyMissingDefaults(defaultsDir, userDir))
        return {{}, Text::tr("The default data files could not be copied into \"%1\".").arg(userDir)};
    return {userDir, {}};
}

QString dataFilePath(const QString &directory, const QString &fileName)
{
    return joinPath(directory, findPathIgnoringCase(directory, fileName));
}
