/*
 * Reduces a style rule's selectors to the plain forms that can match an element carrying no class,
 * id or attribute, and weighs a selector's specificity as one integer. plainPrelude runs
 * plainSelectors over each selector of a rule. plainSelectors unwraps the first :where, :is,
 * :matches or :not call it finds and recurses on the rewritten text, so later calls are unwrapped
 * in turn; it uses splitTopLevel to separate the arguments. selectorWeight splits the arguments of
 * :is, :not and :matches the same way and calls itself on each one.
 */
#include "cssselectors.h"

#include <QRegularExpression>

#include <algorithm>

// Only parentheses and square brackets raise the depth, and a stray closer at depth 0 is ignored
// instead of driving it negative. Empty text still gives one empty part, and "a, :is(b, c)" gives
// "a" and ":is(b, c)".
QStringList splitTopLevel(QStringView text)
{
    QStringList parts;
    int depth = 0;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'(' || c == u'[')
            ++depth;
        else if ((c == u')' || c == u']') && depth > 0)
            --depth;
        else if (c == u',' && depth == 0) {
            parts.append(text.sliced(from, i - from).trimmed().toString());
            from = i + 1;
        }
    }
    parts.append(text.sliced(from).trimmed().toString());
    return parts;
}

QStringList plainSelectors(const QString &selector, int depth)
{
    static const QRegularExpression function(QStringLiteral(":(where|is|matches|not)\\("),
                                             QRegularExpression::CaseInsensitiveOption);
    if (!selector.contains(u'('))
        return {selector};
    const QRegularExpressionMatch match = function.match(selector);
    if (!match.hasMatch() || depth > 8)
        return {selector};
    // The function's arguments run to its matching parenthesis.
    int open = 1;
    // close starts just past the "(" that ends the match. After the loop it stands one past the
    // matching ")", so the arguments lie between capturedEnd and close - 1.
    qsizetype close = match.capturedEnd();
    for (; close < selector.size() && open > 0; ++close) {
        if (selector[close] == u'(')
            ++open;
        else if (selector[close] == u')')
            --open;
    }
    if (open > 0)
        return {};
    const QString before = selector.first(match.capturedStart());
    const QString after = selector.sliced(close);
    const QStringList arguments =
        splitTopLevel(QStringView(selector).sliced(match.capturedEnd(), close - 1 - match.capturedEnd()));
    if (match.captured(1).compare(u"not", Qt::CaseInsensitive) == 0) {
        // :not() holds for the plain element when each argument names a class, id or attribute
        // (but a link's href, which it has); of anything else (":not(:hover)", ":not(body)") it
        // cannot be told here.
        const bool holds = std::all_of(arguments.cbegin(), arguments.cend(), [](const QString &argument) {
            return !argument.isEmpty() &&
                   (argument.startsWith(u'.') || argument.startsWith(u'#') || argument.startsWith(u'[')) &&
                   !argument.contains(u"href", Qt::CaseInsensitive);
        });
        return holds ? plainSelectors(before + after, depth + 1) : QStringList();
    }
    QStringList plain;
    for (const QString &argument : arguments) {
        // An element name goes first in its compound: ":is(a, body):hover" is "a:hover".
        const bool typed = !argument.isEmpty() && argument.front().isLetter();
        // With before "a", the argument "body" would make "abody", so that argument is passed
        // over. After a space or combinator, as in "nav :is(a, b)", the argument forms its own
        // compound.
        if (typed && !before.isEmpty() && !before.back().isSpace() && !QStringLiteral(">+~").contains(before.back()))
            continue;
        // Recursing on the rebuilt text unwraps any further call, whether inside the argument or
        // after it.
        plain += plainSelectors(before + argument + after, depth + 1);
    }
    return plain;
}

// One left-to-right scan counts ids, classes (with attributes and pseudo-classes) and element
// names. Attribute brackets and function arguments are jumped over, so their contents are not
// counted again as names.
int selectorWeight(QStringView selector)
{
    int ids = 0, classes = 0, names = 0;
    for (qsizetype i = 0; i < selector.size(); ++i) {
        const QChar c = selector[i];
        if (c == u'#') {
            ++ids;
        } else if (c == u'.' || c == u'[') {
            ++classes;
            if (c == u'[')
                i = std::max(i, selector.indexOf(u']', i));
        } else if (c == u':') {
            if (i + 1 < selector.size() && selector[i + 1] == u':') {
                ++names; // a pseudo-element
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            while (end < selector.size() && (selector[end].isLetterOrNumber() || selector[end] == u'-'))
                ++end;
            const QStringView name = selector.sliced(i + 1, end - i - 1);
            if (end < selector.size() && selector[end] == u'(') {
                int open = 1;
                qsizetype close = end + 1;
                for (; close < selector.size() && open > 0; ++close)
                    open += selector[close] == u'(' ? 1 : selector[close] == u')' ? -1 : 0;
                if (name.compare(u"where", Qt::CaseInsensitive) != 0) {
                    int most = 0;
                    const bool list = name.compare(u"is", Qt::CaseInsensitive) == 0 ||
                                      name.compare(u"not", Qt::CaseInsensitive) == 0 ||
                                      name.compare(u"matches", Qt::CaseInsensitive) == 0;
                    if (list) {
                        // Each argument's weight, less the 1 that selectorWeight always adds, is
                        // split back into its three counts. For :is(a, :hover) the arguments give
                        // 1 and 100, so the larger, 100, adds one class.
                        for (const QString &argument : splitTopLevel(selector.sliced(end + 1, close - end - 2)))
                            most = std::max(most, selectorWeight(argument) - 1);
                        ids += most / 10000;
                        classes += most / 100 % 100;
                        names += most % 100;
                    } else {
                        // Any other function, such as :nth-child(), counts as one pseudo-class.
                        ++classes;
                    }
                }
                i = close - 1;
                continue;
            }
            ++classes;
            i = end - 1;
        } else if (c.isLetter() || c == u'*') {
            if (c != u'*')
                ++names;
            while (i + 1 < selector.size() && (selector[i + 1].isLetterOrNumber() || selector[i + 1] == u'-'))
                ++i;
        }
    }
    // Classes and names are capped at 99 so each keeps its own two decimal places, which the split
    // above depends on. "a:hover" gives 1 + 100 + 1 = 102.
    return 1 + ids * 10000 + std::min(classes, 99) * 100 + std::min(names, 99);
}

QStringList plainPrelude(const QStringList &prelude)
{
    // A selector that stands for none adds nothing, so a rule can come back with an empty list.
    QStringList plain;
    for (const QString &selector : prelude)
        plain += plainSelectors(selector);
    return plain;
}

