#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

// The items of the program's text files (Windows-1252): on each line, items separated by a comma
// without spaces; a text between double quotes, with nothing inside escaped; a truth value as
// #TRUE# or #FALSE#; a number in plain decimal with a leading "-" when negative. Lines end in
// CR LF.
namespace TextItems {

// One item as it stands in the file.
struct Item
{
    QString text;        // a quoted text without its quotes; any other item trimmed of spaces
    bool quoted = false; // written between double quotes
    int line = 0;        // counted from 1
};

// Takes the items one after the other, whether a comma or a line end separates them; CR LF, LF
// and CR all end a line, and empty lines are skipped. After a closing quote, anything up to the
// next separator is ignored.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes);

    // The next item, or nothing at the end of the file.
    std::optional<Item> next();

private:
    void skipLineEnds();

    QString m_text;
    qsizetype m_position = 0;
    int m_line = 1;
};

// The item's value when it is of the kind asked for: a truth value written #TRUE# or #FALSE#
// (either case); a whole decimal number within [minimum, maximum]. A quoted item is a text only.
std::optional<bool> toBool(const Item &item);
std::optional<int64_t> toNumber(const Item &item, int64_t minimum, int64_t maximum);

// Builds the lines of a file, item by item.
class Writer
{
public:
    void text(const QString &value);
    void boolean(bool value);
    void number(int64_t value);
    // Ends the line (CR LF); the next item starts a new one.
    void endLine();

    const QByteArray &bytes() const { return m_bytes; }

private:
    void separate();

    QByteArray m_bytes;
    bool m_lineStarted = false;
};

} // namespace TextItems
