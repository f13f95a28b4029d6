#pragma once

#include <QString>

// The value of a decimal colour field: the number at the start of its text (leading blanks, an
// optional sign, digits with at most one decimal point); an empty or non-numeric text reads 0,
// "12a" reads 12.
double leadingNumber(const QString &text);

// To the nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
int roundHalfEven(double value);

// What a new text of a decimal colour field does (channel 0 red, 1 green, 2 blue): a value above
// 255 replaces the text with "255"; one below 0 replaces it with "0" (blue: with the empty text,
// which reads 0); anything else gives the channel its value rounded half to even. A replaced text
// is read again as a new text.
struct DecimalEntry
{
    bool replaceText = false;
    QString text;  // the replacement
    int value = 0; // the channel's value when the text stays
};
DecimalEntry readDecimalEntry(int channel, const QString &text);

// A hexadecimal entry as Enter completes it: six zeros appended, cut to six characters ("FF"
// gives "FF0000").
QString completeHexEntry(const QString &text);
