/*
 * Runs the audit command: it parses the options, checks each named style sheet or web page for
 * colour contrast at the chosen level, and streams a text, JSON or SARIF report to the standard
 * output or to a file. runAudit checks every option and the output path before anything is
 * written. It then opens the CommandOutput and writes the report's beginning, one part for each
 * file as that file is checked, and the report's end. Unreadable files, failing pairs and write
 * errors decide the exit status. auditFile reads and audits one file, and locate gives it the URI
 * the SARIF report uses.
 */
#include "auditcommand.h"
#include "commandoutput.h"

#include "core/auditreport.h"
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
    // A relative path stays relative: it is cleaned, given forward slashes and percent-encoded
    // except for its slashes, so "./css/a b.css" becomes "css/a%20b.css". An absolute path becomes
    // a fully encoded file URL.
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
    // On a read error the message is returned at once, and the file's audit and URI are left
    // unset; the caller then skips the file.
    const StyleSheetFileRead read = readStyleSheetFile(file.path);
    if (!read.error.isEmpty())
        return read.error;
    const QString suffix = QFileInfo(file.path).suffix().toLower();
    // The suffix picks the parser without regard to case. .html and .htm are audited as pages,
    // .scss as SCSS, and any other suffix, or none, as plain CSS.
    if (suffix == u"html" || suffix == u"htm") {
        file.audit = auditWebPage(read.sheet.text, level);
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
                 "file cannot be read, an option is wrong or the report cannot be written."));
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
    // Bad or unknown options exit with 2 before the output is opened, so no --output file is
    // created or emptied.
    if (!parser.parse(QCoreApplication::arguments())) {
        tell(parser.errorText());
        return 2;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }

    // Level and format are compared without regard to case, so "aaa" and "SARIF" are accepted; an
    // error quotes the value as it was typed.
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
    // The first positional argument is the command name itself; mid(1) leaves only the files.
    const QStringList paths = parser.positionalArguments().mid(1);
    if (paths.isEmpty()) {
        tell(QStringLiteral("no file to check was given; see chromaset audit --help."));
        return 2;
    }

    // This is checked before the output is opened, because opening it could empty a file that is
    // still to be read.
    if (parser.isSet(outputOption) && isOneOfFiles(parser.value(outputOption), paths)) {
        tell(QStringLiteral("--output %1 is one of the files to check; the report would replace it.")
                 .arg(parser.value(outputOption)));
        return 2;
    }

    std::unique_ptr<AuditReport> report;
    switch (format) {
    case ReportFormat::Text:
        report = auditTextReport(level);
        break;
    case ReportFormat::Json:
        report = auditJsonReport();
        break;
    case ReportFormat::Sarif:
        // SARIF gets the working directory as a file URL with a trailing slash, as the base that
        // the relative URIs from locate resolve against.
        report = auditSarifReport(level, QUrl::fromLocalFile(QDir::currentPath() + u'/').toString(QUrl::FullyEncoded),
                                  versionString());
        break;
    }
    CommandOutput output(parser.value(outputOption));
    if (const QString error = output.open(); !error.isEmpty()) {
        tell(QStringLiteral("the report could not be written to %1: %2").arg(parser.value(outputOption), error));
        return 2;
    }
    output.write(report->begin());
    // Each file's results go out as it is checked, so that memory stays that of one file.
    bool unreadable = false, passes = true, anyChecked = false;
    for (const QString &path : paths) {
        AuditedFile file;
        file.path = path;
        // An unreadable file is reported and skipped, and the other files are still checked; the
        // exit status becomes 2 at the end.
        if (const QString error = auditFile(file, level); !error.isEmpty()) {
            tell(QStringLiteral("%1 was not checked: %2").arg(path, error));
            unreadable = true;
            continue;
        }
        // For JSON and SARIF reports, a file with no page colours is also noted on stderr. It
        // still counts as checked and still goes into the report.
        if (file.audit.noPageColors && format != ReportFormat::Text)
            tell(QStringLiteral("%1: no page colours found").arg(path));
        anyChecked = true;
        // Once any file fails, passes stays false for the rest of the run.
        passes = passes && auditPasses(file);
        output.write(report->file(file));
    }
    // A text report of nothing would claim that no pair fails.
    if (!anyChecked && format == ReportFormat::Text)
        return 2;
    // The end is written even when some files were unreadable. A write error reported by finish
    // outranks both failing pairs and unreadable files.
    output.write(report->end());
    if (const QString error = output.finish(); !error.isEmpty()) {
        tell(parser.isSet(outputOption)
                 ? QStringLiteral("the report could not be written to %1: %2").arg(parser.value(outputOption), error)
                 : QStringLiteral("the report could not be written to the output: %1").arg(error));
        return 2;
    }
    // Unreadable files give 2 even when every pair in the checked files passes.
    if (unreadable)
        return 2;
    return passes ? 0 : 1;
}
