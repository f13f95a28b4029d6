#include "authorstylesheet.h"

#include "document/pagedocument.h"

#include <QFileInfo>
#include <QStringList>

AuthorStyleSheet::AuthorStyleSheet(PageDocument &document, QObject *parent) : QObject(parent), m_document(document)
{
    connect(&m_document, &PageDocument::elementColorChanged, this, &AuthorStyleSheet::followPage);
    connect(&m_document, &PageDocument::refreshed, this, &AuthorStyleSheet::followPage);
}

QString AuthorStyleSheet::fileName() const
{
    return QFileInfo(m_path).fileName();
}

std::array<Rgb, 6> AuthorStyleSheet::pageColors() const
{
    std::array<Rgb, 6> colors;
    for (Element role : AllElements)
        colors[size_t(role)] = m_document.scheme()[role].Color;
    return colors;
}

QString AuthorStyleSheet::open(const QString &path)
{
    const StyleSheetFileRead read = ReadStyleSheetFile(path);
    if (!read.error.isEmpty())
        return read.error;
    m_path = QFileInfo(path).absoluteFilePath();
    m_sheet = read.sheet;
    m_reading = ReadStyleSheetScheme(m_sheet.text);
    markSaved();
    return {};
}

void AuthorStyleSheet::markSaved()
{
    m_saved = pageColors();
    m_modified = false;
    Q_EMIT stateChanged();
}

QString AuthorStyleSheet::save(const QString &path)
{
    const QString target = path.isEmpty() ? m_path : QFileInfo(path).absoluteFilePath();
    const std::array<Rgb, 6> page = pageColors();
    std::array<std::optional<Rgb>, 6> changed;
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i] != m_saved[i])
            changed[i] = page[i];
    }
    StyleSheetText written = m_sheet;
    written.text = WriteStyleSheetColors(m_sheet.text, m_reading, changed);
    SchemeReading reading = ReadStyleSheetScheme(written.text);
    const QString name = QFileInfo(target).fileName();
    // Every role as the page has it: the changed ones, and the others as the sheet gave them.
    std::array<std::optional<Rgb>, 6> expected = changed;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i])
            expected[i] = m_reading.colors[i];
    }
    if (const QList<Element> missing = MissingStyleSheetColors(reading, expected); !missing.isEmpty()) {
        QStringList roles;
        for (Element role : missing)
            roles.append(PageRoleName(role));
        return QStringLiteral("%1 was not saved: the %2 colour could not be written into it. It seems to end "
                              "inside an unfinished rule, comment or string; finish it in an editor and save again.")
            .arg(name, roles.join(QStringLiteral(", ")));
    }
    if (const QString error = WriteStyleSheetFile(target, written); !error.isEmpty())
        return QStringLiteral("%1 could not be saved: %2").arg(name, error);
    m_path = target;
    m_sheet = written;
    m_reading = std::move(reading);
    markSaved();
    return {};
}

void AuthorStyleSheet::close()
{
    m_path.clear();
    m_sheet = {};
    m_reading = {};
    m_modified = false;
    Q_EMIT stateChanged();
}

void AuthorStyleSheet::followPage()
{
    if (!isOpen())
        return;
    const bool modified = pageColors() != m_saved;
    if (modified != m_modified) {
        m_modified = modified;
        Q_EMIT stateChanged();
    }
}
