/*
 * Turns the contrast audit of one or more files into a report in one of three forms: lines of
 * plain text, a JSON object listing every result, or a SARIF 2.1.0 log of the failures. Each form
 * is an AuditReport made by one of the factories at the end. The caller writes begin's text, then
 * each file's text as that file is checked, then end's text, and the output is well-formed only in
 * that order. The JSON forms write their results arrays an element at a time through
 * JsonArrayWriter, so the results can go out file by file instead of being held until the end.
 */
#include "auditreport.h"

#include "core/csscolor.h"
#include "core/jsontext.h"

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

// Relies on the order of AuditPair: LinkText and every pair declared after it compare a colour
// with the text colour rather than with the background.
bool againstText(const AuditResult &result)
{
    return result.pair >= AuditPair::LinkText;
}

// The ratio as shown, never rounded up to a threshold it misses.
QString ratioShown(const AuditResult &result)
{
    // A failing pair whose rounded text would read as reaching the threshold is cut, not rounded,
    // to three decimals. For example, if 4.4996 against a required 4.5 were shown as 4.50, it
    // becomes floor(4499.6) / 1000, giving 4.499.
    QString shown = ratioText(result.ratio);
    if (!result.pass && shown.toDouble() >= result.required)
        shown = QString::number(std::floor(result.ratio * 1000) / 1000, 'f', 3);
    return shown + QStringLiteral(":1");
}

QString requirementName(const AuditResult &result, ContrastLevel level)
{
    // Pairs against the text always need 3:1, whatever level was chosen; the others are named by
    // the level.
    return againstText(result) ? QStringLiteral("3:1") : levelName(level);
}

QString hexColor(const Rgb &color)
{
    return u'#' + hexDigits(color);
}

// One entry of the SARIF driver's rules array; each field becomes the rule member of the same
// meaning.
struct Rule
{
    const char *id;
    const char *name;
    const char *description;
    const char *fullDescription;
    const char *help; // what to do about a failure
    const char *helpUri;
};

// The WCAG 2.2 success criteria the pairs are checked against.
constexpr Rule Rules[] = {
    {"WCAG2.2-SC1.4.3", "ContrastMinimum", "Contrast (Minimum): text has a contrast ratio of at least 4.5:1.",
     "WCAG 2.2 success criterion 1.4.3, Contrast (Minimum), level AA: the visual presentation of text has a "
     "contrast ratio of at least 4.5:1 against its background (3:1 for large text).",
     "Darken or lighten the text colour or its background until the pair reaches 4.5:1; chromaset's contrast "
     "window finds the nearest colour of the same hue that does (Fix).",
     "https://www.w3.org/WAI/WCAG22/Understanding/contrast-minimum.html"},
    {"WCAG2.2-SC1.4.6", "ContrastEnhanced", "Contrast (Enhanced): text has a contrast ratio of at least 7:1.",
     "WCAG 2.2 success criterion 1.4.6, Contrast (Enhanced), level AAA: the visual presentation of text has a "
     "contrast ratio of at least 7:1 against its background (4.5:1 for large text).",
     "Darken or lighten the text colour or its background until the pair reaches 7:1; chromaset's contrast "
     "window finds the nearest colour of the same hue that does (Fix).",
     "https://www.w3.org/WAI/WCAG22/Understanding/contrast-enhanced.html"},
    {"WCAG2.2-SC1.4.1", "UseOfColor",
     "Use of Color: a link told from the text by colour alone has a contrast ratio of at least 3:1 against it.",
     "WCAG 2.2 success criterion 1.4.1, Use of Color, level A (technique G183): a link that is not underlined "
     "and is told from the text around it by colour alone has a contrast ratio of at least 3:1 against that "
     "text.",
     "Underline the links (text-decoration: underline), or change the link or text colour until they differ by "
     "3:1 while each still reaches its ratio against the background.",
     "https://www.w3.org/WAI/WCAG22/Understanding/use-of-color.html"},
};

// The number must match the position in Rules, because a SARIF result's ruleIndex points into the
// rules array that begin writes in that same order. It gives 2 for pairs against the text, 1 at
// AAA and 0 otherwise.
int ruleIndex(const AuditResult &result, ContrastLevel level)
{
    if (againstText(result))
        return 2;
    return level == ContrastLevel::AAA ? 1 : 0;
}

