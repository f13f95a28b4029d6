/*
 * Keeps the run's data directory in a file-level string and resolves data file names against it
 * through the two-argument DataFilePath.
 */
#include "datadirectory.h"

#include "core/datafiles.h"

namespace {

QString g_dataDirectory;

} // namespace

void SetDataDirectory(const QString &path)
{
    g_dataDirectory = path;
}

QString DataDirectory()
{
    return g_dataDirectory;
}

QString DataFilePath(const QString &fileName)
{
    return DataFilePath(g_dataDirectory, fileName);
}
