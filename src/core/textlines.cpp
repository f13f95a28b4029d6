/*
 * Finds each line's start once, then maps an offset to its line and column by binary search over
 * those starts.
 */
#include "textlines.h"

#include <algorithm>

TextLines::TextLines(QStringView text)
{
    m_starts.append(0);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A CR ends a line only when no LF follows it, so CR LF ends just one line.
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n')))
            m_starts.append(i + 1);
    }
}

TextPlace TextLines::placeOf(qsizetype offset) const
{
    const auto next = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
    return {int(next - m_starts.cbegin()), int(offset - *(next - 1) + 1)};
}
