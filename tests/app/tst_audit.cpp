/*
 * Runs the real chromaset executable's audit command through runChromaset, with no GUI, on fixture
 * files and temporary folders. It checks exit statuses and the JSON, text and SARIF reports. JSON
 * is the reference: the expected pairs are compared with it, their ratios recomputed with
 * wcagRatio and their places found by searching the fixture text, and the text and SARIF tests
 * read the JSON results for the same files and compare their own output with them. Data-driven
 * cases cover exit statuses, colours resolved as a browser shows them, refusal to overwrite a
 * checked file, and output that cannot be delivered.
 */
#include "support/commandline.h"
#include "support/wcagratio.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <cmath>
#include <unistd.h>

// `chromaset audit` run as a script runs it: the real program, with no display, on fixtures.
class tst_Audit : public QObject
{
    Q_OBJECT

private slots:
    void jsonResultsAreExact();
    void textReportPutsFailuresFirst();
    void sarifReportNamesTheCriteria();
    void exitStatuses_data();
    void exitStatuses();
    void reportToAFile();
    void colorsAsABrowserShowsThem_data();
    void colorsAsABrowserShowsThem();
    void reportNeverReplacesAFileChecked_data();
    void reportNeverReplacesAFileChecked();
    void lostReportIsAnError_data();
    void lostReportIsAnError();
};

