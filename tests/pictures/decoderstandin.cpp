// A stand-in for the picture decoder that fails the way a broken or hostile decoder would, so
// that the loader's defences are tried one by one. The file it is asked to decode names the
// failure in its first word; anything else gives a valid picture of one red pixel.

#include "pictures/decoderprocess.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

void put(const void *bytes, size_t length)
{
    if (::write(STDOUT_FILENO, bytes, length) != ssize_t(length))
        std::_Exit(1);
}

void onePixel()
{
    DecodedPictureHeader header;
    header.width = 1;
    header.height = 1;
    put(&header, sizeof header);
    const quint32 red = 0xFFFF0000u;
    put(&red, sizeof red);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 || std::strcmp(argv[1], DecodePictureOption) != 0)
        return 2;
    std::ifstream file(argv[2]);
    std::string failure;
    file >> failure;
    if (failure == "crash") {
        std::raise(SIGSEGV);
    } else if (failure == "spin") {
        // Only the processor-time limit or the loader's clock ends this.
        volatile unsigned long turns = 0;
        for (;;)
            turns = turns + 1;
    } else if (failure == "sleep") {
        for (;;)
            pause();
    } else if (failure == "allocate") {
        // Two gigabytes, touched: without the address-space limit this succeeds and a picture
        // comes out.
        const size_t size = size_t(2) << 30;
        auto *memory = static_cast<char *>(std::malloc(size));
        if (!memory)
            return 1;
        for (size_t at = 0; at < size; at += 4096)
            memory[at] = 1;
        onePixel();
        return memory[4096] == 1 ? 0 : 1;
    } else if (failure == "flood") {
        // A header for one pixel, then pixels without end.
        onePixel();
        const std::string more(65536, '\xff');
        for (;;)
            put(more.data(), more.size());
    } else if (failure == "enormous") {
        DecodedPictureHeader header;
        header.width = 100000;
        header.height = 100000;
        put(&header, sizeof header);
        return 0;
    } else if (failure == "short") {
        DecodedPictureHeader header;
        header.width = 10;
        header.height = 10;
        put(&header, sizeof header);
        return 0;
    }
    onePixel();
    return 0;
}
