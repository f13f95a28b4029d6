#include "pictureloader.h"

#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <libwmf/api.h>
#include <libwmf/gd.h>

namespace {

// Metafiles are read whole into memory; real ones are a few hundred kilobytes at most.
constexpr qint64 MaxMetafileBytes = 64 * 1024 * 1024;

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

// True when a picture of this size fits the image readers' allocation limit (4 bytes a pixel).
bool withinAllocationLimit(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return false;
    const qint64 limitMB = QImageReader::allocationLimit();
    return limitMB <= 0 || width * height * 4 <= limitMB * 1024 * 1024;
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
    if (!reader.canRead())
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

QImage LoadPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (isMetafile(file.peek(6))) {
        if (file.size() > MaxMetafileBytes)
            return {};
        QByteArray bytes = file.readAll();
        return Metafile().render(bytes);
    }
    return readWithQt(&file);
}
