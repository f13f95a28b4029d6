#pragma once

#include <QImage>
#include <QString>

// Loads a picture file for showing: whatever Qt's image readers know (GIF, JPEG, BMP, ICO, PNG
// and what the format plugins add) and Windows metafiles (WMF, drawn at 96 dots per inch, so at
// the size they were made for). The format comes from the file's content, not its name. A null
// image when the file is not a picture that can be read, is damaged, or would need more memory
// than the image readers allow (QImageReader::allocationLimit, 256 MB by default: about 8000
// by 8000 pixels); nothing larger is ever allocated.
QImage LoadPicture(const QString &path);
