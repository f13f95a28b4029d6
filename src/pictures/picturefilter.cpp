/*
 * Builds the dialogs' translatable filter, whose first entry lists every extension the decoder
 * reads.
 */
#include "picturefilter.h"

#include <QCoreApplication>

QString pictureFileFilter()
{
    return QCoreApplication::translate("PictureFilter",
                                       "All Supported Pictures|*.png;*.jpg;*.jpeg;*.gif;*.bmp;*.ico;*.cur;*.webp;*.svg;"
                                       "*.svgz;*.wmf|All Files|*.*|All Picture Files|*.Gif;*.Jpg;*.bmp;*.wmf;*.ico");
}
