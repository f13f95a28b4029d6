/*
 * Runs the scale command as a tool with no window: it parses the options on a QCoreApplication,
 * turns the key, the background and an optional dark background into colours, and takes the
 * contrast steps from either a --ratios list or a named preset. It then builds the scale and
 * writes it in the chosen format through CommandOutput. The checks run in a fixed order, and the
 * first one that fails prints a single line on stderr and ends the command with status 2. Help
 * prints and ends with 0, and nothing is built or written until every option has passed.
 */
#include "scalecommand.h"
#include "commandoutput.h"

#include "core/csscolor.h"
#include "core/scaleformats.h"
#include "core/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

namespace {

// Puts the command's prefix before the message on standard error and returns 2, the one failure
// status, so each check can end with `return fail(...)`.
int fail(const QString &message)
{
    std::fprintf(stderr, "chromaset scale: %s\n", qPrintable(message));
    return 2;
}

// Any CSS colour, or hex digits without their "#" as the window's hex field shows them.
std::optional<Rgb> colorOption(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    // The text is trimmed first, so surrounding spaces never stop a parse.
    const QString text = parser.value(option).trimmed();
    std::optional<CssColorValue> value = parseCssColor(text);
    // A second try adds a "#" only when the first parse failed and the text had none, so "336699"
    // is read as "#336699". A text that already starts with "#" gets no second try.
    if (!value && !text.startsWith(u'#'))
        value = parseCssColor(u'#' + text);
    // Only the parsed value's colour is kept; anything else the parser returns is dropped.
    return value ? std::optional(value->color) : std::nullopt;
}

} // namespace

