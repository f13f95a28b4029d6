#include "stylesheetfile.h"
#include "boundedread.h"

#include "core/csscolor.h"
#include "core/csscolorrewrite.h"
#include "core/cssrules.h"
#include "core/pageproperties.h"
#include "core/savefile.h"

#include <QFile>
#include <QFileInfo>

#include <QCoreApplication>
#include <QStringDecoder>
#include <QSet>
#include <QStringList>
#include <map>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(StyleSheetFile)
};

constexpr QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

// Where a role's colour is written, token by token: roles with the same places share one written
// colour. (A colour put together with var() may share its function's name with another role's and
// differ in its figures.)
QList<qsizetype> placesOf(const RoleSource &source)
{
    QList<qsizetype> places;
    for (const CssToken &token : source.value) {
        if (token.type != CssTokenType::Whitespace)
            places.append(token.start);
    }
    return places;
}

// Whether edits can join those made already: none may overlap one of them with other text.
bool fits(const QList<TextEdit> &made, const QList<TextEdit> &edits)
{
    for (const TextEdit &edit : edits) {
        for (const TextEdit &other : made) {
            if (edit.start < other.end && other.start < edit.end && edit != other)
                return false;
        }
    }
    return true;
}

// The state a link role's rule names.
QString stateOf(Element role)
{
    switch (role) {
    case Element::Link:
        return QStringLiteral(":link");
    case Element::Vlink:
        return QStringLiteral(":visited");
    case Element::Alink:
        return QStringLiteral(":active");
    case Element::Hover:
        return QStringLiteral(":hover");
    case Element::BG:
    case Element::Text:
        break;
    }
    return {};
}

// What a rule added at the end weighs (see RoleSource::weight): "a:where(:visited)" weighs what
// "a" does.
constexpr int AnchorWeight = 2;

// A rule added at the end for a role: the least specific selector that still wins over the rule
// that gives the role now, by coming after it, and what it weighs. "a:where(:visited)" weighs no
// more than "a", so a component's own rule (.nav-link) still wins over it as it did; a role that a
// more specific rule gives gets that rule's selector again.
struct AddedRule
{
    QString selector;
    int weight;
};

AddedRule addedRuleFor(Element role, const SchemeReading &reading)
{
    if (role == Element::BG || role == Element::Text)
        return {QStringLiteral("body"), AnchorWeight};
    const std::optional<RoleSource> &source = reading.givenBy(role);
    if (source && source->weight > AnchorWeight)
        return {source->selector, source->weight};
    return {QStringLiteral("a:where(") + stateOf(role) + u')', AnchorWeight};
}

// The rules added at the end: body first, then the link states in the order that lets each show
// (link, visited, hover, active).
QString addedRules(const std::map<Element, Rgb> &added, const SchemeReading &reading, const QString &lineEnd)
{
    QString text;
    const auto rule = [&](const QString &selector, const QStringList &declarations) {
        text += selector + QStringLiteral(" {") + lineEnd;
        for (const QString &declaration : declarations)
            text += QStringLiteral("  ") + declaration + u';' + lineEnd;
        text += u'}' + lineEnd;
    };
    const auto hex = [](const Rgb &color) { return formatCssColor(color, ColorNotation::Hex); };
    QStringList body;
    if (const auto bg = added.find(Element::BG); bg != added.end())
        body.append(QStringLiteral("background-color: ") + hex(bg->second));
    if (const auto text = added.find(Element::Text); text != added.end())
        body.append(QStringLiteral("color: ") + hex(text->second));
    if (!body.isEmpty())
        rule(QStringLiteral("body"), body);
    for (Element role : {Element::Link, Element::Vlink, Element::Hover, Element::Alink}) {
        if (const auto found = added.find(role); found != added.end())
            rule(addedRuleFor(role, reading).selector, {QStringLiteral("color: ") + hex(found->second)});
    }
    return text;
}

