/*
 * Rebuilds MainForm's Colors and Schemes submenus from the names in colors.crs and schemes.crs,
 * and hides a submenu whose file is reported missing. Each Load function reads the names with
 * readNames and, only if the read succeeds, passes them to rebuildMenu together with MainForm's
 * item list and click handler. rebuildMenu reuses the items it has, adds or deletes items to match
 * the names, and keeps the first item even when the list is empty. A failed read changes nothing.
 */
#include "presetmenus.h"
#include "core/presetrecords.h"
#include "core/recordfile.h"

#include "core/datafiles.h"
#include "core/helptexts.h"
#include "mainform.h"
#include "platform/dialogs.h"

#include <QMenu>

namespace {

// Rebuilds a submenu from the names of its file's records. Item i stands for record i + 1; the
// first item always exists, further ones are added below the last and dropped when the list
// shrinks. With no record the submenu is disabled and the first item hidden.
void rebuildMenu(MainForm &window, QMenu *submenu, QList<QAction *> &items, const QStringList &names,
                 void (MainForm::*handler)(int))
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        // One new item is made each time i reaches the end of the list, so the existing items are
        // reused first.
        if (i == items.size()) {
            const QList<QAction *> actions = submenu->actions();
            // The new item goes just below the last list item, above whatever follows it; at the
            // menu's end value() gives null, and insertAction appends.
            QAction *below = actions.value(actions.indexOf(items.last()) + 1);
            auto *item = new QAction(submenu);
            item->setObjectName(items.first()->objectName());
            submenu->insertAction(below, item);
            // The index is captured by value, so the third item calls handler(2).
            const int index = int(i);
            QObject::connect(item, &QAction::triggered, &window,
                             [&window, handler, index] { (window.*handler)(index); });
            items.append(item);
        }
        items[i]->setText(PresetMenuCaption(int(i + 1), names[i]));
        items[i]->setEnabled(true);
        items[i]->setVisible(true);
    }
    // Surplus items are deleted, keeping at least one; for example, 5 items and 2 names delete 3,
    // and 0 names keep 1, hidden below.
    while (items.size() > qMax<qsizetype>(names.size(), 1))
        delete items.takeLast();
    if (names.isEmpty())
        items.first()->setVisible(false);
    submenu->menuAction()->setEnabled(!names.isEmpty());
}

template <class Preset> bool readNames(const MainForm &window, const QString &fileName, QStringList &names)
{
    // Each record is Preset::Size bytes long.
    const RecordFile::ReadResult read = RecordFile::read(window.dataFile(fileName), Preset::Size);
    // On failure the names stay untouched, and the caller skips the rebuild.
    if (!read.error.isEmpty())
        return false;
    for (const QByteArray &record : read.records)
        names << Preset::decode(record).name();
    return true;
}

void reportFileError(MainForm &window, QMenu *submenu, const QString &error, const QString &file, const QString &menu)
{
    if (error.isEmpty())
        return;
    MsgBox(
        QStringLiteral("%1 file is missing, Contact the Author (%2) for a copy.   The %3 menu will not be accessible")
            .arg(file, Addresses::Mail, menu),
        MsgBoxButtons::Ok, &window);
    // Nothing in these functions shows the submenu again.
    submenu->menuAction()->setVisible(false);
}

} // namespace

void LoadColorsMenu(MainForm &window)
{
    QStringList names;
    if (readNames<ColorPreset>(window, QStringLiteral("colors.crs"), names))
        rebuildMenu(window, window.mnuColors, window.mnuColor, names, &MainForm::mnuColor_Click);
}

void LoadSchemesMenu(MainForm &window)
{
    QStringList names;
    if (readNames<SchemePreset>(window, QStringLiteral("schemes.crs"), names))
        rebuildMenu(window, window.MnuSchemes, window.mnuScheme, names, &MainForm::mnuScheme_Click);
}

void ReportColorsFileError(MainForm &window, const QString &error)
{
    reportFileError(window, window.mnuColors, error, QStringLiteral("Colors(colors.crs)"), QStringLiteral("colors"));
}

void ReportSchemesFileError(MainForm &window, const QString &error)
{
    reportFileError(window, window.MnuSchemes, error, QStringLiteral("Schemes(schemes.crs)"),
                    QStringLiteral("schemes"));
}
