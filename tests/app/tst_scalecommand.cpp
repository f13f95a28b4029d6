/*
 * Runs the scale subcommand of the real program as a child process through runChromaset and checks
 * its exit status, standard output and standard error. Most tests start from one shared set of
 * arguments, blueOnWhiteAndNight, and add the options under test. JSON output is parsed and each
 * reported contrast ratio is recomputed with wcagRatio; text formats are compared as raw bytes.
 * Exit status 0 means the scale was written, and 2 means the input was rejected or the output was
 * lost, with the reason on standard error.
 */
#include "support/commandline.h"
#include "support/wcagratio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <cmath>

// `chromaset scale` run as a script runs it: the real program, with no display.
class tst_ScaleCommand : public QObject
{
    Q_OBJECT

private slots:
    void jsonGivesEveryStep();
    void tokensReadBack();
    void cssAndTailwindHaveBothSchemes();
    void keyWithoutHashSign();
    void wrongInput_data();
    void wrongInput();
    void lostOutputIsAnError_data();
    void lostOutputIsAnError();
};

namespace {

CommandRun run(const QStringList &arguments)
{
    // Every run starts with the scale subcommand in front of the given arguments.
    return runChromaset(QStringList{QStringLiteral("scale")} + arguments);
}

// A key colour, a white light background and a dark background written in oklch notation, so every
// run that uses it yields both schemes.
const QStringList blueOnWhiteAndNight = {
    QStringLiteral("--key"), QStringLiteral("#3b82f6"),           QStringLiteral("--background"),
    QStringLiteral("white"), QStringLiteral("--dark-background"), QStringLiteral("oklch(0.2 0.03 260)")};

} // namespace

void tst_ScaleCommand::jsonGivesEveryStep()
{
    // Four targets, so four steps are expected.
    const CommandRun result =
        run(blueOnWhiteAndNight + QStringList{QStringLiteral("--ratios"), QStringLiteral("1.2,3,4.5,7")});
    QCOMPARE(result.status, 0);
    const QJsonObject scale = QJsonDocument::fromJson(result.out).object();
    // The key comes back as upper-case #RRGGBB.
    QCOMPARE(scale[u"key"].toString(), QStringLiteral("#3B82F6"));
    QCOMPARE(scale[u"background"].toString(), QStringLiteral("#FFFFFF"));
    // The dark background is reported as converted hex; only its form is checked.
    const QString night = scale[u"darkBackground"].toString();
    QVERIFY(night.startsWith(u'#') && night.size() == 7);
    const QJsonArray steps = scale[u"steps"].toArray();
    const double targets[] = {1.2, 3, 4.5, 7};
    QCOMPARE(steps.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject step = steps[i].toObject();
        // Steps are named 1, 2, 3 and so on, in order.
        QCOMPARE(step[u"name"].toString(), QString::number(i + 1));
        QCOMPARE(step[u"target"].toDouble(), targets[i]);
        const double ratio = wcagRatio(step[u"hex"].toString(), QStringLiteral("#FFFFFF"));
        // The reported ratio must match an independent recomputation against white to within 1e-9.
        QVERIFY(std::abs(step[u"ratio"].toDouble() - ratio) < 1e-9);
        // Each step meets its target and lies less than 0.1 above it.
        QVERIFY2(ratio >= targets[i] && ratio < targets[i] + 0.1, qPrintable(step[u"hex"].toString()));
        const QJsonObject dark = step[u"dark"].toObject();
        QVERIFY(std::abs(dark[u"ratio"].toDouble() - wcagRatio(dark[u"hex"].toString(), night)) < 1e-9);
        // On the dark side only the lower bound is checked.
        QVERIFY(dark[u"ratio"].toDouble() >= targets[i]);
    }

    // Nothing reaches 7:1 on mid-grey: the step says so with nulls.
    const CommandRun grey = run({QStringLiteral("--key"), QStringLiteral("#3b82f6"), QStringLiteral("--background"),
                                 QStringLiteral("#777"), QStringLiteral("--ratios"), QStringLiteral("4.5,7")});
    QCOMPARE(grey.status, 0);
    const QJsonArray greySteps = QJsonDocument::fromJson(grey.out).object()[u"steps"].toArray();
    QVERIFY(greySteps[0][u"hex"].isString());
    // The 4.5 step is found, and the 7 step reports null for both its hex and its ratio.
    QVERIFY(greySteps[1][u"hex"].isNull() && greySteps[1][u"ratio"].isNull());
}

