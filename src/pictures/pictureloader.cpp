#include "pictureloader.h"
#include "decoderprocess.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstring>

namespace {

// The child has a few seconds of processor time; the clock stops a decoder that waits for
// something instead. It leaves room for a large picture on a busy machine, where handing over
// 256 MiB of pixels takes seconds of its own.
constexpr int MaxDecodeMilliseconds = 15000;

constexpr qint64 HeaderBytes = sizeof(DecodedPictureHeader);

// Sanitizer builds let the child keep no address-space limit (see picturedecoder.cpp): their own
// allocator refuses what a real build's limit would.
QProcessEnvironment decoderEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!asan.isEmpty())
        asan += u':';
    asan += QStringLiteral("allocator_may_return_null=1:max_allocation_size_mb=1024:hard_rss_limit_mb=1536:"
                           "detect_leaks=0");
    environment.insert(QStringLiteral("ASAN_OPTIONS"), asan);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

} // namespace

QString pictureDecoderProgram()
{
    const QString named = qEnvironmentVariable("CHROMASET_PICTURE_DECODER");
    if (!named.isEmpty())
        return named;
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QLatin1String(PictureDecoderName));
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(
        programDir.filePath(QStringLiteral(CHROMASET_DECODER_FROM_BINDIR "/") + QLatin1String(PictureDecoderName)));
}

PictureLoad::PictureLoad(const QString &path, QObject *parent) : QObject(parent)
{
    // Refused before anything opens it: a named pipe would block, a device never end.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        QTimer::singleShot(0, this, [this] { conclude(false); });
        return;
    }
    m_process = new QProcess(this);
    m_process->setProcessEnvironment(decoderEnvironment());
    m_process->setStandardInputFile(QProcess::nullDevice());
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->setChildProcessModifier(limitDecoderProcess);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &PictureLoad::readPixels);
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        readPixels();
        conclude(status == QProcess::NormalExit && exitCode == 0 && m_output.size() == m_expected);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            conclude(false);
    });
    m_timeout = new QTimer(this);
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, [this] { conclude(false); });
    m_timeout->start(MaxDecodeMilliseconds);
    m_process->start(pictureDecoderProgram(), {QString::fromLatin1(DecodePictureOption), path});
}

PictureLoad::~PictureLoad()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(1000);
    }
}

// The output may not exceed what its header announces, and the header no picture larger than
// the limit: a child that writes more is stopped at once.
void PictureLoad::readPixels()
{
    if (m_finished || !m_process)
        return;
    m_output += m_process->readAllStandardOutput();
    if (m_expected < 0 && m_output.size() >= HeaderBytes) {
        DecodedPictureHeader header;
        const DecodedPictureHeader wanted;
        std::memcpy(&header, m_output.constData(), sizeof header);
        if (std::memcmp(header.tag, wanted.tag, sizeof header.tag) != 0 ||
            !pictureSizeAllowed(header.width, header.height)) {
            conclude(false);
            return;
        }
        m_expected = HeaderBytes + qint64(header.width) * qint64(header.height) * 4;
        m_output.reserve(m_expected);
    }
    if ((m_expected < 0 && m_output.size() > HeaderBytes) || (m_expected >= 0 && m_output.size() > m_expected))
        conclude(false);
}

// The picture is the pixels as they came, without a copy: copying 256 MiB would stop the window
// for a tenth of a second. The image keeps the bytes it was read into until it goes.
QImage PictureLoad::takePicture()
{
    DecodedPictureHeader header;
    std::memcpy(&header, m_output.constData(), sizeof header);
    auto *bytes = new QByteArray(std::move(m_output));
    uchar *pixels = reinterpret_cast<uchar *>(bytes->data()) + HeaderBytes;
    return QImage(
        pixels, int(header.width), int(header.height), qsizetype(header.width) * 4, QImage::Format_ARGB32,
        [](void *held) { delete static_cast<QByteArray *>(held); }, bytes);
}

void PictureLoad::conclude(bool decoded)
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_timeout)
        m_timeout->stop();
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(1000);
    }
    if (decoded)
        m_picture = takePicture();
    m_output.clear();
    m_output.squeeze();
    emit finished(m_picture);
}

QImage PictureLoad::wait()
{
    if (!m_finished) {
        QEventLoop loop;
        connect(this, &PictureLoad::finished, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_picture;
}

QImage loadPicture(const QString &path)
{
    PictureLoad load(path);
    return load.wait();
}