// The custom properties of the text that other declarations than the page's roles use: a value
// written in one of them is a token the site's components share, which a role's edit must not
// move to the role's colour.
class SharedProperties
{
public:
    SharedProperties(QStringView text, const SchemeReading &reading)
    {
        QList<std::pair<qsizetype, qsizetype>> roleValues;
        for (const auto &source : reading.sources) {
            if (source)
                roleValues.append({source->valueStart, source->valueEnd});
        }
        for (const CssRule &rule : readCssRules(text)) {
            // The page's own rules (its root, body and links) define the tokens the roles take.
            const bool ofPage = std::any_of(rule.prelude.cbegin(), rule.prelude.cend(), [](const QString &selector) {
                const QString name = selector.toLower();
                return name.contains(u":root") || name == u"html" || name == u"body" || name == u"a" ||
                       name.startsWith(u"a:");
            });
            for (const CssDeclaration &declaration : rule.declarations) {
                if (declaration.name.startsWith(u"--"))
                    m_definitions.append({declaration.valueStart, declaration.valueEnd, declaration.name});
                const bool ofRole = std::any_of(roleValues.cbegin(), roleValues.cend(), [&](const auto &range) {
                    return range.first == declaration.valueStart;
                });
                if (ofRole || (ofPage && declaration.name.startsWith(u"--")))
                    continue;
                for (qsizetype i = 0; i + 1 < declaration.value.size(); ++i) {
                    const CssToken &token = declaration.value[i];
                    if (token.type != CssTokenType::Function || token.text.compare(u"var", Qt::CaseInsensitive))
                        continue;
                    qsizetype name = i + 1;
                    while (name < declaration.value.size() && declaration.value[name].type == CssTokenType::Whitespace)
                        ++name;
                    if (name < declaration.value.size() && declaration.value[name].type == CssTokenType::Ident)
                        m_usedElsewhere.insert(declaration.value[name].text);
                }
            }
        }
    }

    // Whether a token of a role's colour stands in a property that components use too.
    bool shared(const RoleSource &source) const
    {
        for (const CssToken &token : source.value) {
            if (token.type == CssTokenType::Whitespace ||
                (token.start >= source.valueStart && token.end <= source.valueEnd))
                continue;
            for (const Definition &definition : m_definitions) {
                if (token.start >= definition.start && token.end <= definition.end &&
                    m_usedElsewhere.contains(definition.name))
                    return true;
            }
        }
        return false;
    }

private:
    struct Definition
    {
        qsizetype start, end;
        QString name;
    };
    QList<Definition> m_definitions;
    QSet<QString> m_usedElsewhere;
};

} // namespace

RolePlace placeOfRole(QStringView text, const RoleSource &source, const TextLines &lines)
{
    const auto lineOf = [&lines](qsizetype offset) { return lines.placeOf(offset).line; };
    const auto slice = [&text](qsizetype start, qsizetype end) {
        return text.sliced(start, end - start).toString().simplified();
    };
    RolePlace place;
    place.line = lineOf(source.valueStart);
    place.written = slice(source.valueStart, source.valueEnd);
    // The first run of the colour's tokens that lie outside the declaration: what var() brought in.
    qsizetype from = -1, to = -1;
    for (const CssToken &token : source.value) {
        const bool inside = token.start >= source.valueStart && token.end <= source.valueEnd;
        if (from < 0 && !inside && token.type != CssTokenType::Whitespace) {
            from = token.start;
            to = token.end;
        } else if (from >= 0 && !inside && token.start == to) {
            to = token.end;
        } else if (from >= 0) {
            break;
        }
    }
    if (from >= 0 && to <= text.size()) {
        place.definitionLine = lineOf(from);
        place.definition = slice(from, to);
    }
    return place;
}

StyleSheetDecoding decodeStyleSheet(QByteArrayView bytes)
{
    StyleSheetDecoding decoding;
    if (bytes.size() > MaxStyleSheetBytes) {
        decoding.fault = StyleSheetFault::TooLarge;
        return decoding;
    }
    if (bytes.contains('\0')) {
        decoding.fault = StyleSheetFault::Binary;
        return decoding;
    }
    decoding.sheet.byteOrderMark = bytes.startsWith(ByteOrderMark);
    if (decoding.sheet.byteOrderMark)
        bytes = bytes.sliced(ByteOrderMark.size());
    // A second mark is text of the file, and kept: the decoder would take it for the first.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    decoding.sheet.text = utf8.decode(bytes);
    if (utf8.hasError()) {
        decoding.fault = StyleSheetFault::NotUtf8;
        decoding.sheet = {};
    }
    return decoding;
}

