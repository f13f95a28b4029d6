#pragma once

#include "core/palettetypes.h"

#include <QList>
#include <QString>

class QWidget;

// Colours written to a palette file the user chooses, in one of the formats the program writes
// (PaletteFormats), as the save dialog's file type says.
// folder is where the dialog opens and becomes where the file went; suggestedName the file's name
// offered. A failure is told; true when the file was written.
bool exportPalette(const QList<NamedColor> &colors, const QString &title, const QString &suggestedName, QString &folder,
                   QWidget *owner);

// The import dialog's file types: "All Files" first, as a palette is read by its content, then
// the formats whose files have an extension of their own.
QString paletteImportFilter();
