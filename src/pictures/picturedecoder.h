#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

// Decoding pictures, done in a child process of the program (see pictureloader.h): a damaged or
// hostile file may crash the decoders, hang them or make them ask for gigabytes, and only a child
// can be stopped safely.

// The formats a web page can show that the program accepts: BMP, GIF, JPEG, PNG, ICO, WebP, SVG
// (and SVGZ) through Qt's readers, and Windows metafiles (WMF) through libwmf, drawn at 96 dots
// per inch. The format comes from the file's content, not its name.
//
// A picture holds at most MaxPicturePixels pixels (8192 by 8192; 256 MiB at 4 bytes a pixel). Qt's
// readers get the same limit in bytes (QImageReader::allocationLimit), so a PNG of 16 bits a
// channel, 8 bytes a pixel, may have half as many.
constexpr qint64 MaxPicturePixels = 8192LL * 8192LL;
constexpr int ReaderAllocationLimitMB = int(MaxPicturePixels * 4 / (1024 * 1024));

// True when a picture of this size is within the program's limit: both sides hold to it.
constexpr bool PictureSizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MaxPicturePixels && height <= MaxPicturePixels &&
           width * height <= MaxPicturePixels;
}
// Metafiles are read whole into memory and played record by record; real ones are a few hundred
// kilobytes.
constexpr qint64 MaxMetafileBytes = 8 * 1024 * 1024;

// Decodes the picture in device, in this process: a null image when it is not a picture of the
// accepted formats, is damaged or too large. Nothing larger than the limit above is allocated for
// the picture itself; the decoders' own memory and time are bounded only by the child's limits.
QImage DecodePicture(QIODevice &device);
// The metafile road alone, whatever the bytes' first words say (for the fuzz target).
QImage DecodeMetafile(QByteArray &bytes);

// The child's side: the command line option that runs the program as a picture decoder, and its
// main function. It refuses anything but a regular file and writes the picture to standard output
// as ARGB32 pixels after a header. The exit status is 0 for a picture and 1 for anything else.
inline constexpr char DecodePictureOption[] = "--decode-picture";
int RunPictureDecoder(int argc, char *argv[]);

// Limits the calling process to what a decoder needs: a few seconds of processor time, about
// 1 GiB of address space (not in sanitizer builds, whose own allocator is limited instead), no
// core file. The loader calls it in the child between fork and exec, so the limits hold whatever
// the decoding program does.
void LimitDecoderProcess();

// The header before the pixels: a tag, then the width and height in pixels (host byte order; the
// child is the same program on the same machine).
struct DecodedPictureHeader
{
    char tag[8] = {'C', 'R', 'S', 'P', 'I', 'C', 'T', '1'};
    quint32 width = 0;
    quint32 height = 0;
};
