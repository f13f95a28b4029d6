/*
 * Keeps an open style sheet's colours in step with the page and writes edits back to its file.
 * Page signals run followPage, which records the shown scheme's colours in m_edited and compares
 * them with m_saved; adopt, takeSave and pointRole set m_saved from the sheet's readings. Watch
 * events restart a single-shot timer whose timeout runs checkDisk against the last known bytes. A
 * save builds a SaveRequest, runs saveStyleSheet at once or on a worker, and hands the result to
 * takeSave, which drops it when m_generation has moved since the request.
 */
#include "authorstylesheet.h"
#include "core/boundedread.h"

#include "document/pagedocument.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtConcurrent>

namespace {

// An editor's save is several steps (a new file written, renamed over the old one); the check
// waits until they have settled.
constexpr int SettleMilliseconds = 150;

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    // A path that is not a file or cannot be opened yields empty bytes, which the callers compare
    // with m_known like any other content.
    return readBounded(file, MaxStyleSheetBytes + 1);
}

} // namespace

AuthorStyleSheet::AuthorStyleSheet(PageDocument &document, QObject *parent) : QObject(parent), m_document(document)
{
    // Every page colour change, refresh or scheme switch reaches followPage, which keeps m_edited
    // and the modified flag current.
    connect(&m_document, &PageDocument::elementColorChanged, this, &AuthorStyleSheet::followPage);
    connect(&m_document, &PageDocument::refreshed, this, &AuthorStyleSheet::followPage);
    connect(&m_document, &PageDocument::colorSchemeChanged, this, &AuthorStyleSheet::followPage);
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, &AuthorStyleSheet::checkDisk);
    // Each watch event restarts the single-shot timer, so a burst of events leads to one
    // checkDisk, a settle interval after the last event.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_saveWatcher, &QFutureWatcherBase::finished, this, &AuthorStyleSheet::finishSaving);
}

// A file renamed over or deleted is no longer watched: the folder's change brings it back.
void AuthorStyleSheet::watch()
{
    // All paths are dropped first, so a closed or replaced sheet leaves nothing watched; with no
    // sheet the method stops there.
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    if (!hasSheet())
        return;
    // The folder is always watched, so a file that is deleted and created again is noticed.
    m_watcher.addPath(QFileInfo(m_path).absolutePath());
    if (QFileInfo::exists(m_path))
        m_watcher.addPath(m_path);
}

void AuthorStyleSheet::checkDisk()
{
    if (!hasSheet())
        return;
    // Our own save is replacing the file: look again once it is done.
    if (m_saving) {
        // Restarting the timer puts the check off by another interval, again and again until
        // m_saving is empty.
        m_settle.start();
        return;
    }
    watch();
    if (!QFileInfo::exists(m_path)) {
        // m_missing makes removedFromDisk fire once for each disappearance; it is cleared when the
        // file is found again.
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
    // A missing file gives false here; checkDisk reports that case through removedFromDisk
    // instead.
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
        colors[size_t(role)] = m_document.scheme()[role].color;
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
    // The shown scheme is read live from the page, the other from what it last held in m_edited.
    return scheme == m_shown ? pageColors() : m_edited[index(scheme)];
}

QString AuthorStyleSheet::adopt(const StyleSheetLoad &load)
{
    if (!load.error.isEmpty())
        return load.error;
    // A save that is still running is taken for the old sheet before its state is replaced.
    finishSaving();
    // Bumping the generation makes takeSave drop any request built before this point.
    ++m_generation;
    m_path = load.path;
    m_sheet = load.sheet;
    m_known = encodeStyleSheet(m_sheet);
    m_missing = false;
    m_syntax = load.syntax;
    m_pointers = load.pointers;
    m_readings = load.readings;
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
        // Example: a sheet that gives only the text colour leaves the other five roles at the
        // page's colours in m_saved.
        m_edited[index(scheme)] = saved;
    }
    // The caller shows the light scheme.
    m_shown = ColorScheme::Light;
    // The light scheme's edited colours are the page's own, so the sheet counts as modified until
    // the caller gives the page the sheet's colours.
    m_edited[0] = page;
    m_modified = differsFromSaved();
    Q_EMIT stateChanged();
    return {};
}

bool AuthorStyleSheet::differsFromSaved() const
{
    return colorsOf(ColorScheme::Light) != m_saved[0] || (hasDarkScheme() && colorsOf(ColorScheme::Dark) != m_saved[1]);
}