// Design tokens in the W3C community group's format, read back field by field.
void tst_ScaleCommand::tokensReadBack()
{
    const CommandRun result =
        run(blueOnWhiteAndNight + QStringList{QStringLiteral("--preset"), QStringLiteral("tailwind"),
                                              QStringLiteral("--format"), QStringLiteral("tokens"),
                                              QStringLiteral("--name"), QStringLiteral("brand")});
    QCOMPARE(result.status, 0);
    const QJsonObject tokens = QJsonDocument::fromJson(result.out).object();
    // QJsonObject returns its keys sorted, so this checks the set of groups, not their order in
    // the text.
    QCOMPARE(tokens.keys(), QStringList({QStringLiteral("brand"), QStringLiteral("brand-dark")}));
    // The steps in the scale's order, not sorted as text.
    qsizetype last = 0;
    // Searches the raw bytes: each name must appear after the one before, which holds only if 100
    // follows 50 as in the scale and not as sorted text, and brand-dark's own 50 comes last.
    for (const char *name : {"\"50\"", "\"100\"", "\"500\"", "\"950\"", "\"brand-dark\"", "\"50\""}) {
        const qsizetype at = result.out.indexOf(name, last);
        // The first search starts at 0, yet the key must lie past the opening brace, so at > last
        // holds for a correct file.
        QVERIFY2(at > last, name);
        last = at;
    }
    for (const QString &group : tokens.keys()) {
        const QJsonObject steps = tokens[group].toObject();
        QCOMPARE(steps[u"$type"].toString(), QStringLiteral("color"));
        // Eleven steps, 50 to 950, plus the $type entry.
        QCOMPARE(steps.size(), 12); // $type and 50 to 950
        for (const char *name : {"50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "950"}) {
            const QJsonObject value = steps[QLatin1String(name)][u"$value"].toObject();
            // These keys, too, come back sorted by QJsonObject.
            QCOMPARE(value.keys(), QStringList({QStringLiteral("alpha"), QStringLiteral("colorSpace"),
                                                QStringLiteral("components"), QStringLiteral("hex")}));
            QCOMPARE(value[u"colorSpace"].toString(), QStringLiteral("srgb"));
            QCOMPARE(value[u"alpha"].toDouble(), 1.0);
            const QString hex = value[u"hex"].toString();
            // Lower-case hex, unlike the upper case of the JSON format.
            QVERIFY(QRegularExpression(QStringLiteral("^#[0-9a-f]{6}$")).match(hex).hasMatch());
            const QJsonArray components = value[u"components"].toArray();
            QCOMPARE(components.size(), 3);
            for (int i = 0; i < 3; ++i) {
                const double component = components[i].toDouble();
                QVERIFY(component >= 0 && component <= 1);
                // Each component times 255, rounded, must equal its hex pair: 0.5 gives 127.5,
                // which rounds to 128, or 80.
                QCOMPARE(int(std::lround(component * 255)), hex.mid(1 + 2 * i, 2).toInt(nullptr, 16));
            }
        }
    }
}

void tst_ScaleCommand::cssAndTailwindHaveBothSchemes()
{
    // No --ratios here, so the default scale is used.
    const CommandRun css = run(blueOnWhiteAndNight + QStringList{QStringLiteral("--format"), QStringLiteral("css")});
    QCOMPARE(css.status, 0);
    QVERIFY(css.out.startsWith(":root {\n  --scale-1: #"));
    QVERIFY(css.out.contains("\n@media (prefers-color-scheme: dark) {\n  :root {\n    --scale-1: #"));
    // The trailing colon keeps a longer name from matching; one definition per scheme means each
    // scheme reaches at least twelve steps.
    QCOMPARE(css.out.count("--scale-12:"), 2);
    const CommandRun tailwind =
        run(blueOnWhiteAndNight + QStringList{QStringLiteral("--format"), QStringLiteral("tailwind")});
    QCOMPARE(tailwind.status, 0);
    QVERIFY(tailwind.out.startsWith("@theme {\n  --color-scale-1: #"));
    // The same colours in both: one text, written twice.
    QByteArray renamed = tailwind.out;
    // Renaming the header and the prefix must turn the tailwind text into the css text byte for
    // byte.
    renamed.replace("@theme", ":root").replace("--color-scale-", "--scale-");
    QCOMPARE(renamed, css.out);
}

// Hex digits as the window's hex field shows them, without "#".
void tst_ScaleCommand::keyWithoutHashSign()
{
    const QStringList rest = {QStringLiteral("--background"), QStringLiteral("white"), QStringLiteral("--ratios"),
                              QStringLiteral("3,4.5")};
    const CommandRun bare = run(QStringList{QStringLiteral("--key"), QStringLiteral("0076D1")} + rest);
    QCOMPARE(bare.status, 0);
    // Without the # the output must be identical byte for byte.
    QCOMPARE(bare.out, run(QStringList{QStringLiteral("--key"), QStringLiteral("#0076D1")} + rest).out);
    // The key is reported with its # added.
    QVERIFY(QJsonDocument::fromJson(bare.out).object()[u"key"].toString() == u"#0076D1");
}

void tst_ScaleCommand::wrongInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Text that standard error must contain.
    QTest::addColumn<QString>("said");
    QTest::newRow("no background") << QStringList{QStringLiteral("--key"), QStringLiteral("red")} << "--background";
    QTest::newRow("a key that is no colour") << QStringList{QStringLiteral("--key"), QStringLiteral("reddish"),
                                                            QStringLiteral("--background"), QStringLiteral("white")}
                                             << "reddish";
    QTest::newRow("falling ratios") << QStringList{QStringLiteral("--key"),        QStringLiteral("red"),
                                                   QStringLiteral("--background"), QStringLiteral("white"),
                                                   QStringLiteral("--ratios"),     QStringLiteral("4.5,3")}
                                    << "must rise";
    QTest::newRow("an unknown preset") << QStringList{QStringLiteral("--key"),        QStringLiteral("red"),
                                                      QStringLiteral("--background"), QStringLiteral("white"),
                                                      QStringLiteral("--preset"),     QStringLiteral("radix")}
                                       << "--preset";
    QTest::newRow("an unknown format") << QStringList{QStringLiteral("--key"),        QStringLiteral("red"),
                                                      QStringLiteral("--background"), QStringLiteral("white"),
                                                      QStringLiteral("--format"),     QStringLiteral("scss")}
                                       << "--format";
    // The unknown option's name appears in the error.
    QTest::newRow("an unknown option") << QStringList{QStringLiteral("--hue"), QStringLiteral("30")} << "hue";
}

void tst_ScaleCommand::wrongInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const CommandRun result = run(arguments);
    // Rejected input exits with 2 and leaves standard output empty.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains(said.toUtf8()), result.err);
    QVERIFY(result.out.isEmpty());
}

void tst_ScaleCommand::lostOutputIsAnError_data()
{
    // How the child's standard output is lost during the run.
    QTest::addColumn<CommandOutputLoss>("loss");
    QTest::newRow("a full disk") << CommandOutputLoss::FullDevice;
    QTest::newRow("a reader that went away") << CommandOutputLoss::ClosedPipe;
}

// A scale nobody received is no success.
void tst_ScaleCommand::lostOutputIsAnError()
{
    QFETCH(CommandOutputLoss, loss);
    const CommandRun result =
        runChromaset(QStringList{QStringLiteral("scale")} + blueOnWhiteAndNight, {}, loss);
    // Output that could not be delivered is also status 2, the same as rejected input.
    QCOMPARE(result.status, 2);
    QVERIFY2(result.err.contains("could not be written"), result.err);
}

// Builds a main function with QCoreApplication only, so the tests need no display.
QTEST_GUILESS_MAIN(tst_ScaleCommand)
#include "tst_scalecommand.moc"
