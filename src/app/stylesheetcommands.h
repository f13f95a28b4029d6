#pragma once

#include "core/colordeclarations.h"
#include "core/schemereader.h"
#include "core/stylesheetfile.h"
#include "platform/windowslot.h"
#include "window/stylesheetwindow.h"

#include <QObject>
#include <QString>

class AuthorStyleSheet;
class PageDocument;
class PageHistory;
class Preferences;
class QAction;
class QMenu;
class QWidget;

// The author's own style sheet, opened beside the page: File > Open Stylesheet, Recent
// Stylesheets (the last eight), Save Stylesheet, Save Stylesheet As, Reload Stylesheet, Close
// Stylesheet, Stylesheet Colours (where the sheet gives each colour) and Dark Scheme, which shows
// and edits a sheet's dark scheme instead of its light one (one step of the history). Opening gives the page the sheet's colours,
// one step of the history; every change of a role's colour afterwards marks the sheet modified until it is saved or
// undone. When another program changes the file, the page follows it (one step) unless there are unsaved changes, which
// the user is asked about; a save over such a change asks too. Unsaved edits are never lost without
// the user's word: closing, opening another sheet, reloading and quitting ask first.
class StyleSheetCommands : public QObject
{
    Q_OBJECT

public:
    StyleSheetCommands(PageDocument &document, PageHistory &history, AuthorStyleSheet &sheet, Preferences &preferences,
                       QWidget *window);

    // Opens the sheet at path (after asking about unsaved edits in the one open); it is read on a
    // worker thread, and openFinished tells how it went. A sheet that cannot be opened is told and
    // nothing changes. False when the user kept the sheet that is open.
    bool openStyleSheet(const QString &path);
    void chooseStyleSheet();
    // Saves on a worker thread (AuthorStyleSheet::saveFinished), after asking whether to save over
    // another program's change; a failure is told.
    void save();
    void saveAs();
    // Saves at once; false when it failed (and was told) or the user said no.
    bool saveNow();
    void reload();
    void closeStyleSheet();
    // With unsaved edits, asks Save, Discard or Cancel; true when the caller may go on.
    bool mayLeaveEdits();
    void showColours();
    // Gives the page the colours of the sheet's light or dark scheme, as they were last shown.
    void showColorScheme(ColorScheme scheme);
    // Takes the role's colour from the declaration (none: as the sheet's rules give it), for the
    // scheme shown, remembered for the file; the page takes the colour as one step.
    void pointRole(Element role, const std::optional<DeclarationKey> &declaration);

Q_SIGNALS:
    // An open or reload asked for has ended: opened (the page shows the sheet) or not.
    void openFinished(bool opened);

private:
    void followChangeOnDisk();
    void startOpening(const QString &path, const QString &stepName);
    bool takeOpened(const StyleSheetLoad &load, const QString &stepName);
    bool maySaveOverDisk();
    void tellSaved(const QString &error);
    void remember(const QString &path);
    void rebuildRecentMenu();
    void showState();

    PageDocument &m_document;
    PageHistory &m_history;
    AuthorStyleSheet &m_sheet;
    Preferences &m_preferences;
    QWidget *m_window;
    QMenu *m_recent;
    QAction *m_save;
    QAction *m_saveAs;
    QAction *m_reload;
    QAction *m_close;
    QAction *m_dark;
    WindowSlot<StyleSheetWindow> m_colours;
    // Counts the opens asked for (and closes): a sheet read for an earlier one is dropped.
    quint64 m_openRequest = 0;
    // The roles a save leaves as the sheet has them, told once it is done.
    QList<Element> m_keptAsWritten;
};
