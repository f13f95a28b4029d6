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
    connect(&m_document, &PageDocument::colorSchemeChanged, this, &AuthorStyleSheet::followPage);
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

namespace {

size_t index(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark ? 1 : 0;
}

} // namespace

std::array<Rgb, 6> AuthorStyleSheet::colorsOf(ColorScheme scheme) const
{
    return scheme == m_shown ? pageColors() : m_edited[index(scheme)];
}

QString AuthorStyleSheet::openSheet(const QString &path, const RolePointers &pointers)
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
    m_pointers = pointers;
    m_readings = ReadStyleSheetSchemes(m_sheet.text, m_syntax, m_pointers);
    watch();
    // What the sheet holds: its colours, and the page's own for the roles it does not give.
    const std::array<Rgb, 6> page = pageColors();
    for (ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        std::array<Rgb, 6> &saved = m_saved[index(scheme)];
        saved = page;
        for (size_t i = 0; i < saved.size(); ++i) {
            if (const std::optional<Rgb> color = readingOf(scheme).colors[i])
                saved[i] = *color;
        }
        m_edited[index(scheme)] = saved;
    }
    // The caller shows the light scheme.
    m_shown = ColorScheme::Light;
    m_edited[0] = page;
    m_modified = differsFromSaved();
    Q_EMIT stateChanged();
    return {};
}

bool AuthorStyleSheet::differsFromSaved() const
{
    return colorsOf(ColorScheme::Light) != m_saved[0] || (hasDarkScheme() && colorsOf(ColorScheme::Dark) != m_saved[1]);
}

void AuthorStyleSheet::markSaved()
{
    m_saved[index(m_shown)] = pageColors();
    m_modified = false;
    Q_EMIT stateChanged();
}

QString AuthorStyleSheet::save(const QString &path)
{
    const QString target = path.isEmpty() ? m_path : QFileInfo(path).absoluteFilePath();
    std::array<std::array<std::optional<Rgb>, 6>, 2> changed;
    for (ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        const std::array<Rgb, 6> colors = colorsOf(scheme);
        for (size_t i = 0; i < colors.size(); ++i) {
            if (colors[i] != m_saved[index(scheme)][i] && !readingOf(scheme).readOnly[i])
                changed[index(scheme)][i] = colors[i];
        }
    }
    StyleSheetText written = m_sheet;
    StyleSheetWriting writing =
        WriteStyleSheetSchemes(m_sheet.text, m_syntax, m_readings, changed[0], changed[1], m_pointers);
    written.text = writing.text;
    const QString name = QFileInfo(target).fileName();
    if (!writing.missing.isEmpty()) {
        return QStringLiteral("%1 was not saved: the %2 colour could not be written into it. It seems to end "
                              "inside an unfinished rule, comment or string; finish it in an editor and save again.")
            .arg(name, PageRoleNames(writing.missing));
    }
    if (const QString error = WriteStyleSheetFile(target, written); !error.isEmpty())
        return QStringLiteral("%1 could not be saved: %2").arg(name, error);
    m_path = target;
    m_sheet = written;
    m_known = EncodeStyleSheet(m_sheet);
    m_missing = false;
    // The scheme not shown holds what the sheet now gives it: a colour both schemes share that
    // the shown one changed has changed for it too. Its other colours stay as it showed them.
    m_readings = std::move(writing.readings);
    const ColorScheme other = m_shown == ColorScheme::Light ? ColorScheme::Dark : ColorScheme::Light;
    std::array<Rgb, 6> &otherColors = m_edited[index(other)];
    for (size_t i = 0; i < otherColors.size(); ++i) {
        if (const std::optional<Rgb> color = readingOf(other).colors[i]; color && !readingOf(other).readOnly[i])
            otherColors[i] = *color;
    }
    m_saved[index(other)] = otherColors;
    watch();
    markSaved();
    return {};
}

void AuthorStyleSheet::pointRole(ColorScheme scheme, Element role, const std::optional<DeclarationKey> &declaration)
{
    m_pointers.of(scheme)[size_t(role)] = declaration;
    m_readings = ReadStyleSheetSchemes(m_sheet.text, m_syntax, m_pointers);
    if (const std::optional<Rgb> color = readingOf(scheme).colors[size_t(role)]) {
        m_saved[index(scheme)][size_t(role)] = *color;
        if (scheme != m_shown)
            m_edited[index(scheme)][size_t(role)] = *color;
    }
    m_modified = differsFromSaved();
    Q_EMIT stateChanged();
}

QList<Element> AuthorStyleSheet::readOnlyChanges() const
{
    QList<Element> roles;
    for (ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        const std::array<Rgb, 6> colors = colorsOf(scheme);
        for (Element role : AllElements) {
            if (readingOf(scheme).readOnly[size_t(role)] && colors[size_t(role)] != m_saved[index(scheme)][size_t(role)] &&
                !roles.contains(role))
                roles.append(role);
        }
    }
    return roles;
}

void AuthorStyleSheet::close()
{
    m_path.clear();
    m_sheet = {};
    m_readings = {};
    m_pointers = {};
    m_shown = ColorScheme::Light;
    m_known.clear();
    m_modified = false;
    watch();
    m_settle.stop();
    Q_EMIT stateChanged();
}

// The page shows the other scheme now (a switch, or undo across one): the colours the shown one
// last had stay with it.
void AuthorStyleSheet::followPage()
{
    if (!hasSheet())
        return;
    const ColorScheme shown = hasDarkScheme() ? m_document.colorScheme() : ColorScheme::Light;
    const bool switched = shown != m_shown;
    m_shown = shown;
    m_edited[index(m_shown)] = pageColors();
    const bool modified = differsFromSaved();
    if (modified != m_modified || switched) {
        m_modified = modified;
        Q_EMIT stateChanged();
    }
}