namespace {

// The fixtures folder is the one holding site.css as QFINDTESTDATA finds it; every other fixture
// is looked up beside it.
QString fixtures()
{
    return QFileInfo(QFINDTESTDATA("../data/audit/site.css")).absolutePath();
}

// Without any display or window system: the check must not need one.
CommandRun run(const QStringList &arguments, const QString &folder = fixtures())
{
    // Commands run in the fixtures folder unless a test passes its own temporary folder.
    return runChromaset(arguments, folder);
}

double ratio(const QString &a, const QString &b)
{
    return wcagRatio(a, b);
}

// Line and column (from 1) of the first place the snippet stands in the fixture, counting CR LF
// as one line end.
std::pair<int, int> placeOf(const QString &file, const QString &snippet)
{
    QFile in(fixtures() + u'/' + file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(in.readAll());
    const qsizetype at = text.indexOf(snippet);
    if (at < 0)
        return {};
    // Only LF is counted, and a CR sits just before its LF, so CR LF neither adds a line nor
    // shifts a column. For "a{\r\n color:#fff" and the snippet "#fff": at = 11, the last LF is at
    // 3, so lineStart = 4, line = 1 + 1 = 2 and column = 11 − 4 + 1 = 8. Columns count UTF-16
    // units.
    const QString before = text.first(at);
    const qsizetype lineStart = before.lastIndexOf(u'\n') + 1;
    return {int(before.count(u'\n')) + 1, int(at - lineStart) + 1};
}

// One row of the JSON report as it should read. The colours are in upper-case hex, the form the
// report uses.
struct Expected
{
    const char *file;
    const char *scheme;
    const char *role;
    const char *foreground;
    const char *background;
    // Matched as written in the file, in lower case or short form, and only its first occurrence
    // counts.
    const char *placeSnippet; // where the colour that places the pair is written
    // The ratio the pair must reach at the default level: 4.5 for a colour on a background, 3 for
    // a link against the text.
    double required;
};

// Every pair of the four fixtures, in the order reported.
const Expected expectedPairs[] = {
    {"site.css", "light", "text", "#595959", "#FFFFFF", "#595959", 4.5},
    {"site.css", "light", "link", "#0066CC", "#FFFFFF", "#0066cc", 4.5},
    {"site.css", "light", "visited", "#0066CC", "#FFFFFF", "#0066cc", 4.5},
    // A link pressed with the mouse is hovered too: a:hover gives it its colour and look.
    {"site.css", "light", "active", "#FF6600", "#FFFFFF", "#ff6600", 4.5},
    {"site.css", "light", "hover", "#FF6600", "#FFFFFF", "#ff6600", 4.5},
    // Links are underlined unless their rules say otherwise; the hover's says none.
    {"site.css", "light", "active-text", "#FF6600", "#595959", "#ff6600", 3},
    {"site.css", "light", "hover-text", "#FF6600", "#595959", "#ff6600", 3},
    {"site.css", "dark", "text", "#E0E0E0", "#1A1A1A", "#e0e0e0", 4.5},
    {"site.css", "dark", "link", "#4DA3FF", "#1A1A1A", "#4da3ff", 4.5},
    {"site.css", "dark", "visited", "#4DA3FF", "#1A1A1A", "#4da3ff", 4.5},
    {"site.css", "dark", "active", "#FF6600", "#1A1A1A", "#ff6600", 4.5},
    {"site.css", "dark", "hover", "#FF6600", "#1A1A1A", "#ff6600", 4.5},
    {"site.css", "dark", "active-text", "#FF6600", "#E0E0E0", "#ff6600", 3},
    {"site.css", "dark", "hover-text", "#FF6600", "#E0E0E0", "#ff6600", 3},
    // The <style> elements of a page; the roles it does not give are the browser's, placed where
    // the background is written.
    {"page.html", "light", "text", "#222222", "#FAFAFA", "#222", 4.5},
    {"page.html", "light", "link", "#0000EE", "#FAFAFA", "#fafafa", 4.5},
    {"page.html", "light", "visited", "#999999", "#FAFAFA", "#999", 4.5},
    {"page.html", "light", "active", "#FF0000", "#FAFAFA", "#fafafa", 4.5},
    {"page.html", "light", "hover", "#0000EE", "#FAFAFA", "#fafafa", 4.5},
    // SCSS variables: placed where they are set; the background is the browser's white.
    {"theme.scss", "light", "text", "#111827", "#FFFFFF", "#111827", 4.5},
    {"theme.scss", "light", "link", "#3B82F6", "#FFFFFF", "#3b82f6", 4.5},
    {"theme.scss", "light", "visited", "#3B82F6", "#FFFFFF", "#3b82f6", 4.5},
    {"theme.scss", "light", "active", "#3B82F6", "#FFFFFF", "#3b82f6", 4.5},
    {"theme.scss", "light", "hover", "#3B82F6", "#FFFFFF", "#3b82f6", 4.5},
};

// components.css gives no page colours, so it adds no pairs, only a note.
const QStringList allFixtures = {QStringLiteral("site.css"), QStringLiteral("page.html"), QStringLiteral("theme.scss"),
                                 QStringLiteral("components.css")};

// Only the results array is returned; status and standard error are ignored, and output that is
// not JSON gives an empty array.
QJsonArray jsonResults(const QStringList &arguments)
{
    const CommandRun result =
        run(QStringList{QStringLiteral("audit"), QStringLiteral("--format"), QStringLiteral("json")} + arguments);
    return QJsonDocument::fromJson(result.out).object().value(QStringLiteral("results")).toArray();
}

} // namespace

void tst_Audit::jsonResultsAreExact()
{
    const CommandRun result =
        run(QStringList{QStringLiteral("audit"), QStringLiteral("--format"), QStringLiteral("json")} + allFixtures);
    // Status 1 because at least one pair fails; components.css having no colours does not raise
    // it.
    QCOMPARE(result.status, 1);
    // In JSON mode the no-colours note goes to standard error, which keeps standard output pure
    // JSON; the text report puts it among its lines.
    QVERIFY2(result.err.contains("components.css: no page colours found"), result.err);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(result.out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The top-level object holds nothing but results.
    QCOMPARE(document.object().keys(), QStringList{QStringLiteral("results")});
    const QJsonArray results = document.object().value(QStringLiteral("results")).toArray();
    // One result per expected pair: 14 from site.css and 5 each from page.html and theme.scss, so
    // 24, and none from components.css.
    QCOMPARE(results.size(), qsizetype(std::size(expectedPairs)));

    // Listed in alphabetical order because QJsonObject::keys returns its keys sorted; the
    // comparison below demands exactly this set of keys.
    const QStringList keys = {QStringLiteral("background"), QStringLiteral("column"),   QStringLiteral("file"),
                              QStringLiteral("foreground"), QStringLiteral("line"),     QStringLiteral("pass"),
                              QStringLiteral("ratio"),      QStringLiteral("required"), QStringLiteral("role"),
                              QStringLiteral("scheme")};
    for (qsizetype i = 0; i < results.size(); ++i) {
        const QJsonObject got = results[i].toObject();
        const Expected &want = expectedPairs[i];
        const QString where = QStringLiteral("%1 %2 %3").arg(want.file, want.scheme, want.role);
        QVERIFY2(got.keys() == keys, qPrintable(where));
        QCOMPARE(got[u"file"].toString(), QString::fromLatin1(want.file));
        QCOMPARE(got[u"scheme"].toString(), QString::fromLatin1(want.scheme));
        QCOMPARE(got[u"role"].toString(), QString::fromLatin1(want.role));
        QCOMPARE(got[u"foreground"].toString(), QString::fromLatin1(want.foreground));
        QCOMPARE(got[u"background"].toString(), QString::fromLatin1(want.background));
        const double expectedRatio = ratio(QString::fromLatin1(want.foreground), QString::fromLatin1(want.background));
        // The report must give the exact ratio; only floating-point noise is allowed.
        QVERIFY2(std::abs(got[u"ratio"].toDouble() - expectedRatio) < 1e-9, qPrintable(where));
        QCOMPARE(got[u"required"].toDouble(), want.required);
        // A pair passes exactly when its ratio reaches the required value; equal counts as
        // passing.
        QCOMPARE(got[u"pass"].toBool(), expectedRatio >= want.required);
        const auto [line, column] = placeOf(QString::fromLatin1(want.file), QString::fromLatin1(want.placeSnippet));
        // The place is the first occurrence of the snippet in the fixture.
        QVERIFY2(got[u"line"].toInt() == line && got[u"column"].toInt() == column,
                 qPrintable(where + QStringLiteral(": %1:%2").arg(got[u"line"].toInt()).arg(got[u"column"].toInt())));
    }
}

void tst_Audit::textReportPutsFailuresFirst()
{
    const QStringList files = {QStringLiteral("site.css"), QStringLiteral("components.css")};
    // Level AAA raises the requirement, so some of site.css's pairs fail and others pass; the
    // check below makes sure both kinds are present, or the ordering test would prove nothing.
    const QJsonArray results = jsonResults(QStringList{QStringLiteral("--level"), QStringLiteral("AAA")} + files);
    qsizetype failing = 0;
    for (const QJsonValue &result : results)
        failing += result[u"pass"].toBool() ? 0 : 1;
    QVERIFY(failing > 0 && failing < results.size());

    const CommandRun result =
        run(QStringList{QStringLiteral("audit"), QStringLiteral("--level"), QStringLiteral("AAA")} + files);
    QCOMPARE(result.status, 1);
    const QStringList lines = QString::fromUtf8(result.out).split(u'\n', Qt::SkipEmptyParts);
    // One line per pair, then the components.css note, then the summary.
    QCOMPARE(lines.size(), results.size() + 2);
    // Each pair line gives the ratio with two decimals. The regular expression takes either "AAA"
    // or "3:1" as the criterion, the latter for the link-against-text pairs.
    const QRegularExpression pair(QStringLiteral(R"(^site\.css:\d+:\d+: (light|dark) [a-z-]+: \d+\.\d\d:1 )"
                                                 R"((passes|fails) (AAA|3:1)$)"));
    for (qsizetype i = 0; i < results.size(); ++i) {
        QVERIFY2(pair.match(lines[i]).hasMatch(), qPrintable(lines[i]));
        // Failing lines come first: exactly the first failing lines contain " fails ".
        QCOMPARE(lines[i].contains(u" fails "), i < failing);
    }
    const auto [line, column] = placeOf(QStringLiteral("site.css"), QStringLiteral("#e0e0e0"));
    // The ratio is printed with two decimals, here for the dark text pair placed at #e0e0e0.
    QVERIFY(lines.contains(QStringLiteral("site.css:%1:%2: dark text: %3:1 passes AAA")
                               .arg(line)
                               .arg(column)
                               .arg(ratio(QStringLiteral("#E0E0E0"), QStringLiteral("#1A1A1A")), 0, 'f', 2)));
    QCOMPARE(lines[lines.size() - 2], QStringLiteral("components.css: no page colours found"));
    // The summary counts both files given, including the one with no colours.
    QCOMPARE(lines.last(),
             QStringLiteral("%1 of %2 pairs fail at level AAA (2 files).").arg(failing).arg(results.size()));
}

void tst_Audit::sarifReportNamesTheCriteria()
{
    const QStringList files = {QStringLiteral("site.css"), QStringLiteral("page.html")};
    const QJsonArray results = jsonResults(files);
    const CommandRun result =
        run(QStringList{QStringLiteral("audit"), QStringLiteral("--format"), QStringLiteral("sarif")} + files);
    QCOMPARE(result.status, 1);
    QJsonParseError error;
    const QJsonObject log = QJsonDocument::fromJson(result.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A SARIF 2.1.0 log with one run.
    QCOMPARE(log[u"version"].toString(), QStringLiteral("2.1.0"));
    QVERIFY(log[u"$schema"].toString().contains(u"sarif-2.1.0"));
    const QJsonArray runs = log[u"runs"].toArray();
    QCOMPARE(runs.size(), 1);
    const QJsonObject runObject = runs[0].toObject();
    QCOMPARE(runObject[u"tool"][u"driver"][u"name"].toString(), QStringLiteral("chromaset"));
    // Artifact paths are relative to %SRCROOT%, which is the fixtures folder as a fully encoded
    // file URL with a trailing slash.
    QCOMPARE(runObject[u"originalUriBaseIds"][u"%SRCROOT%"][u"uri"].toString(),
             QUrl::fromLocalFile(fixtures() + u'/').toString(QUrl::FullyEncoded));
    const QJsonArray rules = runObject[u"tool"][u"driver"][u"rules"].toArray();
    // Code scanning takes a rule only with a full description and a help text.
    for (const QJsonValue &rule : rules) {
        QVERIFY(!rule[u"fullDescription"][u"text"].toString().isEmpty());
        QVERIFY(!rule[u"help"][u"text"].toString().isEmpty());
    }

    // One result for each failing pair, in the same order, at the same place.
    QList<QJsonObject> failing;
    // Failures at the default level AA, in report order; passing pairs get no SARIF result.
    for (const QJsonValue &pair : results) {
        if (!pair[u"pass"].toBool())
            failing.append(pair.toObject());
    }
    const QJsonArray sarifResults = runObject[u"results"].toArray();
    QCOMPARE(sarifResults.size(), failing.size());
    for (qsizetype i = 0; i < failing.size(); ++i) {
        const QJsonObject got = sarifResults[i].toObject();
        const QJsonObject &pair = failing[i];
        const bool againstText = pair[u"role"].toString().endsWith(u"-text");
        // Link-against-text pairs come under success criterion 1.4.1, all other pairs under 1.4.3.
        QCOMPARE(got[u"ruleId"].toString(),
                 againstText ? QStringLiteral("WCAG2.2-SC1.4.1") : QStringLiteral("WCAG2.2-SC1.4.3"));
        // ruleIndex points to the rule in the driver's list that has the same id.
        QCOMPARE(rules[got[u"ruleIndex"].toInt()][u"id"].toString(), got[u"ruleId"].toString());
        QCOMPARE(got[u"level"].toString(), QStringLiteral("error"));
        QVERIFY(got[u"message"][u"text"].toString().contains(pair[u"foreground"].toString()));
        const QJsonValue location = got[u"locations"][0][u"physicalLocation"];
        QCOMPARE(location[u"artifactLocation"][u"uri"].toString(), pair[u"file"].toString());
        QCOMPARE(location[u"artifactLocation"][u"uriBaseId"].toString(), QStringLiteral("%SRCROOT%"));
        QCOMPARE(location[u"region"][u"startLine"].toInt(), pair[u"line"].toInt());
        QCOMPARE(location[u"region"][u"startColumn"].toInt(), pair[u"column"].toInt());
        // The background's declaration, where the file writes one.
        const QString background = pair[u"background"].toString().toLower();
        const QString file = pair[u"file"].toString();
        auto [line, column] = placeOf(file, background);
        // A file may write the background in three-digit form, so when the full lower-case colour
        // is not found its first four characters are tried, for example "#ffffff" becomes "#fff".
        if (line == 0)
            std::tie(line, column) = placeOf(file, background.first(4)); // written short: "#222"
        const QJsonValue related = got[u"relatedLocations"][0][u"physicalLocation"][u"region"];
        QCOMPARE(related[u"startLine"].toInt(), line);
        QCOMPARE(related[u"startColumn"].toInt(), column);
    }
}

void tst_Audit::exitStatuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // 0 and 1 are verdicts, written to standard output; 2 means the check could not be done and is
    // reported on standard error.
    QTest::addColumn<QString>("said"); // on the output, or on standard error for status 2

    QTest::newRow("every pair passes") << QStringList{QStringLiteral("audit"), QStringLiteral("passing.css")} << 0
                                       << "All 5 pairs pass at level AA (1 file).";
    QTest::newRow("a pair fails") << QStringList{QStringLiteral("audit"), QStringLiteral("site.css")} << 1
                                  << "pairs fail at level AA";
    // A file with no page colours gives no failing pair, so the status stays 0.
    QTest::newRow("no page colours is no error")
        << QStringList{QStringLiteral("audit"), QStringLiteral("components.css")} << 0
        << "components.css: no page colours found";
    // One missing file makes the whole run status 2, even though site.css can be checked.
    QTest::newRow("a missing file") << QStringList{QStringLiteral("audit"), QStringLiteral("site.css"),
                                                   QStringLiteral("nowhere.css")}
                                    << 2 << "nowhere.css";
    // The NUL byte written into binary.css below makes the file binary.
    QTest::newRow("a binary file") << QStringList{QStringLiteral("audit"), QStringLiteral("binary.css")} << 2
                                   << "binary.css";
    QTest::newRow("an unknown level") << QStringList{QStringLiteral("audit"), QStringLiteral("--level"),
                                                     QStringLiteral("A"), QStringLiteral("site.css")}
                                      << 2 << "--level";
    QTest::newRow("an unknown format") << QStringList{QStringLiteral("audit"), QStringLiteral("--format=xml"),
                                                      QStringLiteral("site.css")}
                                       << 2 << "--format";
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("audit"), QStringLiteral("--colour"),
                                                      QStringLiteral("site.css")}
                                       << 2 << "colour";
    // With no file named, the run is an error, not an empty pass.
    QTest::newRow("no file") << QStringList{QStringLiteral("audit")} << 2 << "no file";
    QTest::newRow("help") << QStringList{QStringLiteral("audit"), QStringLiteral("--help")} << 0 << "--format";
    // --version is given without the audit command.
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << "chromaset ";
}

void tst_Audit::exitStatuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, said);
    // Each case runs in its own copy, so files written here never touch the fixtures.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString &name : {QStringLiteral("site.css"), QStringLiteral("components.css")})
        QVERIFY(QFile::copy(fixtures() + u'/' + name, folder.filePath(name)));
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(QStringLiteral("passing.css"), "body { color: #333; background: white }\na { color: #0645ad }\n"));
    // The length 20 keeps the NUL byte and the text after it, which a plain string literal would
    // cut off at the NUL.
    QVERIFY(write(QStringLiteral("binary.css"), QByteArray("body {\0 color: red }", 20)));

    const CommandRun result = run(arguments, folder.path());
    QCOMPARE(result.status, status);
    const QByteArray &channel = status == 2 ? result.err : result.out;
    // On failure the message shows the checked channel followed by standard error.
    QVERIFY2(channel.contains(said.toUtf8()), channel + result.err);
}