QByteArray encodeStyleSheet(const StyleSheetText &sheet)
{
    QByteArray bytes = sheet.byteOrderMark ? ByteOrderMark.toByteArray() : QByteArray();
    return bytes + sheet.text.toUtf8();
}

QString styleSheetFaultMessage(StyleSheetFault fault, const QString &fileName)
{
    switch (fault) {
    case StyleSheetFault::TooLarge:
        return Text::tr("%1 is larger than 4 MiB, far larger than a style sheet; it was not opened.").arg(fileName);
    case StyleSheetFault::Binary:
        return Text::tr("%1 is no text file; it was not opened.").arg(fileName);
    case StyleSheetFault::NotUtf8:
        return Text::tr("%1 is not UTF-8 text; it was not opened. Save it as UTF-8 and open it again.").arg(fileName);
    case StyleSheetFault::None:
        break;
    }
    return {};
}

StyleSheetFileRead readStyleSheetFile(const QString &path)
{
    StyleSheetFileRead read;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists()) {
        read.error = Text::tr("%1 does not exist.").arg(name);
        return read;
    }
    // A named pipe or a device would block the read or never end.
    if (!info.isFile()) {
        read.error = Text::tr("%1 is no regular file; it was not opened.").arg(name);
        return read;
    }
    if (info.size() > MaxStyleSheetBytes) {
        read.error = styleSheetFaultMessage(StyleSheetFault::TooLarge, name);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = Text::tr("%1 could not be read: %2").arg(name, file.errorString());
        return read;
    }
    const QByteArray bytes = readBounded(file, MaxStyleSheetBytes + 1);
    const StyleSheetDecoding decoding = decodeStyleSheet(bytes);
    if (decoding.fault != StyleSheetFault::None)
        read.error = styleSheetFaultMessage(decoding.fault, name);
    else
        read.sheet = decoding.sheet;
    return read;
}

QString writeStyleSheetFile(const QString &path, const StyleSheetText &sheet)
{
    // The link's target is replaced, so that the link stays a link.
    const QFileInfo info(path);
    const QString target = info.isSymLink() ? info.canonicalFilePath() : path;
    return replaceFile(target.isEmpty() ? path : target, encodeStyleSheet(sheet));
}