QJsonObject physicalLocation(const AuditedFile &file, const TextPlace &place)
{
    QJsonObject artifact{{QStringLiteral("uri"), file.uri}};
    // A relative path is resolved by the reader against %SRCROOT%, which SarifReport::begin maps
    // to the base URI.
    if (file.relative)
        artifact.insert(QStringLiteral("uriBaseId"), QStringLiteral("%SRCROOT%"));
    QJsonObject location{{QStringLiteral("artifactLocation"), artifact}};
    // Only a place inside the text gets a region; otherwise the location names the file alone.
    if (place.inText()) {
        location.insert(QStringLiteral("region"), QJsonObject{{QStringLiteral("startLine"), place.line},
                                                              {QStringLiteral("startColumn"), place.column}});
    }
    return location;
}

} // namespace

// True when no result fails. This includes a file with no results at all, since all_of holds on an
// empty range.
bool auditPasses(const AuditedFile &file)
{
    return std::all_of(file.audit.results.cbegin(), file.audit.results.cend(),
                       [](const AuditResult &result) { return result.pass; });
}

namespace {

// Plain text, one line per pair in the form path:line:column: scheme pair: ratio passes|fails
// requirement. It has no begin of its own.
class TextReport : public AuditReport
{
public:
    explicit TextReport(ContrastLevel level) : m_level(level) {}

    QByteArray file(const AuditedFile &file) override
    {
        ++m_files;
        QByteArray failures;
        // The note waits with the passes until end, so it comes after every failure line.
        if (file.audit.noPageColors)
            m_notes += QStringLiteral("%1: no page colours found\n").arg(file.path).toUtf8();
        for (const AuditResult &result : file.audit.results) {
            ++m_pairs;
            const QByteArray line = QStringLiteral("%1:%2:%3: %4 %5: %6 %7 %8\n")
                                        .arg(file.path)
                                        .arg(result.place.line)
                                        .arg(result.place.column)
                                        .arg(schemeName(result.scheme), auditPairName(result.pair),
                                             ratioShown(result),
                                             result.pass ? QStringLiteral("passes") : QStringLiteral("fails"),
                                             requirementName(result, m_level))
                                        .toUtf8();
            // Failures are returned at once, while passes are kept for end, so every failure of
            // every file comes before any pass.
            if (result.pass) {
                m_passes += line;
            } else {
                failures += line;
                ++m_failures;
            }
        }
        return failures;
    }

    QByteArray end() override
    {
        const QString fileCount =
            m_files == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(m_files);
        const QString summary =
            m_failures == 0
                ? QStringLiteral("All %1 pairs pass at level %2 (%3).").arg(m_pairs).arg(levelName(m_level), fileCount)
                : QStringLiteral("%1 of %2 pairs fail at level %3 (%4).")
                      .arg(m_failures)
                      .arg(m_pairs)
                      .arg(levelName(m_level), fileCount);
        // After the failures already written come the passes, then the notes, then the one-line
        // summary.
        return m_passes + m_notes + summary.toUtf8() + '\n';
    }

private:
    ContrastLevel m_level;
    // Running totals over every call to file. m_pairs counts each result, whether it passes or
    // not, and m_files counts files even when they have no results.
    qsizetype m_files = 0, m_pairs = 0, m_failures = 0;
    // The failures go out as each file is checked; what follows them waits, as lines of text.
    QByteArray m_passes, m_notes;
};

// A JSON array written an element at a time, at the given depth.
class JsonArrayWriter
{
public:
    explicit JsonArrayWriter(int depth) : m_depth(depth) {}

    QByteArray element(const QJsonObject &value)
    {
        // The first element is preceded by a bare newline and each later one by a comma and a
        // newline. Each element is indented four spaces deeper than the array, and jsonText gets
        // depth + 1 so that the element's own nested lines line up.
        QByteArray text = m_first ? "\n" : ",\n";
        m_first = false;
        return text + QByteArray(4 * (m_depth + 1), ' ') + jsonText(value, m_depth + 1);
    }
    // An empty array closes right after its opening bracket, giving []. Otherwise the bracket goes
    // on a new line at the array's own indent; for example, at depth 1 the elements sit at eight
    // spaces and the ] at four.
    QByteArray close() const { return (m_first ? QByteArray() : QByteArray("\n") + QByteArray(4 * m_depth, ' ')) + ']'; }

private:
    int m_depth;
    bool m_first = true;
};

// Every result, passing or failing, becomes one object in the top-level results array, with both
// colours written as #-prefixed hex.
class JsonReport : public AuditReport
{
public:
    // Leaves the array open; file adds its elements and end closes the array and the object.
    QByteArray begin() override { return "{\n    \"results\": ["; }

