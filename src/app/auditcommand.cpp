#include "auditcommand.h"

#include "core/auditreport.h"
#include "core/htmltags.h"
#include "core/savefile.h"
#include "core/stylesheetfile.h"
#include "core/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>

namespace {

enum class ReportFormat { Text, Json, Sarif };

void tell(const QString &message)
{
    std::fprintf(stderr, "chromaset audit: %s\n", qPrintable(message));
}

// The file as SARIF names it: relative to the folder the check runs in where the path is.
void locate(AuditedFile &file)
{
    file.relative = QFileInfo(file.path).isRelative();
    if (file.relative) {
        file.uri =
            QString::fromUtf8(QUrl::toPercentEncoding(QDir::cleanPath(QDir::fromNativeSeparators(file.path)), "/"));
    } else {
        file.uri = QUrl::fromLocalFile(QDir::cleanPath(file.path)).toString(QUrl::FullyEncoded);
    }
}

// The file's page colours checked; an empty text, or why it could not be read.
QString auditFile(AuditedFile &file, ContrastLevel level)
{
    const StyleSheetFileRead read = readStyleSheetFile(file.path);
    if (!read.error.isEmpty())
        return read.error;
    const QString suffix = QFileInfo(file.path).suffix().toLower();
    if (suffix == u"html" || suffix == u"htm") {
        file.audit = auditStyleSheet(styleElementsInPlace(read.sheet.text), StyleSheetSyntax::Css, level);
    } else {
        file.audit =
            auditStyleSheet(read.sheet.text, suffix == u"scss" ? StyleSheetSyntax::Scss : StyleSheetSyntax::Css, level);
    }
    locate(file);
    return {};
}

} // namespace

int runAudit(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("chromaset"));
    QCoreApplication::setApplicationVersion(versionString());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "audit", "Checks the colour contrast of style sheets (.css, .scss) and of the <style> elements of web pages "
                 "(.html, .htm) as WCAG 2.2 measures it: text, links, visited, active and hover links on their "
                 "background, in the light scheme and in a dark one where the file has it, and links that are not "
                 "underlined against the text.\nExit status: 0 when every pair passes, 1 when one fails, 2 when a "
                 "file cannot be read or an option is wrong."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("audit", "Show this help."));
    const QCommandLineOption levelOption(QStringLiteral("level"),
                                         QCoreApplication::translate("audit", "AA (4.5:1, the default) or AAA (7:1)."),
                                         QStringLiteral("level"), QStringLiteral("AA"));
    const QCommandLineOption formatOption(QStringLiteral("format"),
                                          QCoreApplication::translate("audit", "text (the default), json or sarif."),
                                          QStringLiteral("format"), QStringLiteral("text"));
    const QCommandLineOption outputOption(
        QStringLiteral("output"),
        QCoreApplication::translate("audit", "Write the report to <file>, not to the output."), QStringLiteral("file"));
    parser.addOptions({help, levelOption, formatOption, outputOption});
    parser.addPositionalArgument(QStringLiteral("audit"), QCoreApplication::translate("audit", "The command."),
                                 QStringLiteral("audit"));
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QCoreApplication::translate("audit", "Style sheets and web pages to check."),
                                 QStringLiteral("FILE..."));
    if (!parser.parse(QCoreApplication::arguments())) {
        tell(parser.errorText());
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }

    const QString levelName = parser.value(levelOption).toUpper();
    if (levelName != u"AA" && levelName != u"AAA") {
        tell(QStringLiteral("--level must be AA or AAA, not \"%1\".").arg(parser.value(levelOption)));
        return 2;
    }
    const ContrastLevel level = levelName == u"AAA" ? ContrastLevel::AAA : ContrastLevel::AA;
    const QString formatName = parser.value(formatOption).toLower();
    ReportFormat format = ReportFormat::Text;
    if (formatName == u"json") {
        format = ReportFormat::Json;
    } else if (formatName == u"sarif") {
        format = ReportFormat::Sarif;
    } else if (formatName != u"text") {
        tell(QStringLiteral("--format must be text, json or sarif, not \"%1\".").arg(parser.value(formatOption)));
        return 2;
    }
    const QStringList paths = parser.positionalArguments().mid(1);
    if (paths.isEmpty()) {
        tell(QStringLiteral("no file to check was given; see chromaset audit --help."));
        return 2;
    }

    bool unreadable = false;
    QList<AuditedFile> files;
    for (const QString &path : paths) {
        AuditedFile file;
        file.path = path;
        if (const QString error = auditFile(file, level); !error.isEmpty()) {
            tell(QStringLiteral("%1 was not checked: %2").arg(path, error));
            unreadable = true;
            continue;
        }
        if (file.audit.noPageColors && format != ReportFormat::Text)
            tell(QStringLiteral("%1: no page colours found").arg(path));
        files.append(file);
    }

    if (files.isEmpty() && format == ReportFormat::Text)
        return 2;
    QByteArray report;
    switch (format) {
    case ReportFormat::Text:
        report = auditTextReport(files, level).toUtf8();
        break;
    case ReportFormat::Json:
        report = auditJsonReport(files);
        break;
    case ReportFormat::Sarif:
        report =
            auditSarifReport(files, level, QUrl::fromLocalFile(QDir::currentPath() + u'/').toString(QUrl::FullyEncoded),
                             versionString());
        break;
    }
    if (parser.isSet(outputOption)) {
        if (const QString error = replaceFile(parser.value(outputOption), report); !error.isEmpty()) {
            tell(QStringLiteral("the report could not be written to %1: %2").arg(parser.value(outputOption), error));
            return 2;
        }
    } else {
        std::fwrite(report.constData(), 1, size_t(report.size()), stdout);
        std::fflush(stdout);
    }
    if (unreadable)
        return 2;
    return auditPasses(files) ? 0 : 1;
}
