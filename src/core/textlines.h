#pragma once

#include <QList>
#include <QStringView>

// Places in a text as an editor shows them: line and column from 1, lines ended by LF, CR LF or
// CR, the column counted in UTF-16 code units (as SARIF counts by default); 0 and 0 for a place
// that is not in the text.
struct TextPlace
{
    int line = 0;
    int column = 0;

    bool inText() const { return line > 0; }
};

// The start of every line, found once, for the places of many offsets in a long text.
class TextLines
{
public:
    explicit TextLines(QStringView text);

    // The place of the character at offset (0 to the text's length).
    TextPlace placeOf(qsizetype offset) const;

private:
    QList<qsizetype> m_starts;
};
