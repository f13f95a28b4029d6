/*
 * Lays out the main window's menu bar in two steps. createMainMenus puts five empty, named menus
 * on the bar. fillMainMenus later fills them, in a fixed order, with items and submenus that other
 * objects have already made under the window, looking each one up by its object name. Separators
 * are the only entries created here. The command objects must therefore make their items before
 * fillMainMenus runs.
 */
#include "mainmenus.h"
#include "platform/menuitemaccessible.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMenuBar>

#include <initializer_list>

namespace {

// Gives this free code tr() with the translation context MainMenus, since it has no QObject of its
// own.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MainMenus)
};

QMenu *newMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

// An entry of a menu: an item by its name, "-name" a separator so named, ">name" a submenu.
void fill(QMenu *menu, QWidget *window, std::initializer_list<const char *> entries)
{
    for (const char *entry : entries) {
        // This is the name after the prefix character. For example, "-line2" gives a separator
        // named line2 and ">mnuColors" the submenu mnuColors; a plain item's name is the whole
        // entry, so this value goes unused for items.
        const QLatin1String name(entry + 1);
        if (entry[0] == '-') {
            menu->addSeparator()->setObjectName(name);
        } else if (entry[0] == '>') {
            // Submenus are searched among all descendants of the window, while items must be its
            // direct children.
            auto *submenu = window->findChild<QMenu *>(name);
            if (!submenu)
                qFatal("The menus have no submenu \"%s\"", entry + 1);
            menu->addMenu(submenu);
        } else {
            // Only direct children count: an action of the same name owned by some child object is
            // not taken.
            auto *item = window->findChild<QAction *>(QLatin1String(entry), Qt::FindDirectChildrenOnly);
            if (!item)
                qFatal("The menus have no item \"%s\"", entry);
            // The item keeps the window as its parent; the menu only shows it.
            menu->addAction(item);
        }
    }
}

} // namespace

MainMenus createMainMenus(QMenuBar *bar)
{
    // "&Organi&ze" keeps its caption; assistive technology reads it without either marker.
    QAccessible::installFactory(MenuItemAccessible::factory);
    MainMenus menus;
    menus.file = newMenu(bar, "mnuFile", Text::tr("&File"));
    // Only items that set a tooltip of their own show one: why a command is not available.
    menus.file->setToolTipsVisible(true);
    menus.edit = newMenu(bar, "MnuEdit", Text::tr("&Edit"));
    menus.options = newMenu(bar, "mnuOptions", Text::tr("&Options"));
    menus.presets = newMenu(bar, "MnuPreset", Text::tr("&Presettings"));
    menus.help = newMenu(bar, "mnuHelp", Text::tr("&Help"));
    return menus;
}

// The lookups happen now, not when a menu opens, so every named item and submenu must already
// exist. The lists below fix each menu's order.
void fillMainMenus(const MainMenus &menus, QWidget *window)
{
    fill(menus.file, window,
         {"mnuOpenStyleSheet", ">mnuRecentStyleSheets", "mnuSaveStyleSheet", "mnuSaveStyleSheetAs",
          "mnuReloadStyleSheet", "mnuCloseStyleSheet", "mnuStyleSheetColours", "mnuDarkScheme", "-lineStyleSheet",
          "MnuSaveDefaultSetting", "-line2", "mnuFilePickSafeColor", "MnuGetColorPicture", "mnuPickFromScreen",
          "MnuOpenPicture", "MnuCancelPicture", "-line1", "MnuExit"});
    fill(menus.edit, window,
         {"mnuUndo", "mnuRedo", "mnuHistory", "-lineHistory", "MnuCopy", "MnuCopyBodyTag", "mnuCopyStyleForPage",
          "mnuPasteScheme", "-line8", "mnuMakeSafeColor", "mnuMakeSchemeSafe"});
    fill(menus.options, window,
         {"mnuSettings", "mnuSelectFonts", "mnuStyleTag", "mnuHoverStyle", "mnuContrast", ">mnuVision",
          "mnuGenerateScale", "-MnuLine", "MnuReset", "MnuAlwaysOnTop", "-MnuLine1", "MnuFullSize", "MnuDefaultSize",
          "-MnuLine2", "MnuMiniMode"});
    fill(menus.presets, window, {"mnuSaveColor", ">mnuColors", "-line5", "mnuSaveCurrentScheme", ">MnuSchemes"});
    fill(menus.help, window,
         {"mnuHelpHelp", "mnuHelpSoftwareLicense", "mnuHelpReleaseNotes", "mnuHelpMailingList", "mnuHelpAbout"});
}
