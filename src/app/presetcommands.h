#pragma once

#include "platform/windowslot.h"
#include "presets/organizecolorswindow.h"
#include "presets/organizeschemeswindow.h"

#include "core/rgb.h"

#include <QObject>
#include <utility>

class ColorEditor;
class PageDocument;
class PageHistory;
class Preferences;
class QAction;
class QMenu;

// The named colours and schemes of colors.crs and schemes.crs: the Colors and Schemes submenus of
// Presettings (one item per record, in file order, captioned "01 - Name"; past the 100th, submenus
// of 100 each; a submenu is enabled only while its file holds a record), applying an entry, adding the current colour or scheme,
// and the windows that organize the lists. Makes the window's items Add Current Color to Colors
// List and Add Current Scheme to List, and the two submenus with their Organize items.
class PresetCommands : public QObject
{
    Q_OBJECT

public:
    // Applying an entry is a step of the history named after it.
    PresetCommands(PageDocument &document, PageHistory &history, ColorEditor &editor, const Preferences &preferences,
                   QWidget *window);

    // Entry index (from 0) of the list as the menu shows it.
    void applyColor(int index);
    void applyScheme(int index);
    void addColor();
    // Named colours at the end of the Colors list, all or, when the file cannot take them, none
    // (which is told).
    void addColors(const QList<std::pair<QString, Rgb>> &colors);
    void addScheme();
    void organizeColors();
    void organizeSchemes();
    // The named colours at the pointer, for the element just pressed.
    void showColorsMenu();

    // Rebuild a submenu from its file. A file that cannot be read ends the rebuild without a
    // message: the items stay as they are (at start-up the first item keeps its caption "List of
    // Colors" and choosing it tells the user that the file is missing).
    void loadColorsMenu();
    void loadSchemesMenu();

private:
    QString dataFile(const QString &name) const;
    void reportFileError(QMenu *submenu, const QString &error, const QString &file, const QString &menu);

    PageDocument &m_document;
    PageHistory &m_history;
    ColorEditor &m_editor;
    const Preferences &m_preferences;
    // Item i of a submenu stands for record i + 1 of colors.crs or schemes.crs.
    QMenu *m_colors;
    QList<QAction *> m_colorItems;
    QMenu *m_schemes;
    QList<QAction *> m_schemeItems;
    QWidget *m_window;
    WindowSlot<OrganizeColorsWindow> m_organizeColors;
    WindowSlot<OrganizeSchemesWindow> m_organizeSchemes;
};