void tst_Audit::reportToAFile()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString report = folder.filePath(QStringLiteral("contrast.json"));
    const CommandRun result = run({QStringLiteral("audit"), QStringLiteral("--format"), QStringLiteral("json"),
                                   QStringLiteral("--output"), report, QStringLiteral("site.css")});
    QCOMPARE(result.status, 1);
    // With --output, nothing goes to standard output, and the file holds the same results a run
    // without --output prints.
    QVERIFY(result.out.isEmpty());
    QFile file(report);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object()[u"results"].toArray(),
             jsonResults({QStringLiteral("site.css")}));
}

void tst_Audit::colorsAsABrowserShowsThem_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("foreground");
    QTest::addColumn<QString>("background");

    // Translucent colours are blended over what lies beneath: 45% black over white gives 255 ×
    // 0.55 = 140.25, rounded to 140, which is 0x8C, so #8C8C8C.
    QTest::newRow("translucent text over its background")
        << "a.css" << QByteArray("body { background: #fff; color: rgba(0, 0, 0, .45) }") << "text"
        << "#8C8C8C" << "#FFFFFF";
    // A background with no opaque colour under it is blended over white: 255 × 0.5 = 127.5,
    // rounded to 128, which is 0x80.
    QTest::newRow("a translucent background over the white canvas")
        << "a.css" << QByteArray("body { background: rgb(0 0 0 / 50%); color: #fff }") << "text" << "#FFFFFF"
        << "#808080";
    // 50% blue over white: red and green become 128 (0x80), and blue stays 255.
    QTest::newRow("a hover that keeps the link's translucent colour")
        << "a.css" << QByteArray("body { background: #fff; color: #000 } a { color: rgb(0 0 255 / 50%) }") << "hover"
        << "#8080FF" << "#FFFFFF";
    QTest::newRow("a link that inherits the text's colour")
        << "a.css" << QByteArray("body { background: #fff; color: #333 } a { color: inherit }") << "link"
        << "#333333" << "#FFFFFF";
    // A link that is not underlined is also measured against the text colour; here both are
    // #333333.
    QTest::newRow("a link in currentColor, not underlined, against the text")
        << "a.css" << QByteArray("body { color: #333 } a { color: currentColor; text-decoration: none }")
        << "link-text" << "#333333" << "#333333";
    // A var() with no definition behaves as not set, so the link inherits the text's colour.
    QTest::newRow("a link from a var() with nothing to give inherits")
        << "a.css" << QByteArray("body { color: #222 } a { color: var(--primer-link) }") << "link" << "#222222"
        << "#FFFFFF";
    QTest::newRow("html's background is the canvas, its colour the text's")
        << "a.css" << QByteArray("html { background-color: #121212; color: #eee } a { color: #8ab4f8 }") << "text"
        << "#EEEEEE" << "#121212";
    QTest::newRow("body's background over html's")
        << "a.css" << QByteArray("html { background: #121212 } body { background: #fff; color: #555 }") << "text"
        << "#555555" << "#FFFFFF";
    QTest::newRow("selectors of the root element that a page without attributes matches")
        << "a.css"
        << QByteArray(":root:not([data-theme=dark]) { --ink: #373c44 }\n"
                      ":where(:root) { background-color: #fff; color: var(--ink) }")
        << "text" << "#373C44" << "#FFFFFF";
    // Without any colours in the sheet, the report measures the browser's default link and text
    // colours.
    QTest::newRow("a link not underlined in the browser's colours")
        << "a.css" << QByteArray("a { text-decoration: none }") << "link-text" << "#0000EE" << "#000000";
    // a:hover comes after a:active, so it wins for a pressed link, which is hovered too.
    QTest::newRow("a pressed link shows the hover where no a:active follows")
        << "a.css" << QByteArray("a { color: #06c } a:active { color: #c00 } a:hover { color: #f60 }") << "active"
        << "#FF6600" << "#FFFFFF";
    // The body tag's bgcolor and text attributes give colours in an HTML file.
    QTest::newRow("the body tag's colours under the page's rules")
        << "a.html" << QByteArray("<html><body bgcolor=\"#000000\" text=\"#777777\" link=red><p>x</p></body></html>")
        << "text" << "#777777" << "#000000";
}

