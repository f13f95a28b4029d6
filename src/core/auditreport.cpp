#include "auditreport.h"

#include "core/csscolor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cmath>

namespace {

QString schemeName(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? QStringLiteral("dark") : QStringLiteral("light");
}

bool againstText(const AuditResult &result)
{
    return result.pair >= AuditPair::LinkText;
}

// The ratio as shown, never rounded up to a threshold it misses.
QString ratioShown(const AuditResult &result)
{
    QString shown = ratioText(result.ratio);
    if (!result.pass && shown.toDouble() >= result.required)
        shown = QString::number(std::floor(result.ratio * 1000) / 1000, 'f', 3);
    return shown + QStringLiteral(":1");
}

QString requirementName(const AuditResult &result, ContrastLevel level)
{
    return againstText(result) ? QStringLiteral("3:1") : levelName(level);
}

QString hexColor(const Rgb &color)
{
    return u'#' + hexDigits(color);
}

struct Rule
{
    const char *id;
    const char *name;
    const char *description;
    const char *help;
};

// The WCAG 2.2 success criteria the pairs are checked against.
constexpr Rule Rules[] = {
    {"WCAG2.2-SC1.4.3", "ContrastMinimum", "Contrast (Minimum): text has a contrast ratio of at least 4.5:1.",
     "https://www.w3.org/WAI/WCAG22/Understanding/contrast-minimum.html"},
    {"WCAG2.2-SC1.4.6", "ContrastEnhanced", "Contrast (Enhanced): text has a contrast ratio of at least 7:1.",
     "https://www.w3.org/WAI/WCAG22/Understanding/contrast-enhanced.html"},
    {"WCAG2.2-SC1.4.1", "UseOfColor",
     "Use of Color: a link told from the text by colour alone has a contrast ratio of at least 3:1 against it.",
     "https://www.w3.org/WAI/WCAG22/Understanding/use-of-color.html"},
};

int ruleIndex(const AuditResult &result, ContrastLevel level)
{
    if (againstText(result))
        return 2;
    return level == ContrastLevel::AAA ? 1 : 0;
}

QJsonObject physicalLocation(const AuditedFile &file, const TextPlace &place)
{
    QJsonObject artifact{{QStringLiteral("uri"), file.uri}};
    if (file.relative)
        artifact.insert(QStringLiteral("uriBaseId"), QStringLiteral("%SRCROOT%"));
    QJsonObject location{{QStringLiteral("artifactLocation"), artifact}};
    if (place.inText()) {
        location.insert(QStringLiteral("region"), QJsonObject{{QStringLiteral("startLine"), place.line},
                                                              {QStringLiteral("startColumn"), place.column}});
    }
    return location;
}

} // namespace

bool auditPasses(const QList<AuditedFile> &files)
{
    return std::all_of(files.cbegin(), files.cend(), [](const AuditedFile &file) {
        return std::all_of(file.audit.results.cbegin(), file.audit.results.cend(),
                           [](const AuditResult &result) { return result.pass; });
    });
}

QString auditTextReport(const QList<AuditedFile> &files, ContrastLevel level)
{
    QStringList failures, passes, notes;
    qsizetype pairs = 0;
    for (const AuditedFile &file : files) {
        if (file.audit.noPageColors)
            notes.append(QStringLiteral("%1: no page colours found").arg(file.path));
        for (const AuditResult &result : file.audit.results) {
            ++pairs;
            const QString line = QStringLiteral("%1:%2:%3: %4 %5: %6 %7 %8")
                                     .arg(file.path)
                                     .arg(result.place.line)
                                     .arg(result.place.column)
                                     .arg(schemeName(result.scheme), auditPairName(result.pair), ratioShown(result),
                                          result.pass ? QStringLiteral("passes") : QStringLiteral("fails"),
                                          requirementName(result, level));
            (result.pass ? passes : failures).append(line);
        }
    }
    const QString fileCount =
        files.size() == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(files.size());
    const QString summary =
        failures.isEmpty()
            ? QStringLiteral("All %1 pairs pass at level %2 (%3).").arg(pairs).arg(levelName(level), fileCount)
            : QStringLiteral("%1 of %2 pairs fail at level %3 (%4).")
                  .arg(failures.size())
                  .arg(pairs)
                  .arg(levelName(level), fileCount);
    return (failures + passes + notes + QStringList{summary}).join(u'\n') + u'\n';
}

