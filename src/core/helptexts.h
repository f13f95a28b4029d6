#pragma once

#include <QString>

// The texts and addresses of the Help menu and the about window. The addresses are the program's
// own; the program opens no other.
namespace Addresses {
inline const QString WebSite = QStringLiteral("https://chromaset.example.org/");
inline const QString Mail = QStringLiteral("chromaset@example.org");
inline const QString MailingListWebSite = QStringLiteral("https://chromaset.example.org/mailing-list/");
inline const QString MailingListMail = QStringLiteral("chromaset-subscribe@example.org");
} // namespace Addresses

// The licence terms: four paragraphs with an empty line between them (CR LF twice), and no line
// end after the last.
QString licenseText();

// What the mailing list offers and how to join: five lines joined by CR LF, none after the last.
QString mailingListText();

// The text of release.txt, one character for each byte (Windows-1252), or a message for the user
// when the file is missing, cannot be read or is too large to show.
struct ReleaseNotes
{
    QString text;
    QString error; // empty when the text was read
};
ReleaseNotes readReleaseNotes(const QString &path);

// The largest release.txt shown; the notes the program ships take a few kilobytes.
constexpr qint64 MaxReleaseNotesBytes = 1024 * 1024;
