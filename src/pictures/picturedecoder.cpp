#include "picturedecoder.h"
#include "core/boundedread.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace {

// A placeable metafile starts with its key; a plain one with its type (1 in memory, 2 on disk),
// its header's size in 16-bit words (9) and the format's version (1.0 or 3.0).
bool isMetafile(QByteArrayView head)
{
    if (head.size() < 6)
        return false;
    if (qFromLittleEndian<quint32>(head.data()) == 0x9AC6CDD7u)
        return true;
    const auto type = qFromLittleEndian<quint16>(head.data());
    const auto headerWords = qFromLittleEndian<quint16>(head.data() + 2);
    const auto version = qFromLittleEndian<quint16>(head.data() + 4);
    return (type == 1 || type == 2) && headerWords == 9 && (version == 0x0100 || version == 0x0300);
}

// libwmf allocates a buffer of the header's largest record before reading any: a header that
// claims a record larger than the whole file made it ask for gigabytes (found by fuzzing).
bool plausibleRecordSize(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return false;
    const qsizetype header = qFromLittleEndian<quint32>(bytes.data()) == 0x9AC6CDD7u ? 22 : 0;
    if (bytes.size() < header + 18)
        return false;
    const qint64 largestRecordBytes = qint64(qFromLittleEndian<quint32>(bytes.data() + header + 12)) * 2;
    return largestRecordBytes <= bytes.size();
}

// True when a picture of this size is within the program's limit and the image readers' own
// (4 bytes a pixel); a test may lower the readers' limit.
bool withinAllocationLimit(qint64 width, qint64 height)
{
    if (!pictureSizeAllowed(width, height))
        return false;
    const qint64 limitMB = QImageReader::allocationLimit();
    return limitMB <= 0 || width * height * 4 <= limitMB * 1024 * 1024;
}

// The formats of Qt's readers that a web page can show. The others (TIFF, TGA, XPM, ...) are
// refused, so that their readers never see a file the user did not mean for a page.
bool isWebFormat(const QByteArray &format)
{
    static const QByteArray formats[] = {"bmp", "gif", "jpeg", "jpg", "png", "ico", "cur", "webp", "svg", "svgz"};
    return std::find(std::begin(formats), std::end(formats), format.toLower()) != std::end(formats);
}

// The library's picture comes out as PNG through this sink and is read back by Qt: that gives
// exact colours, where asking the library for its raw pixels leaks the whole image every time.
int collectPng(void *context, char *buffer, int length)
{
    static_cast<QByteArray *>(context)->append(buffer, length);
    return length;
}

class Metafile
{
public:
    Metafile()
    {
        wmfAPI_Options options{};
        options.function = wmf_gd_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&m_api, flags, &options) != wmf_E_None) {
            if (m_api)
                wmf_api_destroy(m_api);
            m_api = nullptr;
        }
    }
    ~Metafile()
    {
        if (m_api)
            wmf_api_destroy(m_api);
    }
    Metafile(const Metafile &) = delete;
    Metafile &operator=(const Metafile &) = delete;

    QImage render(QByteArray &bytes)
    {
        if (!m_api)
            return {};
        wmf_gd_t *device = WMF_GD_GetData(m_api);
        if (!(device->flags & WMF_GD_SUPPORTS_PNG))
            return {};
        if (wmf_mem_open(m_api, reinterpret_cast<unsigned char *>(bytes.data()), long(bytes.size())) != wmf_E_None)
            return {};
        QImage picture = play(device);
        wmf_mem_close(m_api);
        return picture;
    }

private:
    QImage play(wmf_gd_t *device)
    {
        wmfD_Rect bounds{};
        if (wmf_scan(m_api, 0, &bounds) != wmf_E_None)
            return {};
        unsigned int width = 0;
        unsigned int height = 0;
        if (wmf_display_size(m_api, &width, &height, 96, 96) != wmf_E_None || !withinAllocationLimit(width, height))
            return {};
        QByteArray png;
        device->type = wmf_gd_png;
        device->width = width;
        device->height = height;
        device->bbox = bounds;
        device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
        device->sink.context = &png;
        device->sink.function = collectPng;
        if (wmf_play(m_api, 0, &bounds) != wmf_E_None)
            return {};
        QImage picture;
        picture.loadFromData(png, "PNG");
        return picture;
    }

    wmfAPI *m_api = nullptr;
};

QImage readWithQt(QIODevice *device)
{
    QImageReader reader(device);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !isWebFormat(reader.format()))
        return {};
    // Readers that know the size from the header are stopped before they allocate; the others
    // keep the limit themselves.
    const QSize size = reader.size();
    if (size.isValid() && !withinAllocationLimit(size.width(), size.height()))
        return {};
    QImage picture;
    if (!reader.read(&picture))
        return {};
    return picture;
}

} // namespace

QImage decodeMetafile(QByteArray &bytes)
{
    if (bytes.size() > MaxMetafileBytes || !plausibleRecordSize(bytes))
        return {};
    return Metafile().render(bytes);
}

QImage decodePicture(QIODevice &device)
{
    if (isMetafile(device.peek(6))) {
        if (device.size() > MaxMetafileBytes)
            return {};
        QByteArray bytes = readBounded(device, MaxMetafileBytes);
        return decodeMetafile(bytes);
    }
    return readWithQt(&device);
}

namespace {

bool writeAll(const char *bytes, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        length -= size_t(written);
    }
    return true;
}

// Opens path for reading only when it names a regular file: a named pipe would block the open,
// a device could be read forever. The check is made again on the open file, for a path that
// changed in between.
int openRegularFile(const char *path)
{
    struct stat status
    {
    };
    if (::stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int decodeToStandardOutput(const char *path)
{
    const int fd = openRegularFile(path);
    if (fd < 0)
        return 1;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return 1;
    QImageReader::setAllocationLimit(ReaderAllocationLimitMB);
    const QImage decoded = decodePicture(file);
    if (decoded.isNull())
        return 1;
    // RGB32 keeps its alpha byte at 0xFF: its pixels go as they are, without a second copy.
    const bool asIs = decoded.format() == QImage::Format_ARGB32 || decoded.format() == QImage::Format_RGB32;
    const QImage picture = asIs ? decoded : decoded.convertToFormat(QImage::Format_ARGB32);
    if (picture.isNull())
        return 1;
    DecodedPictureHeader header;
    header.width = quint32(picture.width());
    header.height = quint32(picture.height());
    if (!writeAll(reinterpret_cast<const char *>(&header), sizeof header))
        return 1;
    const size_t rowBytes = size_t(picture.width()) * 4;
    for (int y = 0; y < picture.height(); ++y) {
        if (!writeAll(reinterpret_cast<const char *>(picture.constScanLine(y)), rowBytes))
            return 1;
    }
    return 0;
}

} // namespace

int runPictureDecoder(int argc, char *argv[])
{
    if (argc != 3 || std::strcmp(argv[1], DecodePictureOption) != 0)
        return 1;
    // SVG text needs the font database, which needs a GUI application; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);
    const int status = decodeToStandardOutput(argv[2]);
    // No clean-up after the pixels: the parent has what it needs, and a decoder's leaks are no
    // concern of a process that ends here.
    std::fflush(nullptr);
    std::_Exit(status);
}
