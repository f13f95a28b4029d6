#pragma once

#include <QtGlobal>

// What the program's window and its picture decoder (picturedecoder.h), a child process, agree
// on: the size limit, the command line, the header before the pixels and the child's limits.

// A picture holds at most MaxPicturePixels pixels (8192 by 8192; 256 MiB at 4 bytes a pixel). Qt's
// readers get the same limit in bytes (QImageReader::allocationLimit), so a PNG of 16 bits a
// channel, 8 bytes a pixel, may have half as many.
constexpr qint64 MaxPicturePixels = 8192LL * 8192LL;
constexpr int ReaderAllocationLimitMB = int(MaxPicturePixels * 4 / (1024 * 1024));

// True when a picture of this size is within the program's limit: both sides hold to it.
constexpr bool pictureSizeAllowed(qint64 width, qint64 height)
{
    return width > 0 && height > 0 && width <= MaxPicturePixels && height <= MaxPicturePixels &&
           width * height <= MaxPicturePixels;
}

// The decoder is run as "chromaset-picture-decoder --decode-picture FILE".
inline constexpr char PictureDecoderName[] = "chromaset-picture-decoder";
inline constexpr char DecodePictureOption[] = "--decode-picture";

// Limits the calling process to what a decoder needs: a few seconds of processor time, about
// 1 GiB of address space (not in sanitizer builds, whose own allocator is limited instead), no
// core file. The loader calls it in the child between fork and exec, so the limits hold whatever
// the decoding program does.
void limitDecoderProcess();

// The header before the pixels: a tag, then the width and height in pixels (host byte order; the
// child runs on the same machine).
struct DecodedPictureHeader
{
    char tag[8] = {'C', 'R', 'S', 'P', 'I', 'C', 'T', '1'};
    quint32 width = 0;
    quint32 height = 0;
};
