#pragma once

#include <QString>

// The data directory of this run, set once by main() (and by tests) before any window exists.
void SetDataDirectory(const QString &path);
QString DataDirectory();
// A data file of this run's data directory, found whatever the case of its names.
QString DataFilePath(const QString &fileName);
