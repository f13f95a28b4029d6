/*
 * Counts and finds occurrences of a pattern, and turns a file path into one relative to a web
 * root. relativeWebPath drops the leading folders that root and file share, then puts one ".."
 * before the file for each separator left in the root.
 */
#include "webpath.h"

int countOccurrences(const QString &text, const QString &pattern, bool ignoreCase)
{
    const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    int count = 0;
    // Each search resumes past the whole match, so "aaaa" holds two "aa", not three.
    for (qsizetype at = text.indexOf(pattern, 0, cs); at >= 0; at = text.indexOf(pattern, at + pattern.size(), cs))
        ++count;
    return count;
}

int findOccurrence(int n, const QString &text, const QString &pattern)
{
    qsizetype from = 0;
    for (int found = 1;; ++found) {
        const qsizetype at = text.indexOf(pattern, from);
        if (at < 0)
            return 0;
        if (found == n)
            return int(at) + 1;
        from = at + pattern.size();
    }
}

QString relativeWebPath(QString root, QString file, const QString &separatorIn, const QString &separatorOut)
{
    const int folders = countOccurrences(root, separatorIn, true);
    for (int i = 0; i < folders; ++i) {
        // Searched in root itself: upper-casing may lengthen the text ("ß" becomes "SS"), and a
        // position in the upper-case form would then miss the separator in root.
        const int length = int(root.indexOf(separatorIn, 0, Qt::CaseInsensitive)) + 1;
        // Example: root "a\b\" and file "a\c.gif". The "a\" is dropped from both; after that, "b\"
        // never matches "c.", so the later passes change nothing.
        if (file.left(length).compare(root.left(length), Qt::CaseInsensitive) == 0) {
            file.remove(0, length);
            root.remove(0, length);
        }
    }
    // The root left over, "b\", holds one separator, so the result is "../c.gif".
    QString result = (QStringLiteral("..") + separatorOut).repeated(countOccurrences(root, separatorIn, true)) + file;
    if (separatorOut != separatorIn)
        result.replace(separatorIn, separatorOut);
    return result;
}
