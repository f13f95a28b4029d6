#pragma once

#include <QString>

// Non-overlapping occurrences of pattern in text, searched from the left; with ignoreCase both
// are compared in upper case. The pattern is never empty.
int countOccurrences(const QString &text, const QString &pattern, bool ignoreCase);
// Position, counted from 1, of the n-th such occurrence (case-sensitive), or 0 if there are fewer.
int findOccurrence(int n, const QString &text, const QString &pattern);

// The path of file relative to the root directory of a web site: the leading folders that both
// share as a whole (compared without regard to case) are dropped, each folder of the root left
// over becomes "..", and separatorIn is turned into separatorOut. A root counts its last folder
// only when it ends with the separator.
QString relativeWebPath(QString root, QString file, const QString &separatorIn, const QString &separatorOut);