QString writeStyleSheetColors(const QString &text, const SchemeReading &schemeReading,
                              const std::array<std::optional<Rgb>, 6> &colors, ColorScheme scheme)
{
    // The dark scheme is edited only where it is written for itself; a colour both schemes share
    // gets a rule of its own in a dark group instead, so that the light scheme stays as it is.
    SchemeReading darkReading;
    if (scheme == ColorScheme::Dark) {
        darkReading = schemeReading;
        for (std::optional<RoleSource> &source : darkReading.sources) {
            if (source && !source->schemeOnly)
                source.reset();
        }
    }
    const SchemeReading &reading = scheme == ColorScheme::Dark ? darkReading : schemeReading;

    // Each role's colour after the save: the new one, else the one the sheet gives.
    std::array<std::optional<Rgb>, 6> after = colors;
    for (size_t i = 0; i < after.size(); ++i) {
        if (!after[i])
            after[i] = reading.colors[i];
    }

    // The roles that share each written colour, in the order of the page properties.
    std::map<QList<qsizetype>, QList<Element>> places;
    for (Element role : PagePropertyOrder) {
        if (const std::optional<RoleSource> &source = reading.sources[size_t(role)])
            places[placesOf(*source)].append(role);
    }

    QList<TextEdit> edits;
    std::map<Element, Rgb> added;
    const auto changed = [&](Element role) {
        return colors[size_t(role)] && colors[size_t(role)] != reading.colors[size_t(role)];
    };
    std::optional<SharedProperties> shared;
    for (const auto &[place, roles] : places) {
        // The written colour changes only where every role that shares it takes one new colour,
        // and no component of the site shares it: otherwise the roles that changed get rules of
        // their own, and the colour the author wrote stays for all that use it.
        const Rgb written = colors[size_t(roles.front())].value_or(*reading.colors[size_t(roles.front())]);
        if (!std::any_of(roles.cbegin(), roles.cend(), changed))
            continue;
        const RoleSource &source = *reading.sources[size_t(roles.front())];
        bool together = std::all_of(roles.cbegin(), roles.cend(), [&](Element role) {
            return changed(role) && *colors[size_t(role)] == written;
        });
        if (together) {
            if (!shared)
                shared.emplace(text, schemeReading);
            together = !shared->shared(source);
        }
        std::optional<QList<TextEdit>> rewrite =
            together ? rewriteCssColor(tokenSpan(source.value), written) : std::nullopt;
        if (rewrite && !fits(edits, *rewrite))
            rewrite.reset();
        if (rewrite) {
            for (const TextEdit &edit : *rewrite) {
                if (!edits.contains(edit))
                    edits.append(edit);
            }
            continue;
        }
        for (Element role : roles) {
            if (changed(role))
                added[role] = *colors[size_t(role)];
        }
    }
    for (Element role : PagePropertyOrder) {
        // A role given in a way that cannot be edited keeps it: a rule added after it would undo
        // what the author wrote.
        if (!reading.sources[size_t(role)] && !reading.readOnly[size_t(role)] && changed(role))
            added[role] = *colors[size_t(role)];
    }
    // An unvisited link that is hovered or pressed matches :link too: a link rule added at the end
    // would give those states its colour where it weighs as much as their own rules; they come
    // again after it.
    if (const auto link = added.find(Element::Link); link != added.end()) {
        for (Element later : {Element::Hover, Element::Alink}) {
            if (!added.count(later) && after[size_t(later)] && after[size_t(later)] != link->second &&
                addedRuleFor(later, schemeReading).weight <= addedRuleFor(Element::Link, schemeReading).weight)
                added[later] = *after[size_t(later)];
        }
    }

    QString result = applyTextEdits(text, edits);
    if (added.empty())
        return result;
    const QString lineEnd = text.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    if (!result.isEmpty() && !result.endsWith(u'\n'))
        result += lineEnd;
    if (!result.isEmpty())
        result += lineEnd;
    // The rules' selectors weigh what the rules they override weigh, also where that rule gives both
    // schemes the colour (the dark group's reading above no longer points at it).
    if (scheme == ColorScheme::Light)
        return result + addedRules(added, schemeReading, lineEnd);
    QString rules = addedRules(added, schemeReading, lineEnd);
    rules.replace(lineEnd, lineEnd + QStringLiteral("  "));
    rules.chop(2);
    return result + QStringLiteral("@media (prefers-color-scheme: dark) {") + lineEnd + QStringLiteral("  ") + rules +
           u'}' + lineEnd;
}

QList<Element> missingStyleSheetColors(const SchemeReading &reading, const std::array<std::optional<Rgb>, 6> &colors)
{
    QList<Element> missing;
    for (Element role : AllElements) {
        if (colors[size_t(role)] && reading.colors[size_t(role)] != colors[size_t(role)])
            missing.append(role);
    }
    return missing;
}

namespace {

// One scheme of the text, with the roles the user pointed at declarations taken from them.
SchemeReading readScheme(QStringView text, StyleSheetSyntax syntax, ColorScheme scheme, const RolePointers &pointers)
{
    SchemeReading reading = readStyleSheetScheme(text, syntax, scheme);
    const auto &pointed = pointers.of(scheme);
    if (std::any_of(pointed.cbegin(), pointed.cend(), [](const auto &key) { return key.has_value(); }))
        pointRoles(reading, scheme, styleSheetColorDeclarations(text, syntax), pointed);
    return reading;
}

} // namespace

StyleSheetSchemes readStyleSheetSchemes(QStringView text, StyleSheetSyntax syntax, const RolePointers &pointers)
{
    StyleSheetSchemes readings;
    readings.light = readScheme(text, syntax, ColorScheme::Light, pointers);
    readings.dark =
        readings.light.hasDarkScheme ? readScheme(text, syntax, ColorScheme::Dark, pointers) : readings.light;
    return readings;
}