AuthorStyleSheet::SaveRequest AuthorStyleSheet::saveRequest(const QString &path) const
{
    SaveRequest request;
    request.generation = m_generation;
    StyleSheetSaveJob &job = request.job;
    // An empty path keeps the open file; any other path is made absolute.
    job.target = path.isEmpty() ? m_path : QFileInfo(path).absoluteFilePath();
    job.sheet = m_sheet;
    job.syntax = m_syntax;
    job.readings = m_readings;
    job.pointers = m_pointers;
    for (ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        const std::array<Rgb, 6> colors = colorsOf(scheme);
        request.colors[index(scheme)] = colors;
        auto &changed = scheme == ColorScheme::Dark ? job.dark : job.light;
        for (size_t i = 0; i < colors.size(); ++i) {
            // Only roles that differ from the saved colours and can be edited go into the job; the
            // job leaves the other roles as it has them.
            if (colors[i] != m_saved[index(scheme)][i] && !readingOf(scheme).readOnly[i])
                changed[i] = colors[i];
        }
    }
    return request;
}

// The sheet holds what was saved: the colours of the request, where the sheet as written gives a
// colour that can be edited the colour it gives (a colour both schemes share that one changed has
// changed for the other too), and a scheme not shown that was not changed since follows it.
QString AuthorStyleSheet::takeSave(const SaveRequest &request, const StyleSheetSaveResult &result)
{
    // A stale request returns its error, empty on success, without touching any state, so the
    // newer sheet stays as it is.
    if (!result.error.isEmpty() || request.generation != m_generation)
        return result.error;
    m_path = request.job.target;
    m_sheet = result.written;
    m_known = encodeStyleSheet(m_sheet);
    m_missing = false;
    m_readings = result.readings;
    for (ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        std::array<Rgb, 6> saved = request.colors[index(scheme)];
        for (size_t i = 0; i < saved.size(); ++i) {
            if (const std::optional<Rgb> color = readingOf(scheme).colors[i]; color && !readingOf(scheme).readOnly[i])
                saved[i] = *color;
        }
        // The scheme not shown follows the file only if its colours have not changed since the
        // request was made.
        if (scheme != m_shown && m_edited[index(scheme)] == request.colors[index(scheme)])
            m_edited[index(scheme)] = saved;
        m_saved[index(scheme)] = saved;
    }
    watch();
    m_modified = differsFromSaved();
    Q_EMIT stateChanged();
    return {};
}

QString AuthorStyleSheet::save(const QString &path)
{
    // A running save is finished first, so its result cannot arrive after this one's.
    finishSaving();
    const SaveRequest request = saveRequest(path);
    return takeSave(request, saveStyleSheet(request.job));
}

void AuthorStyleSheet::saveInBackground(const QString &path)
{
    finishSaving();
    m_saving = saveRequest(path);
    m_saveWatcher.setFuture(QtConcurrent::run(saveStyleSheet, m_saving->job));
    Q_EMIT stateChanged();
}

void AuthorStyleSheet::finishSaving()
{
    if (!m_saving)
        return;
    m_saveWatcher.waitForFinished();
    const SaveRequest request = std::move(*m_saving);
    // m_saving is cleared before takeSave, so handlers of its signals already see isSaving as
    // false.
    m_saving.reset();
    const QString error = takeSave(request, m_saveWatcher.result());
    // takeSave emits stateChanged only on success, so after an error it is emitted here to show
    // that saving has stopped.
    if (!error.isEmpty())
        Q_EMIT stateChanged();
    Q_EMIT saveFinished(error);
}

void AuthorStyleSheet::pointRole(ColorScheme scheme, Element role, const std::optional<DeclarationKey> &declaration)
{
    m_pointers.of(scheme)[size_t(role)] = declaration;
    // The whole sheet is read again with the new pointers, for both schemes.
    m_readings = readStyleSheetSchemes(m_sheet.text, m_syntax, m_pointers);
    if (const std::optional<Rgb> color = readingOf(scheme).colors[size_t(role)]) {
        // The declaration's colour becomes the saved one. The shown scheme keeps the page's
        // colour, so it may now count as modified.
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
            // A read-only role that changed in both schemes is listed only once.
            if (readingOf(scheme).readOnly[size_t(role)] &&
                colors[size_t(role)] != m_saved[index(scheme)][size_t(role)] && !roles.contains(role))
                roles.append(role);
        }
    }
    return roles;
}

void AuthorStyleSheet::close()
{
    finishSaving();
    ++m_generation;
    m_path.clear();
    m_sheet = {};
    m_readings = {};
    m_pointers = {};
    m_shown = ColorScheme::Light;
    m_known.clear();
    m_modified = false;
    // With the path cleared, watch only removes paths; stopping the timer drops a check that is
    // already pending.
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
    // Without a dark scheme the light scheme is always taken, whatever the page shows.
    const ColorScheme shown = hasDarkScheme() ? m_document.colorScheme() : ColorScheme::Light;
    const bool switched = shown != m_shown;
    m_shown = shown;
    m_edited[index(m_shown)] = pageColors();
    const bool modified = differsFromSaved();
    // A switch is announced even when the modified flag stays the same, because shownScheme has
    // changed.
    if (modified != m_modified || switched) {
        m_modified = modified;
        Q_EMIT stateChanged();
    }
}
