#pragma once

#include "core/stylesheetfile.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>

class PageDocument;

// The author's style sheet open beside the page: its file, its text as last read or saved, where
// each role's colour is written in it, and the page's colours when it was last read or saved. The
// sheet is modified while the page's colours differ from those; undoing back to them makes it
// unmodified again. A sheet with a dark scheme holds the colours of both: the page shows and edits
// one (PageDocument::colorScheme, which undo brings back too), and the colours the other had when
// the page last showed it are kept for it. Saving writes only what changed (stylesheetfile.h). The file and its folder
// are watched: a change by another program (written in place, renamed over the file, deleted and created again, as
// editors save) is told within a fraction of a second, once it has settled. Reading a sheet (loadStyleSheet) and saving
// one can run off the GUI thread: the results are taken here, where a result that a newer open or a close has made
// stale is dropped.
class AuthorStyleSheet : public QObject
{
    Q_OBJECT

public:
    explicit AuthorStyleSheet(PageDocument &document, QObject *parent = nullptr);

    bool hasSheet() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString sheetName() const;
    bool isModified() const { return m_modified; }
    // The reading of the scheme the page shows.
    const SchemeReading &reading() const { return readingOf(m_shown); }
    const SchemeReading &readingOf(ColorScheme scheme) const
    {
        return scheme == ColorScheme::Dark ? m_readings.dark : m_readings.light;
    }
    bool hasDarkScheme() const { return m_readings.light.hasDarkScheme; }
    StyleSheetSyntax syntax() const { return m_syntax; }
    const RolePointers &pointers() const { return m_pointers; }
    // Takes a role of a scheme from the declaration (or, with none, as the sheet's rules give it):
    // the sheet now holds the declaration's colour for it.
    void pointRole(ColorScheme scheme, Element role, const std::optional<DeclarationKey> &declaration);
    ColorScheme shownScheme() const { return m_shown; }
    // The colours of a scheme as the page last showed them (or as the sheet gives them).
    std::array<Rgb, 6> colorsOf(ColorScheme scheme) const;
    // The sheet's text as last read or saved; the reading's places point into it.
    const QString &sheetText() const { return m_sheet.text; }

    // Holds the sheet read as the open sheet; the page is left as it is, modified until the caller
    // gives it the sheet's colours. On failure (load.error) that message, and whatever was open
    // stays open.
    QString adopt(const StyleSheetLoad &load);
    // Reads the file and holds it. pointers: the declarations the user chose for its roles before.
    QString openSheet(const QString &path, const RolePointers &pointers = {})
    {
        return adopt(loadStyleSheet(path, pointers));
    }
    // Writes the page's colours into the file at path (the open sheet's when empty), which becomes
    // the open sheet. A message for the user on failure, with nothing changed.
    QString save(const QString &path = {});
    // The same on a worker thread: saveFinished tells how it went. The colours saved are the
    // page's when it started; a change made while it runs stays a change. A save already running
    // is finished first.
    void saveInBackground(const QString &path = {});
    bool isSaving() const { return m_saving.has_value(); }
    // Waits for a save that is running, and takes its result.
    void finishSaving();
    void close();
    // The roles the page has changed that the sheet gives in a way that cannot be edited
    // (SchemeReading::readOnly): a save leaves them as the sheet has them.
    QList<Element> readOnlyChanges() const;
    // Whether the file no longer holds what was last read from it or saved into it.
    bool fileChangedOnDisk() const;

Q_SIGNALS:
    // Opened, closed, saved, or modified or unmodified by a change of the page.
    void stateChanged();
    // A save in the background ended: an empty text, or the message for the user.
    void saveFinished(const QString &error);
    // Another program changed the file, or took it away.
    void changedOnDisk();
    void removedFromDisk();

private:
    // A save as it was asked for: what is written, and the colours of both schemes at that moment.
    struct SaveRequest
    {
        StyleSheetSaveJob job;
        std::array<std::array<Rgb, 6>, 2> colors;
        quint64 generation = 0;
    };
    SaveRequest saveRequest(const QString &path) const;
    QString takeSave(const SaveRequest &request, const StyleSheetSaveResult &result);
    bool differsFromSaved() const;
    void followPage();
    void watch();
    void checkDisk();
    std::array<Rgb, 6> pageColors() const;

    PageDocument &m_document;
    QString m_path;
    StyleSheetText m_sheet;
    StyleSheetSyntax m_syntax = StyleSheetSyntax::Css;
    StyleSheetSchemes m_readings;
    RolePointers m_pointers;
    // By scheme (light, dark): the colours the sheet holds, and those the page last had.
    std::array<std::array<Rgb, 6>, 2> m_saved{};
    std::array<std::array<Rgb, 6>, 2> m_edited{};
    ColorScheme m_shown = ColorScheme::Light;
    bool m_modified = false;
    // The file's bytes as last read or written, and whether it was found missing since.
    QByteArray m_known;
    bool m_missing = false;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    // Changes with every open and close: a save's result for an earlier sheet is dropped.
    quint64 m_generation = 0;
    std::optional<SaveRequest> m_saving;
    QFutureWatcher<StyleSheetSaveResult> m_saveWatcher;
};