QByteArray auditJsonReport(const QList<AuditedFile> &files)
{
    QJsonArray results;
    for (const AuditedFile &file : files) {
        for (const AuditResult &result : file.audit.results) {
            results.append(QJsonObject{
                {QStringLiteral("file"), file.path},
                {QStringLiteral("scheme"), schemeName(result.scheme)},
                {QStringLiteral("role"), auditPairName(result.pair)},
                {QStringLiteral("foreground"), hexColor(result.foreground)},
                {QStringLiteral("background"), hexColor(result.background)},
                {QStringLiteral("ratio"), result.ratio},
                {QStringLiteral("required"), result.required},
                {QStringLiteral("pass"), result.pass},
                {QStringLiteral("line"), result.place.line},
                {QStringLiteral("column"), result.place.column},
            });
        }
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("results"), results}}).toJson(QJsonDocument::Indented);
}

QByteArray auditSarifReport(const QList<AuditedFile> &files, ContrastLevel level, const QString &baseUri,
                            const QString &version)
{
    QJsonArray rules;
    for (const Rule &rule : Rules) {
        rules.append(QJsonObject{
            {QStringLiteral("id"), QString::fromLatin1(rule.id)},
            {QStringLiteral("name"), QString::fromLatin1(rule.name)},
            {QStringLiteral("shortDescription"),
             QJsonObject{{QStringLiteral("text"), QString::fromLatin1(rule.description)}}},
            {QStringLiteral("helpUri"), QString::fromLatin1(rule.help)},
            {QStringLiteral("defaultConfiguration"), QJsonObject{{QStringLiteral("level"), QStringLiteral("error")}}},
        });
    }
    QJsonArray results;
    for (const AuditedFile &file : files) {
        for (const AuditResult &result : file.audit.results) {
            if (result.pass)
                continue;
            const int rule = ruleIndex(result, level);
            const QString message =
                QStringLiteral("In the %1 scheme the %2 colour %3 on %4 has a contrast ratio of %5, below the %6:1 "
                               "required.")
                    .arg(schemeName(result.scheme), auditPairName(result.pair), hexColor(result.foreground),
                         hexColor(result.background), ratioShown(result), QString::number(result.required));
            QJsonObject entry{
                {QStringLiteral("ruleId"), QString::fromLatin1(Rules[rule].id)},
                {QStringLiteral("ruleIndex"), rule},
                {QStringLiteral("level"), QStringLiteral("error")},
                {QStringLiteral("message"), QJsonObject{{QStringLiteral("text"), message}}},
                {QStringLiteral("locations"),
                 QJsonArray{QJsonObject{{QStringLiteral("physicalLocation"), physicalLocation(file, result.place)}}}},
            };
            if (result.backgroundPlace.inText()) {
                const QString what =
                    againstText(result) ? QStringLiteral("The text colour") : QStringLiteral("The background");
                entry.insert(QStringLiteral("relatedLocations"),
                             QJsonArray{QJsonObject{
                                 {QStringLiteral("id"), 1},
                                 {QStringLiteral("physicalLocation"), physicalLocation(file, result.backgroundPlace)},
                                 {QStringLiteral("message"),
                                  QJsonObject{{QStringLiteral("text"), what + u' ' + hexColor(result.background)}}},
                             }});
            }
            results.append(entry);
        }
    }
    const QJsonObject driver{
        {QStringLiteral("name"), QStringLiteral("chromaset")},
        {QStringLiteral("version"), version},
        {QStringLiteral("rules"), rules},
    };
    const QJsonObject run{
        {QStringLiteral("tool"), QJsonObject{{QStringLiteral("driver"), driver}}},
        {QStringLiteral("originalUriBaseIds"),
         QJsonObject{{QStringLiteral("%SRCROOT%"), QJsonObject{{QStringLiteral("uri"), baseUri}}}}},
        {QStringLiteral("columnKind"), QStringLiteral("utf16CodeUnits")},
        {QStringLiteral("results"), results},
    };
    return QJsonDocument(
               QJsonObject{
                   {QStringLiteral("$schema"), QStringLiteral("https://json.schemastore.org/sarif-2.1.0.json")},
                   {QStringLiteral("version"), QStringLiteral("2.1.0")},
                   {QStringLiteral("runs"), QJsonArray{run}},
               })
        .toJson(QJsonDocument::Indented);
}
