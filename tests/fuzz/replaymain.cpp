// Feeds files to a fuzz target's entry point, as the fuzzer would: the seed corpus and the inputs
// that once made a target fail (tests/fuzz/regressions/<target>/), so that the ordinary test suite
// replays them. Each argument is a folder or a file; names starting with "." are skipped. With
// --seconds-per-input=N first, an input that takes longer fails the replay, as the fuzzer's
// -timeout makes a slow input a finding.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

double secondsPerInput = 0; // 0: no limit

bool replay(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    std::fprintf(stderr, "replaying %s (%lld bytes)\n", qPrintable(path), static_cast<long long>(bytes.size()));
    QElapsedTimer timer;
    timer.start();
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (secondsPerInput > 0 && seconds > secondsPerInput) {
        std::fprintf(stderr, "%s took %.2f s, more than the %.2f s an input may take\n", qPrintable(path), seconds,
                     secondsPerInput);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    int replayed = 0;
    int first = 1;
    const QString limit = QStringLiteral("--seconds-per-input=");
    if (argc > 1 && QString::fromLocal8Bit(argv[1]).startsWith(limit)) {
        secondsPerInput = QString::fromLocal8Bit(argv[1]).mid(limit.size()).toDouble();
        first = 2;
    }
    for (int i = first; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(argument).isFile()) {
            if (!replay(argument))
                return 1;
            ++replayed;
            continue;
        }
        QDirIterator files(argument, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            if (QFileInfo(path).fileName().startsWith(u'.'))
                continue;
            if (!replay(path))
                return 1;
            ++replayed;
        }
    }
    std::fprintf(stderr, "%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
