/*
 * Produces the Help menu texts and reads the release notes. The licence and mailing-list texts are
 * translatable lines joined with CR LF. readReleaseNotes checks the path in a fixed order: that it
 * exists, that it is a file that opens, that the read gives no error, and that it is within the
 * size limit. Each failed check returns empty text with its own message for the user, and only a
 * read that passes every check returns text with an empty error.
 */
#include "helptexts.h"
#include "boundedread.h"

#include "core/codepage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Gives this file's strings a tr() under the translation context HelpTexts, so they are looked up
// in translations under that name.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

} // namespace

QString licenseText()
{
    const QStringList paragraphs = {
        Text::tr("Chromaset is freeware. You may use it free of charge, at home, at work or at school, on as "
                 "many computers as you like and for as long as you like."),
        Text::tr("You may give copies of Chromaset to anyone, as long as each copy is complete and unchanged, "
                 "with this licence, its help and its release notes, and you ask nothing for it beyond the "
                 "cost of the medium that carries it. Selling Chromaset, or bundling it with a product that "
                 "is sold, needs the author's written permission."),
        Text::tr("Chromaset comes as it is, without a warranty of any kind, express or implied. The author is "
                 "not liable for any loss or damage that comes from using it or from being unable to use it; "
                 "keep copies of the pages and data files you care about."),
        Text::tr("The colours, schemes, tags and other text you make with Chromaset are yours, to use in your "
                 "own web pages or anywhere else without restriction. The program, its help, its icon and its "
                 "artwork remain the work of their author."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

QString mailingListText()
{
    // The addresses and "OR" are not passed through tr(), so they stay the same in every language.
    const QStringList lines = {
        Text::tr("This program has a mailing list which informs subscribers of updates."),
        Text::tr("If you wish to join then go to the following web site:"),
        Addresses::MailingListWebSite,
        QStringLiteral("OR"),
        Text::tr("Send an e-mail to: ") + Addresses::MailingListMail,
    };
    return lines.join(QStringLiteral("\r\n"));
}

ReleaseNotes readReleaseNotes(const QString &path)
{
    const QFileInfo info(path);
    // A missing file gets its own message, apart from one that exists but cannot be opened or
    // read.
    if (!info.exists())
        return {{}, Text::tr("The release notes were not found.\n\nThe file \"%1\" is missing.").arg(path)};
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        // A directory or other non-file path gets a fixed reason, because QFile's error string
        // would only describe a failed open.
        const QString reason = info.isFile() ? file.errorString() : Text::tr("It is not a file.");
        return {{}, Text::tr("The release notes could not be read from \"%1\".\n\n%2").arg(path, reason)};
    }
    // The limit plus one byte is requested so that a result longer than MaxReleaseNotesBytes shows
    // that the file is over the limit.
    const QByteArray bytes = readBounded(file, MaxReleaseNotesBytes + 1);
    // The read error is checked before the size, so a failed read reports the device's error
    // rather than a size.
    if (file.error() != QFileDevice::NoError) {
        return {{}, Text::tr("The release notes could not be read from \"%1\".\n\n%2").arg(path, file.errorString())};
    }
    if (bytes.size() > MaxReleaseNotesBytes) {
        return {{},
                Text::tr("The release notes in \"%1\" are too large to show (more than %2 bytes).")
                    .arg(path)
                    .arg(MaxReleaseNotesBytes)};
    }
    return {CodePage::toUnicode(bytes), {}};
}
