#include "authorstylesheet.h"

#include "document/pagedocument.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// An editor's save is several steps (a new file written, renamed over the old one); the check
// waits until they have settled.
constexpr int SettleMilliseconds = 150;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(MaxStyleSheetBytes + 1);
}

} // namespace

AuthorStyleSheet::AuthorStyleSheet(PageDocument &document, QObject *parent) : QObject(parent), m_document(document)
{
    connect(&m_document, &PageDocument::elementColorChanged, this, &AuthorStyleSheet::followPage);
    connect(&m_document, &PageDocument::refreshed, this, &AuthorStyleSheet::followPage);
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &AuthorStyleSheet::checkDisk);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
}

// A file renamed over or deleted is no longer watched: the folder's change brings it back.
void AuthorStyleSheet::watch()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (!hasSheet())
        return;
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void AuthorStyleSheet::checkDisk()
{
    if (!hasSheet())
        return;
    watch();
    if (!QFileInfo::exists(m_path)) {
        if (!m_missing) {
            m_missing = true;
            Q_EMIT removedFromDisk();
        }
        return;
    }
    m_missing = false;
    if (fileBytes(m_path) != m_known)
        Q_EMIT changedOnDisk();
}

bool AuthorStyleSheet::fileChangedOnDisk() const
{
    return hasSheet() && QFileInfo::exists(m_path) && fileBytes(m_path) != m_known;
}

QString AuthorStyleSheet::sheetName() const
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

QString AuthorStyleSheet::openSheet(const QString &path)
{
    const StyleSheetFileRead read = ReadStyleSheetFile(path);
    if (!read.error.isEmpty())
        return read.error;
    m_path = QFileInfo(path).absoluteFilePath();
    m_sheet = read.sheet;
    m_known = EncodeStyleSheet(m_sheet);
    m_missing = false;
    m_syntax = QFileInfo(path).suffix().compare(u"scss", Qt::CaseInsensitive) == 0 ? StyleSheetSyntax::Scss
                                                                                   : StyleSheetSyntax::Css;
    m_reading = ReadStyleSheetScheme(m_sheet.text, m_syntax);
    watch();
    // What the sheet holds: its colours, and the page's own for the roles it does not give.
    m_saved = pageColors();
    for (size_t i = 0; i < m_saved.size(); ++i) {
        if (m_reading.colors[i])
            m_saved[i] = *m_reading.colors[i];
    }
    m_modified = pageColors() != m_saved;
    Q_EMIT stateChanged();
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
        if (page[i] != m_saved[i] && !m_reading.readOnly[i])
            changed[i] = page[i];
    }
    StyleSheetText written = m_sheet;
    written.text = WriteStyleSheetColors(m_sheet.text, m_reading, changed);
    SchemeReading reading = ReadStyleSheetScheme(written.text, m_syntax);
    const QString name = QFileInfo(target).fileName();
    // Every role as the page has it: the changed ones, and the others as the sheet gave them.
    std::array<std::optional<Rgb>, 6> expected = changed;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (!expected[i] && !m_reading.readOnly[i])
            expected[i] = m_reading.colors[i];
    }
    if (const QList<Element> missing = MissingStyleSheetColors(reading, expected); !missing.isEmpty()) {
        return QStringLiteral("%1 was not saved: the %2 colour could not be written into it. It seems to end "
                              "inside an unfinished rule, comment or string; finish it in an editor and save again.")
            .arg(name, PageRoleNames(missing));
    }
    if (const QString error = WriteStyleSheetFile(target, written); !error.isEmpty())
        return QStringLiteral("%1 could not be saved: %2").arg(name, error);
    m_path = target;
    m_sheet = written;
    m_known = EncodeStyleSheet(m_sheet);
    m_missing = false;
    m_reading = std::move(reading);
    watch();
    markSaved();
    return {};
}

QList<Element> AuthorStyleSheet::readOnlyChanges() const
{
    const std::array<Rgb, 6> page = pageColors();
    QList<Element> roles;
    for (Element role : AllElements) {
        if (m_reading.readOnly[size_t(role)] && page[size_t(role)] != m_saved[size_t(role)])
            roles.append(role);
    }
    return roles;
}

void AuthorStyleSheet::close()
{
    m_path.clear();
    m_sheet = {};
    m_reading = {};
    m_known.clear();
    m_modified = false;
    watch();
    m_settle.stop();
    Q_EMIT stateChanged();
}

void AuthorStyleSheet::followPage()
{
    if (!hasSheet())
        return;
    const bool modified = pageColors() != m_saved;
    if (modified != m_modified) {
        m_modified = modified;
        Q_EMIT stateChanged();
    }
}