// Pairs measured as a browser shows the page: composited, inherited, on the canvas, pressed.
void tst_Audit::colorsAsABrowserShowsThem()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QString, role);
    QFETCH(QString, foreground);
    QFETCH(QString, background);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile sheet(folder.filePath(file));
    QVERIFY(sheet.open(QIODevice::WriteOnly) && sheet.write(text) == text.size());
    sheet.close();
    const CommandRun result =
        run({QStringLiteral("audit"), QStringLiteral("--format"), QStringLiteral("json"), file}, folder.path());
    // Passing or failing does not matter here; only the pair's colours are checked.
    QVERIFY2(result.status == 0 || result.status == 1, result.err);
    const QJsonArray results = QJsonDocument::fromJson(result.out).object()[u"results"].toArray();
    QStringList pairs;
    for (const QJsonValue &pair : results) {
        // The first light-scheme pair with the wanted role decides the case.
        if (pair[u"scheme"].toString() != u"light" || pair[u"role"].toString() != role)
            continue;
        QCOMPARE(pair[u"foreground"].toString(), foreground);
        QCOMPARE(pair[u"background"].toString(), background);
        // The pair must be placed at a real line.
        QVERIFY(pair[u"line"].toInt() > 0);
        return;
    }
    // Fails when no pair has the role, showing the whole report.
    QFAIL(qPrintable(QStringLiteral("no %1 pair in %2").arg(role, QString::fromUtf8(result.out))));
}

