#pragma once

#include "decoderprocess.h"

#include <QIODevice>
#include <QImage>
#include <QString>

// Decoding pictures, done in a program of its own (chromaset-picture-decoder) that the window
// runs as a child process (see pictureloader.h): a damaged or hostile file may crash the decoders,
// hang them or make them ask for gigabytes, and only a child can be stopped safely. The program's
// window does not carry the decoders' libraries.

// The formats a web page can show that the program accepts: BMP, GIF, JPEG, PNG, ICO, WebP, SVG
// (and SVGZ) through Qt's readers, and Windows metafiles (WMF) through libwmf, drawn at 96 dots
// per inch. The format comes from the file's content, not its name. Pictures are at most
// MaxPicturePixels (decoderprocess.h).

// Metafiles are read whole into memory and played record by record; real ones are a few hundred
// kilobytes.
constexpr qint64 MaxMetafileBytes = 8 * 1024 * 1024;

// Decodes the picture in device, in this process: a null image when it is not a picture of the
// accepted formats, is damaged or too large. Nothing larger than the limit above is allocated for
// the picture itself; the decoders' own memory and time are bounded only by the child's limits.
QImage decodePicture(QIODevice &device);
// The metafile road alone, whatever the bytes' first words say (for the fuzz target).
QImage decodeMetafile(QByteArray &bytes);

// The decoder program's main function: with DecodePictureOption and a path it refuses anything
// but a regular file and writes the picture to standard output as ARGB32 pixels after a
// DecodedPictureHeader. The exit status is 0 for a picture and 1 for anything else.
int runPictureDecoder(int argc, char *argv[]);
