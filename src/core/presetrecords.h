#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "core/rgb.h"

// The records of colors.crs and schemes.crs. Every field is text of fixed width in
// Windows-1252, left-aligned and filled with spaces; the fields keep the bytes as the file holds
// them, so an entry read and written again comes back byte for byte.

// A named colour: 26 bytes.
//
//   offset  width  field
//        0     20  Name
//       20      6  Color   RRGGBB in hexadecimal, as text
struct ColorPreset
{
    static constexpr qsizetype Size = 26;
    static constexpr qsizetype NameWidth = 20;
    static constexpr qsizetype ColorWidth = 6;

    QByteArray nameBytes = QByteArray(NameWidth, ' ');
    QByteArray colorBytes = QByteArray(ColorWidth, ' ');

    // The name as shown: without its trailing spaces (leading spaces stay).
    QString name() const;
    // Cut to 20 characters or filled with spaces; a character outside Windows-1252 becomes "?".
    void setName(const QString &text);
    // All six characters of the colour field.
    QString color() const;
    void setColor(const QString &hex);

    QByteArray encode() const;
    // Takes the first Size bytes; bytes missing at the end read as spaces.
    static ColorPreset decode(QByteArrayView record);
};

// A named scheme of five page colours: 70 bytes. The background comes first in the file.
//
//   offset  width  field
//        0     40  Name
//       40      6  BG      RRGGBB
//       46      6  Text
//       52      6  Link
//       58      6  Vlink
//       64      6  Alink
struct SchemePreset
{
    static constexpr qsizetype Size = 70;
    static constexpr qsizetype NameWidth = 40;
    static constexpr qsizetype ColorWidth = 6;

    QByteArray nameBytes = QByteArray(NameWidth, ' ');
    QByteArray bg = QByteArray(ColorWidth, ' ');
    QByteArray text = QByteArray(ColorWidth, ' ');
    QByteArray link = QByteArray(ColorWidth, ' ');
    QByteArray vlink = QByteArray(ColorWidth, ' ');
    QByteArray alink = QByteArray(ColorWidth, ' ');

    QString name() const;
    // Cut to 40 characters or filled with spaces.
    void setName(const QString &text);

    QByteArray encode() const;
    static SchemePreset decode(QByteArrayView record);
};

// A colour field's six characters (a colour number's hexadecimal digits, or whatever the file
// holds) and the field for a text of digits, cut to six or filled with spaces.
QString colorFieldText(QByteArrayView field);
QByteArray colorField(const QString &hex);
// The colour a field gives when it is applied: its digits read as the colour fields read them.
Rgb fieldColor(QByteArrayView field);

// The caption of the menu item of the entry in place k (counted from 1): the place modulo 100
// in two digits, " - " and the name ("01 - Sky"). An "&" of the name shows as itself.
QString presetMenuCaption(int place, const QString &name);
