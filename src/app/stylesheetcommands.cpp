/*
 * Connects the stylesheet menu items with an AuthorStyleSheet and the page. Each item calls one
 * method here, and the sheet's signals for state, disk change, finished save and removal come back
 * to showState, followChangeOnDisk, tellSaved and a message. Opening goes through startOpening,
 * which reads the file on a worker thread; takeOpened applies the result only if m_openRequest has
 * not moved on since. Saves run in the background except saveNow, and both kinds report through
 * tellSaved, which relies on m_keptAsWritten being set just before the save. Colour changes to the
 * page are wrapped in PageHistory steps.
 */
#include "stylesheetcommands.h"
#include "commanditem.h"

#include "core/csscolor.h"
#include "document/authorstylesheet.h"
#include "document/pagedocument.h"
#include "document/pagehistory.h"
#include "document/preferences.h"
#include "platform/background.h"
#include "platform/dialogs.h"
#include "platform/notice.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

// Description and pattern pairs are separated by "|"; the dialogs get index 1 and translate the
// string where it is used.
const char *const StyleSheetFilter = QT_TRANSLATE_NOOP("StyleSheetCommands", "Style Sheets|*.css;*.scss|All Files|*.*");

} // namespace

StyleSheetCommands::StyleSheetCommands(PageDocument &document, PageHistory &history, AuthorStyleSheet &sheet,
                                       Preferences &preferences, QWidget *window)
    : QObject(window), m_document(document), m_history(history), m_sheet(sheet), m_preferences(preferences),
      m_window(window), m_colours([this] {
          // m_colours gets this factory, so each window it makes sends its scheme and role choices
          // back to showColorScheme and pointRole.
          auto *colours = new StyleSheetWindow(m_document, m_sheet, m_window);
          connect(colours, &StyleSheetWindow::colorSchemeChosen, this, &StyleSheetCommands::showColorScheme);
          connect(colours, &StyleSheetWindow::rolePointed, this, &StyleSheetCommands::pointRole);
          return colours;
      })
{
    newCommandItem(window, "mnuOpenStyleSheet", tr("&Open Stylesheet..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                   [this] { chooseStyleSheet(); });
    m_recent = newSubmenu(window, "mnuRecentStyleSheets", tr("Recent S&tylesheets"));
    // The recent list is built here once and again each time the submenu is about to show.
    connect(m_recent, &QMenu::aboutToShow, this, &StyleSheetCommands::rebuildRecentMenu);
    m_save = newCommandItem(window, "mnuSaveStyleSheet", tr("Sa&ve Stylesheet"), QKeySequence(Qt::CTRL | Qt::Key_S),
                            [this] { save(); });
    m_saveAs = newCommandItem(window, "mnuSaveStyleSheetAs", tr("Save Stylesheet &As..."),
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
    m_reload = newCommandItem(window, "mnuReloadStyleSheet", tr("Re&load Stylesheet"), {}, [this] { reload(); });
    m_close = newCommandItem(window, "mnuCloseStyleSheet", tr("Close Styles&heet"), {}, [this] { closeStyleSheet(); });
    newCommandItem(window, "mnuStyleSheetColours", tr("Stylesheet Colo&urs..."), {}, [this] { showColours(); });
    m_dark = newCommandItem(
        window, "mnuDarkScheme", tr("Dar&k Scheme"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), [this] {
            showColorScheme(m_sheet.shownScheme() == ColorScheme::Dark ? ColorScheme::Light : ColorScheme::Dark);
        });
    // Checkable so the item shows which scheme is on the page; showState keeps the check mark in
    // step with the sheet.
    m_dark->setCheckable(true);
    connect(&m_sheet, &AuthorStyleSheet::stateChanged, this, &StyleSheetCommands::showState);
    connect(&m_sheet, &AuthorStyleSheet::changedOnDisk, this, &StyleSheetCommands::followChangeOnDisk);
    connect(&m_sheet, &AuthorStyleSheet::saveFinished, this, &StyleSheetCommands::tellSaved);
    connect(&m_sheet, &AuthorStyleSheet::removedFromDisk, this, [this] {
        showMessage(tr("%1 was deleted or moved away by another program. Save Stylesheet writes it again.")
                        .arg(m_sheet.sheetName()),
                    MessageButtons::Ok, m_window);
    });
    // Both run here so the menus and their enabled states are right before the sheet sends any
    // signal.
    rebuildRecentMenu();
    showState();
}

void StyleSheetCommands::showState()
{
    const bool open = m_sheet.hasSheet();
    // All four items follow whether a sheet is open; Save and Save As are then narrowed again
    // below.
    for (QAction *item : {m_save, m_saveAs, m_reload, m_close})
        item->setEnabled(open);
    // One save at a time.
    m_save->setEnabled(open && !m_sheet.isSaving());
    m_saveAs->setEnabled(open && !m_sheet.isSaving());
    // Enabled only for a sheet that has a dark scheme, and checked only while that scheme is
    // shown.
    m_dark->setEnabled(open && m_sheet.hasDarkScheme());
    m_dark->setChecked(open && m_sheet.shownScheme() == ColorScheme::Dark);
}

void StyleSheetCommands::pointRole(Element role, const std::optional<DeclarationKey> &declaration)
{
    // With no sheet open, nothing is pointed or remembered.
    if (!m_sheet.hasSheet())
        return;
    m_sheet.pointRole(m_sheet.shownScheme(), role, declaration);
    // The pointers are stored for the sheet's path right away, even when the role now reads no
    // colour.
    m_preferences.setRolePointers(m_sheet.path(), m_sheet.pointers());
    // Only a role that the sheet now gives a colour changes the page; its name gets an upper-case
    // first letter for the step's label.
    if (const std::optional<Rgb> color = m_sheet.reading().colors[size_t(role)]) {
        QString name = pageRoleName(role);
        name[0] = name[0].toUpper();
        // The step stays open until the end of this scope, so the colour change is one undo.
        PageHistory::Step step(m_history, tr("Point %1 Colour").arg(name));
        m_document.setElementColors({{role, hexDigits(*color)}});
    }
}

void StyleSheetCommands::showColorScheme(ColorScheme scheme)
{
    // With no dark scheme, or with the asked-for scheme already shown, only the menu state is
    // refreshed, which also puts back the check mark that a click on Dark Scheme toggled.
    if (!m_sheet.hasDarkScheme() || scheme == m_sheet.shownScheme()) {
        showState();
        return;
    }
    const std::array<Rgb, 6> colors = m_sheet.colorsOf(scheme);
    PageHistory::Step step(m_history, scheme == ColorScheme::Dark ? tr("Dark Scheme") : tr("Light Scheme"));
    m_document.showColorScheme(scheme);
    QList<std::pair<Element, QString>> found;
    // Each element in AllElements takes its colour from the six-entry array at its own index.
    for (Element element : AllElements)
        found.append({element, hexDigits(colors[size_t(element)])});
    m_document.setElementColors(found);
    // A hover rule is applied only when that scheme's reading has one; otherwise the hover style
    // stays as it is.
    if (const std::optional<HoverRule> &hover = m_sheet.readingOf(scheme).hover)
        m_document.setHoverStyle(m_document.hoverStyle().withRule(*hover));
}

void StyleSheetCommands::showColours()
{
    m_colours->show();
    m_colours->raise();
    m_colours->activateWindow();
}

bool StyleSheetCommands::mayLeaveEdits()
{
    // A save still running is completed first, so isModified reflects its outcome.
    m_sheet.finishSaving();
    if (!m_sheet.isModified())
        return true;
    const MessageAnswer answer =
        showMessage(tr("%1 has changes that are not saved. Save them?").arg(m_sheet.sheetName()),
                    MessageButtons::SaveDiscardCancel, m_window);
    if (answer == MessageAnswer::Save)
        return saveNow();
    return answer == MessageAnswer::Discard;
}

// The sheet is read on a worker thread; the page takes its colours when it has been read, unless a
// newer open or a close came first.
void StyleSheetCommands::startOpening(const QString &path, const QString &stepName)
{
    // Each open takes a new number, for example A gets 1 and B gets 2; when A's read returns with
    // 1 against m_openRequest 2, it is dropped.
    const quint64 request = ++m_openRequest;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A copy of the page's colours, kept to tell later whether they were changed while the file
    // was being read.
    const PageScheme page = m_document.scheme();
    runInBackground(
        this,
        [absolute, pointers = m_preferences.rolePointers(absolute)] { return loadStyleSheet(absolute, pointers); },
        [this, request, page, stepName](const StyleSheetLoad &load) {
            if (request != m_openRequest)
                return;
            // Changes made while the file was read are asked about as any others.
            if (!(m_document.scheme() == page) && !mayLeaveEdits()) {
                // Even when the user keeps the edits, openFinished(false) is emitted, so a waiting
                // caller hears that the open ended.
                Q_EMIT openFinished(false);
                return;
            }
            Q_EMIT openFinished(takeOpened(load, stepName));
        });
}

bool StyleSheetCommands::takeOpened(const StyleSheetLoad &load, const QString &stepName)
{
    // When the sheet cannot adopt the load, the error is shown and the page is left untouched.
    if (const QString error = m_sheet.adopt(load); !error.isEmpty()) {
        showMessage(error, MessageButtons::Ok, m_window);
        return false;
    }
    {
        // The inner block closes the step before remember and the message, so the undo step holds
        // only the switch to light and the reading's colours.
        PageHistory::Step step(m_history, stepName);
        m_document.showColorScheme(ColorScheme::Light);
        m_document.applyReading(m_sheet.reading());
    }
    remember(m_sheet.path());
    const SchemeReading &reading = m_sheet.reading();
    // When the reading has no colour for any role, the user is told that the page's colours will
    // be added as new rules on save.
    if (std::none_of(reading.colors.cbegin(), reading.colors.cend(),
                     [](const std::optional<Rgb> &color) { return color.has_value(); }))
        showMessage(tr("%1 gives none of the page's colours (body, a, a:link, a:visited, a:hover, a:active). "
                       "Colours you set are added to it as new rules when you save.")
                        .arg(m_sheet.sheetName()),
                    MessageButtons::Ok, m_window);
    return true;
}

bool StyleSheetCommands::openStyleSheet(const QString &path)
{
    // The question about unsaved edits is answered before any read starts; false means nothing was
    // started and openFinished will not come.
    if (!mayLeaveEdits())
        return false;
    startOpening(path, tr("Open Stylesheet"));
    return true;
}

void StyleSheetCommands::chooseStyleSheet()
{
    // The dialog starts in the open sheet's folder, or in the home folder when no sheet is open.
    const QString directory = m_sheet.hasSheet() ? QFileInfo(m_sheet.path()).absolutePath() : QDir::homePath();
    const QString chosen = chooseFileToOpen(tr("Open Stylesheet"), directory, tr(StyleSheetFilter), 1, m_window);
    if (!chosen.isEmpty())
        openStyleSheet(chosen);
}

// Without unsaved changes the page follows the file; with them the user chooses.
void StyleSheetCommands::followChangeOnDisk()
{
    // The question is asked only when there are unsaved changes; any answer but Yes keeps them and
    // skips the reload.
    if (m_sheet.isModified() &&
        showMessage(
            tr("%1 was changed by another program. Reload it and lose the changes made here?").arg(m_sheet.sheetName()),
            MessageButtons::YesNo, m_window) != MessageAnswer::Yes)
        return;
    startOpening(m_sheet.path(), tr("Reload Stylesheet"));
}

bool StyleSheetCommands::maySaveOverDisk()
{
    // False with no sheet open; otherwise true unless the file changed on disk and the user did
    // not answer Yes.
    return m_sheet.hasSheet() &&
           (!m_sheet.fileChangedOnDisk() ||
            showMessage(tr("%1 was changed by another program since it was read. Save over those changes?")
                            .arg(m_sheet.sheetName()),
                        MessageButtons::YesNo, m_window) == MessageAnswer::Yes);
}

void StyleSheetCommands::save()
{
    // No second save starts while one is running.
    if (m_sheet.isSaving() || !maySaveOverDisk())
        return;
    // The roles left as written are taken before the save starts, so tellSaved can name them once
    // it is done.
    m_keptAsWritten = m_sheet.readOnlyChanges();
    m_sheet.saveInBackground();
}

void StyleSheetCommands::tellSaved(const QString &error)
{
    if (!error.isEmpty()) {
        showMessage(error, MessageButtons::Ok, m_window);
        return;
    }
    // The pointers are stored only when there are some, so a sheet with no pointed roles leaves
    // the stored ones alone.
    if (!m_sheet.pointers().isEmpty())
        m_preferences.setRolePointers(m_sheet.path(), m_sheet.pointers());
    remember(m_sheet.path());
    showNotice(m_window, tr("Saved %1").arg(m_sheet.sheetName()));
    if (!m_keptAsWritten.isEmpty()) {
        showMessage(tr("%1 gives the %2 colour in a way that cannot be edited here (such as transparent, currentColor "
                       "or color-mix()); it was left as the sheet has it.")
                        .arg(m_sheet.sheetName(), pageRoleNames(m_keptAsWritten)),
                    MessageButtons::Ok, m_window);
    }
}

bool StyleSheetCommands::saveNow()
{
    // A background save still running is finished first, so it does not overlap this one.
    m_sheet.finishSaving();
    if (!maySaveOverDisk())
        return false;
    m_keptAsWritten = m_sheet.readOnlyChanges();
    const QString error = m_sheet.save();
    // The result is told exactly as after a background save: as an error, or as a notice plus any
    // kept roles.
    tellSaved(error);
    return error.isEmpty();
}

void StyleSheetCommands::saveAs()
{
    if (!m_sheet.hasSheet() || m_sheet.isSaving())
        return;
    const QFileInfo current(m_sheet.path());
    // The dialog starts in the sheet's folder and offers its current file name.
    const SaveFileChoice choice = chooseFileToSave(tr("Save Stylesheet As"), current.absolutePath(), current.fileName(),
                                                   tr(StyleSheetFilter), 1, m_window);
    if (choice.path.isEmpty())
        return;
    m_keptAsWritten = m_sheet.readOnlyChanges();
    m_sheet.saveInBackground(choice.path);
}

void StyleSheetCommands::reload()
{
    if (!m_sheet.hasSheet())
        return;
    if (m_sheet.isModified() &&
        showMessage(tr("Reload %1 from the disk and lose the changes that are not saved?").arg(m_sheet.sheetName()),
                    MessageButtons::YesNo, m_window) != MessageAnswer::Yes)
        return;
    startOpening(m_sheet.path(), tr("Reload Stylesheet"));
}

void StyleSheetCommands::closeStyleSheet()
{
    if (m_sheet.hasSheet() && mayLeaveEdits()) {
        // Bumping the request makes a read still running for an earlier open get dropped when it
        // returns, instead of replacing the close.
        ++m_openRequest;
        m_sheet.close();
    }
}

void StyleSheetCommands::remember(const QString &path)
{
    m_preferences.addRecentStyleSheet(path);
    rebuildRecentMenu();
}

// The items are made again when the submenu opens, so that another copy's change of the list shows.
void StyleSheetCommands::rebuildRecentMenu()
{
    m_recent->clear();
    const QStringList recent = m_preferences.recentStyleSheets();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QString shown = QDir::toNativeSeparators(path);
        // Items are numbered from 1 as mnemonics; each "&" in the path is doubled so it shows as
        // itself and makes no mnemonic.
        QAction *item =
            m_recent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown.replace(u'&', QStringLiteral("&&"))));
        item->setObjectName(QStringLiteral("mnuRecentStyleSheet"));
        // Each item captures its own copy of the path.
        connect(item, &QAction::triggered, this, [this, path] { openStyleSheet(path); });
    }
    // The submenu is disabled while the list is empty.
    m_recent->menuAction()->setEnabled(!recent.isEmpty());
}
