#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

class QProcess;
class QTimer;

// Loads a picture file for showing, decoded in a child process (picturedecoder.h lists the formats
// and the size limit): a file that crashes a decoder, loops in it or asks it for gigabytes costs
// the child and a few seconds, never the program. Anything but a regular file is refused before
// it is opened, so a named pipe cannot block the program. A null picture means "not a picture":
// unreadable, damaged, too large, or a decoder that failed, ran out of time or memory.
//
// A load starts when the object is made and ends with finished(); the event loop keeps running in
// between, so the windows stay responsive.
class PictureLoad : public QObject
{
    Q_OBJECT

public:
    explicit PictureLoad(const QString &path, QObject *parent = nullptr);
    ~PictureLoad() override;

    // Runs the event loop until the load has finished; returns the picture.
    QImage wait();

signals:
    void finished(const QImage &picture);

private:
    void readPixels();
    void conclude(bool decoded);
    QImage takePicture();

    QProcess *m_process = nullptr;
    QTimer *m_timeout = nullptr;
    QByteArray m_output;
    qint64 m_expected = -1; // bytes of header and pixels, once the header is in
    QImage m_picture;
    bool m_finished = false;
};

// Loads the picture at path and waits for it, the event loop running meanwhile.
QImage loadPicture(const QString &path);

// The program that decodes pictures (decoderprocess.h): the one that the environment variable
// CHROMASET_PICTURE_DECODER names (the test programs and the benchmark name the one built beside
// them), else chromaset-picture-decoder beside this program (the build tree, a portable copy), else
// the installed one among the helper programs.
QString pictureDecoderProgram();