StyleSheetWriting writeStyleSheetSchemes(const QString &text, StyleSheetSyntax syntax,
                                         const StyleSheetSchemes &readings,
                                         const std::array<std::optional<Rgb>, 6> &light,
                                         const std::array<std::optional<Rgb>, 6> &dark, const RolePointers &pointers)
{
    using Colors = std::array<std::optional<Rgb>, 6>;
    StyleSheetWriting writing;
    writing.text = writeStyleSheetColors(text, readings.light, light);
    // What each scheme must give after the save: the new colours, and the others as they were
    // (where the sheet gives them in a way that can be edited).
    Colors expectedLight = light;
    for (size_t i = 0; i < expectedLight.size(); ++i) {
        if (!expectedLight[i] && !readings.light.readOnly[i])
            expectedLight[i] = readings.light.colors[i];
    }
    Colors expectedDark;
    // The dark scheme as the text stands after each step; each text is read once.
    std::optional<SchemeReading> darkNow;
    if (readings.light.hasDarkScheme) {
        darkNow = writing.text == text ? readings.dark : readScheme(writing.text, syntax, ColorScheme::Dark, pointers);
        Colors darkWrite;
        for (size_t i = 0; i < expectedDark.size(); ++i) {
            // A scheme the user did not edit keeps every colour it gives, also where the light
            // edit changed a value both schemes share: the dark group then gives it again.
            if (dark[i] && !readings.dark.readOnly[i])
                expectedDark[i] = dark[i];
            else if (readings.dark.colors[i] && !readings.dark.readOnly[i])
                expectedDark[i] = readings.dark.colors[i];
            if (expectedDark[i] && expectedDark[i] != darkNow->colors[i] && !darkNow->readOnly[i])
                darkWrite[i] = expectedDark[i];
        }
        if (std::any_of(darkWrite.cbegin(), darkWrite.cend(), [](const auto &color) { return color.has_value(); })) {
            writing.text = writeStyleSheetColors(writing.text, *darkNow, darkWrite, ColorScheme::Dark);
            darkNow.reset();
        }
    }
    writing.readings.light = readScheme(writing.text, syntax, ColorScheme::Light, pointers);
    writing.readings.dark = !writing.readings.light.hasDarkScheme ? writing.readings.light
                            : darkNow                             ? std::move(*darkNow)
                                      : readScheme(writing.text, syntax, ColorScheme::Dark, pointers);
    writing.missing = missingStyleSheetColors(writing.readings.light, expectedLight);
    for (Element role : missingStyleSheetColors(writing.readings.dark, expectedDark)) {
        if (!writing.missing.contains(role))
            writing.missing.append(role);
    }
    return writing;
}

StyleSheetLoad loadStyleSheet(const QString &path, const RolePointers &pointers)
{
    StyleSheetLoad load;
    load.path = QFileInfo(path).absoluteFilePath();
    StyleSheetFileRead read = readStyleSheetFile(path);
    if (!read.error.isEmpty()) {
        load.error = read.error;
        return load;
    }
    load.sheet = std::move(read.sheet);
    load.syntax = QFileInfo(path).suffix().compare(u"scss", Qt::CaseInsensitive) == 0 ? StyleSheetSyntax::Scss
                                                                                      : StyleSheetSyntax::Css;
    load.pointers = pointers;
    load.readings = readStyleSheetSchemes(load.sheet.text, load.syntax, pointers);
    return load;
}

StyleSheetSaveResult saveStyleSheet(const StyleSheetSaveJob &job)
{
    StyleSheetSaveResult result;
    StyleSheetWriting writing =
        writeStyleSheetSchemes(job.sheet.text, job.syntax, job.readings, job.light, job.dark, job.pointers);
    const QString name = QFileInfo(job.target).fileName();
    if (!writing.missing.isEmpty()) {
        result.error = Text::tr("%1 was not saved: the %2 colour could not be written into it. It seems to end "
                                "inside an unfinished rule, comment or string; finish it in an editor and save "
                                "again.")
                           .arg(name, pageRoleNames(writing.missing));
        return result;
    }
    result.written = job.sheet;
    result.written.text = std::move(writing.text);
    if (const QString error = writeStyleSheetFile(job.target, result.written); !error.isEmpty()) {
        result.error = Text::tr("%1 could not be saved: %2").arg(name, error);
        return result;
    }
    result.readings = std::move(writing.readings);
    return result;
}
