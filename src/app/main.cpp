#include "auditcommand.h"
#include "mainwindow.h"
#include "scalecommand.h"
#include "startactions.h"

#include "core/datafiles.h"
#include "core/version.h"
#include "help/programicon.h"
#include "platform/dialogs.h"
#include "platform/programend.h"
#include "platform/startupwarmup.h"
#include "platform/translations.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    // The contrast check, the scales and the version need no display: they run before any window system is
    // asked for.
    if (argc > 1 && std::strcmp(argv[1], AuditCommand) == 0)
        return runAudit(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], ScaleCommand) == 0)
        return runScale(argc, argv);
    if (argc == 2 && (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0)) {
        std::printf("chromaset %s\n", qPrintable(versionString()));
        return 0;
    }
    // Under a file-size limit a save that grows a file past it fails with an error the program
    // tells the user, instead of the signal ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    beginFontWarmUp();
    QApplication app(argc, argv);
    const Translations translations{QLocale()};
    QApplication::setApplicationName(QStringLiteral("chromaset"));
    QApplication::setApplicationVersion(versionString());
    QApplication::setWindowIcon(programIcon());
    // Ties the windows to the desktop entry, whose icon and name the desktop then shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.chromaset"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("main", "Colours and tags for web pages."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDirOption(QStringLiteral("data-dir"),
                                           QCoreApplication::translate("main", "Keep the data files in <directory>."),
                                           QCoreApplication::translate("main", "directory"));
    parser.addOption(dataDirOption);
    addStartOptions(parser);
    parser.process(app);
    // Taken from the directory the program was started in, before anything can change it.
    const StartActions startActions = readStartActions(parser);

    const QString programDir = QApplication::applicationDirPath();
    const DataDirectoryChoice dataDir =
        resolveDataDirectory(parser.isSet(dataDirOption) ? parser.value(dataDirOption) : QString(), programDir,
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                             QDir(programDir).filePath(QStringLiteral(CHROMASET_DEFAULTS_FROM_BINDIR)));
    if (!dataDir.error.isEmpty()) {
        std::fprintf(stderr, "chromaset: %s\n", qPrintable(dataDir.error));
        showMessage(dataDir.error);
        return 2;
    }
    beginPictureFormatWarmUp();
    MainWindow window(dataDir.path);
    if (programEndRequested())
        return programExitStatus();
    window.show();
    runStartActions(window, startActions);
    return app.exec();
}
