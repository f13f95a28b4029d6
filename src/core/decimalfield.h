#pragma once

#include <QString>

// The value of a decimal colour field: the number at the start of its text (leading blanks, an
// optional sign, digits with at most one decimal point); an empty or non-numeric text reads 0,
// "12a" reads 12.
double LeadingNumber(const QString &text);

// To the nearest whole number, a half to the even neighbour (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(double value);
