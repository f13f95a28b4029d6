#include "savefile.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SaveFile)
};

} // namespace

QString replaceFile(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write shows here: QSaveFile::commit does not notice when the
    // flush of its buffer fails (a full disk would commit a cut file over the old one).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qsizetype written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.data() + written, bytes.size() - written);
        if (count <= 0)
            break;
        written += count;
    }
    if (written < bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason.isEmpty() ? Text::tr("The file could not be written completely.") : reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
