#pragma once

#include <QString>

// The directory, the file name and between them the separator, unless the directory already
// ends with it (compared without regard to case).
QString joinPath(const QString &directory, const QString &fileName, const QString &separator = QStringLiteral("/"));

// True if the file can be opened for reading.
bool fileExists(const QString &path);

// Where the program keeps its data files for this run.
struct DataDirectoryChoice
{
    QString path;  // empty on error
    QString error; // a message for the user; empty on success
};

// The data directory: the one given on the command line (it must be an existing, readable
// directory); else the program's own directory when it holds config.crs (a portable copy); else
// the user's data directory, created when missing and given every default file and folder it lacks.
// Nothing is written when a directory is given on the command line.
DataDirectoryChoice resolveDataDirectory(const QString &commandLineDir, const QString &programDir,
                                         const QString &userDir, const QString &defaultsDir);

// The path of a data file in the data directory, by its name or by a path below it with "/"
// between the names (help/crs.hlp). An existing file is found whatever the case of its names
// (Fonts.crs for fonts.crs, Help/CRS.HLP for help/crs.hlp); a new one gets the names as given.
QString dataFilePath(const QString &directory, const QString &fileName);