void tst_Audit::reportNeverReplacesAFileChecked_data()
{
    QTest::addColumn<QString>("output");
    QTest::newRow("the sheet itself") << QStringLiteral("site.css");
    QTest::newRow("a link to it") << QStringLiteral("link.css");
    QTest::newRow("the same file under another name") << QStringLiteral("hardlink.css");
}

// --output naming a file being checked would write the report over the author's sheet.
void tst_Audit::reportNeverReplacesAFileChecked()
{
    QFETCH(QString, output);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString sheet = folder.filePath(QStringLiteral("site.css"));
    QVERIFY(QFile::copy(fixtures() + QStringLiteral("/site.css"), sheet));
    // A symbolic link to the sheet.
    QVERIFY(QFile::link(sheet, folder.filePath(QStringLiteral("link.css"))));
    // A hard link through POSIX link(), which returns 0 on success; the same file under a second
    // name.
    QCOMPARE(::link(QFile::encodeName(sheet).constData(),
                    QFile::encodeName(folder.filePath(QStringLiteral("hardlink.css"))).constData()),
             0);
    // The untouched fixture, kept to compare the copy with after the run.
    QFile original(fixtures() + QStringLiteral("/site.css"));
    QVERIFY(original.open(QIODevice::ReadOnly));

    const CommandRun result =
        run({QStringLiteral("audit"), QStringLiteral("--output"), output, QStringLiteral("site.css")}, folder.path());
    // The run must stop with status 2 and this message rather than write the report.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains("one of the files to check"), result.err);
    QFile file(sheet);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The sheet's bytes must still equal the fixture's.
    QCOMPARE(file.readAll(), original.readAll());
}

void tst_Audit::lostReportIsAnError_data()
{
    QTest::addColumn<CommandOutputLoss>("loss");
    QTest::addColumn<QString>("format");
    QTest::newRow("a full disk") << CommandOutputLoss::FullDevice << QStringLiteral("text");
    QTest::newRow("a full disk, json") << CommandOutputLoss::FullDevice << QStringLiteral("json");
    QTest::newRow("a reader that went away") << CommandOutputLoss::ClosedPipe << QStringLiteral("sarif");
}

// A report nobody received is no verdict: the status says the check could not be told.
void tst_Audit::lostReportIsAnError()
{
    QFETCH(CommandOutputLoss, loss);
    QFETCH(QString, format);
    const CommandRun result = runChromaset(
        {QStringLiteral("audit"), QStringLiteral("--format"), format, QStringLiteral("site.css")}, fixtures(), loss);
    // Status 2, not the 1 that site.css's failures would give, because the report could not be
    // delivered.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains("could not be written to the output"), result.err);
}

// The test process itself creates no GUI application.
QTEST_GUILESS_MAIN(tst_Audit)
#include "tst_audit.moc"