int runScale(int argc, char *argv[])
{
    // The application object must exist before QCoreApplication::arguments() is read for the parse
    // below; the name and version go into the help text.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("chromaset"));
    QCoreApplication::setApplicationVersion(versionString());

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "scale", "Makes a scale of colours of the key colour's hue, one for each contrast ratio asked for against "
                 "the background (and the same against a dark background), as WCAG 2.2 measures contrast after "
                 "rounding to 8 bits.\nExit status: 0, or 2 when an option or a colour is wrong or the scale cannot be "
                 "written."));
    // Help is an ordinary option that is checked after the parse, so the parser itself never
    // prints or exits; the help text goes to stdout with status 0.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("scale", "Show this help."));
    const QCommandLineOption key(
        QStringLiteral("key"),
        QCoreApplication::translate("scale", "The colour whose hue the scale has (any CSS colour)."),
        QStringLiteral("color"));
    const QCommandLineOption background(
        QStringLiteral("background"),
        QCoreApplication::translate("scale", "The background the ratios are measured on."), QStringLiteral("color"));
    const QCommandLineOption darkBackground(
        QStringLiteral("dark-background"),
        QCoreApplication::translate("scale", "A dark background, for the scale's dark variant."),
        QStringLiteral("color"));
    const QCommandLineOption ratios(QStringLiteral("ratios"),
                                    QCoreApplication::translate("scale", "The contrast ratios, rising: 1.5,3,4.5,7."),
                                    QStringLiteral("list"));
    const QCommandLineOption preset(
        QStringLiteral("preset"),
        QCoreApplication::translate("scale", "12 (the default: twelve steps) or tailwind (50 to 950)."),
        QStringLiteral("name"), QStringLiteral("12"));
    const QCommandLineOption format(
        QStringLiteral("format"), QCoreApplication::translate("scale", "json (the default), css, tailwind or tokens."),
        QStringLiteral("format"), QStringLiteral("json"));
    const QCommandLineOption name(QStringLiteral("name"),
                                  QCoreApplication::translate("scale", "The name of the variables and tokens (scale)."),
                                  QStringLiteral("name"), QStringLiteral("scale"));
    parser.addOptions({help, key, background, darkBackground, ratios, preset, format, name});
    // The single positional argument is the command word itself; a second one is rejected below.
    parser.addPositionalArgument(QStringLiteral("scale"), QCoreApplication::translate("scale", "The command."),
                                 QStringLiteral("scale"));
    // An unknown option or an option without its value becomes a status-2 failure with the
    // parser's own error text.
    if (!parser.parse(QCoreApplication::arguments()))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    // Index 0 is the command word, so the first extra argument is the one at index 1.
    if (parser.positionalArguments().size() > 1)
        return fail(QStringLiteral("unexpected argument \"%1\".").arg(parser.positionalArguments().at(1)));

    // Both options are checked for presence before either is parsed, so a missing option is
    // reported ahead of a wrong colour.
    if (!parser.isSet(key) || !parser.isSet(background))
        return fail(QStringLiteral("--key and --background are needed; see chromaset scale --help."));
    const std::optional<Rgb> keyColor = colorOption(parser, key);
    if (!keyColor)
        return fail(QStringLiteral("--key \"%1\" is no colour.").arg(parser.value(key)));
    const std::optional<Rgb> backgroundColor = colorOption(parser, background);
    if (!backgroundColor)
        return fail(QStringLiteral("--background \"%1\" is no colour.").arg(parser.value(background)));
    std::optional<Rgb> darkColor;
    // The assignment inside the condition stores the parsed dark background. Without
    // --dark-background, darkColor stays empty and buildColorScale gets nullopt, so the scale has
    // no dark variant.
    if (parser.isSet(darkBackground) && !(darkColor = colorOption(parser, darkBackground)))
        return fail(QStringLiteral("--dark-background \"%1\" is no colour.").arg(parser.value(darkBackground)));

    QList<ScaleStep> steps;
    if (parser.isSet(ratios)) {
        // isSet is true only for a preset written on the command line, so the default "12" never
        // clashes with --ratios.
        if (parser.isSet(preset))
            return fail(QStringLiteral("--ratios and --preset cannot both be given."));
        const ScaleTargets targets = readScaleTargets(parser.value(ratios));
        // readScaleTargets puts its own problem into error; any non-empty error stops the command,
        // so steps are taken only from a clean read.
        if (!targets.error.isEmpty())
            return fail(QStringLiteral("--ratios: %1").arg(targets.error));
        steps = targets.steps;
    } else {
        // The preset name is lower-cased before the lookup, so "Tailwind" matches. An empty list
        // means an unknown name, and the message then lists the accepted names from
        // scalePresetNames, joined with " or ".
        steps = scalePreset(parser.value(preset).toLower());
        if (steps.isEmpty())
            return fail(QStringLiteral("--preset must be %1, not \"%2\".")
                            .arg(scalePresetNames().join(QStringLiteral(" or ")), parser.value(preset)));
    }
    const QString variable = parser.value(name);
    // The name is checked even for json, which does not use it; when --name is not given it is
    // "scale".
    if (!isScaleName(variable))
        return fail(QStringLiteral("--name \"%1\" is no name: a letter, then letters, digits, - or _.").arg(variable));

    const QString formatName = parser.value(format).toLower();
    // The scale is built before the format is checked, so an unknown format is reported only after
    // building.
    const ColorScale scale = buildColorScale(*keyColor, *backgroundColor, darkColor, steps);
    QByteArray out;
    // json and tokens give bytes directly, while css and tailwind give a QString that is encoded
    // as UTF-8.
    if (formatName == u"json")
        out = scaleJson(scale);
    else if (formatName == u"css")
        out = scaleCss(scale, variable).toUtf8();
    else if (formatName == u"tailwind")
        out = scaleTailwind(scale, variable).toUtf8();
    else if (formatName == u"tokens")
        out = scaleTokens(scale, variable);
    else
        return fail(
            QStringLiteral("--format must be json, css, tailwind or tokens, not \"%1\".").arg(parser.value(format)));
    CommandOutput output;
    output.write(out);
    // A write error shows only once finish is called; any non-empty error text turns the result
    // into status 2.
    if (const QString error = output.finish(); !error.isEmpty())
        return fail(QStringLiteral("the scale could not be written to the output: %1").arg(error));
    return 0;
}