    QByteArray file(const AuditedFile &file) override
    {
        QByteArray text;
        for (const AuditResult &result : file.audit.results) {
            text += m_results.element(QJsonObject{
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
        return text;
    }

    QByteArray end() override { return m_results.close() + "\n}\n"; }

private:
    // Depth 1, because the results array is a member of the top-level object.
    JsonArrayWriter m_results{1};
};

// A SARIF log with one run, whose results are only the failing pairs, each at level error.
class SarifReport : public AuditReport
{
public:
    SarifReport(ContrastLevel level, const QString &baseUri, const QString &version)
        : m_level(level), m_baseUri(baseUri), m_version(version)
    {
    }

    // Each rule's defaultConfiguration is level error, the same level every result is given.
    QByteArray begin() override
    {
        QJsonArray rules;
        for (const Rule &rule : Rules) {
            rules.append(QJsonObject{
                {QStringLiteral("id"), QString::fromLatin1(rule.id)},
                {QStringLiteral("name"), QString::fromLatin1(rule.name)},
                {QStringLiteral("shortDescription"),
                 QJsonObject{{QStringLiteral("text"), QString::fromLatin1(rule.description)}}},
                {QStringLiteral("fullDescription"),
                 QJsonObject{{QStringLiteral("text"), QString::fromLatin1(rule.fullDescription)}}},
                {QStringLiteral("help"), QJsonObject{{QStringLiteral("text"), QString::fromLatin1(rule.help)}}},
                {QStringLiteral("helpUri"), QString::fromLatin1(rule.helpUri)},
                {QStringLiteral("defaultConfiguration"),
                 QJsonObject{{QStringLiteral("level"), QStringLiteral("error")}}},
            });
        }
        const QJsonObject driver{
            {QStringLiteral("name"), QStringLiteral("chromaset")},
            {QStringLiteral("version"), m_version},
            {QStringLiteral("rules"), rules},
        };
        // The log's members in the order SARIF's own examples give them, the results last, so
        // that they can follow as the files are checked.
        return "{\n    " + jsonMemberName(QStringLiteral("$schema")) +
               jsonText(QStringLiteral("https://json.schemastore.org/sarif-2.1.0.json"), 1) + ",\n    " +
               jsonMemberName(QStringLiteral("version")) + jsonText(QStringLiteral("2.1.0"), 1) + ",\n    " +
               jsonMemberName(QStringLiteral("runs")) + "[\n        {\n            " +
               jsonMemberName(QStringLiteral("tool")) + jsonText(QJsonObject{{QStringLiteral("driver"), driver}}, 3) +
               ",\n            " + jsonMemberName(QStringLiteral("originalUriBaseIds")) +
               jsonText(QJsonObject{{QStringLiteral("%SRCROOT%"), QJsonObject{{QStringLiteral("uri"), m_baseUri}}}},
                        3) +
               ",\n            " + jsonMemberName(QStringLiteral("columnKind")) +
               jsonText(QStringLiteral("utf16CodeUnits"), 3) + ",\n            " +
               jsonMemberName(QStringLiteral("results")) + '[';
    }

    QByteArray file(const AuditedFile &file) override
    {
        QByteArray text;
        for (const AuditResult &result : file.audit.results) {
            // Passing pairs are left out of the log entirely, so a file with no failures adds
            // nothing.
            if (!result.pass)
                text += m_results.element(sarifResult(file, result));
        }
        return text;
    }

    // Closes the results array, then the run object, the runs array and the log, matching the
    // nesting that begin opened.
    QByteArray end() override { return m_results.close() + "\n        }\n    ]\n}\n"; }

private:
    QJsonObject sarifResult(const AuditedFile &file, const AuditResult &result) const
    {
        const int rule = ruleIndex(result, m_level);
        // The required ratio is printed by QString::number, so 4.5 reads 4.5:1 and 3 reads 3:1.
        // The measured ratio goes through ratioShown, so it never looks like a pass.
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
        // A related location is added only when the colour the foreground was measured against has
        // a place in the text.
        if (result.backgroundPlace.inText()) {
            // For pairs against the text, result.background holds the text colour, so the message
            // names it that way.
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
        return entry;
    }

    ContrastLevel m_level;
    QString m_baseUri, m_version;
    // Depth 3, because results sits inside the run object, inside the runs array, inside the log.
    JsonArrayWriter m_results{3};
};

} // namespace

// Each factory gives the caller sole ownership of a new report. Its counters and array state
// belong to one pass, so each report serves one sequence of begin, file and end.
std::unique_ptr<AuditReport> auditTextReport(ContrastLevel level)
{
    return std::make_unique<TextReport>(level);
}

std::unique_ptr<AuditReport> auditJsonReport()
{
    return std::make_unique<JsonReport>();
}

std::unique_ptr<AuditReport> auditSarifReport(ContrastLevel level, const QString &baseUri, const QString &version)
{
    return std::make_unique<SarifReport>(level, baseUri, version);
}
