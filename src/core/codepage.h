#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Text in the program's data files: Windows-1252, one byte per character.
namespace CodePage {

// One byte per code point of text; a character that Windows-1252 cannot hold becomes "?" (a
// character outside the Basic Multilingual Plane too, one "?" for the pair of UTF-16 units).
// U+0081, U+008D, U+008F, U+0090 and U+009D give back the bytes they come from (see toUnicode).
QByteArray fromUnicode(const QString &text);

// Every byte reads back as one character. The five bytes that Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) read as the control characters of the same number, so that
// any bytes survive a read and a write unchanged.
QString toUnicode(QByteArrayView bytes);

// A fixed-width text field of exactly width bytes: the encoded text cut to width bytes or padded
// with spaces on the right.
QByteArray fixedField(const QString &text, qsizetype width);

// The text of a fixed-width field with its trailing spaces removed (leading spaces stay).
QString fieldText(QByteArrayView field);

} // namespace CodePage
