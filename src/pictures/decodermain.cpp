#include "picturedecoder.h"

// The picture decoder, a program of its own so that the window's process carries none of the
// decoders' libraries; the window runs it as a child process for every picture.
int main(int argc, char *argv[])
{
    return runPictureDecoder(argc, argv);
}
