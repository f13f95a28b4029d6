#pragma once

#include "presetcommands.h"
#include "windowlayout.h"

#include <QList>

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar: its menus and items, each named as before (objectName) so that
// users' tools and the tests find them. Items start disabled; the window enables each as it
// connects it to its command.
struct MainMenus
{
    QMenu *file = nullptr;
    QMenu *edit = nullptr;
    QMenu *options = nullptr;
    QMenu *presets = nullptr;
    QMenu *help = nullptr;
    QMenu *vision = nullptr; // under Options

    QAction *saveDefaultSetting = nullptr;
    QAction *pickSafeColor = nullptr;
    QAction *colorFromPicture = nullptr;
    QAction *pickFromScreen = nullptr;
    QAction *openPicture = nullptr;
    QAction *cancelPicture = nullptr;
    QAction *exit = nullptr;

    QAction *copyColorCode = nullptr;
    QAction *copyBodyTag = nullptr;
    QAction *copyStyleForPage = nullptr;
    QAction *pasteScheme = nullptr;
    QAction *makeColorSafe = nullptr;
    QAction *makeSchemeSafe = nullptr;

    QAction *preferences = nullptr;
    QAction *selectFont = nullptr;
    QAction *viewStyleTag = nullptr;
    QAction *checkContrast = nullptr;
    QAction *reset = nullptr;
    // Options' items for the layout, and the Options menu again.
    LayoutItems layout;

    QAction *addColor = nullptr;
    QAction *organizeColors = nullptr;
    QAction *addScheme = nullptr;
    QAction *organizeSchemes = nullptr;

    QAction *showHelp = nullptr;
    QAction *license = nullptr;
    QAction *releaseNotes = nullptr;
    QAction *mailingList = nullptr;
    QAction *about = nullptr;

    // The Colors and Schemes submenus under Presettings, with their items.
    PresetMenus presetLists;
    // The colour-vision simulations, one exclusive item each, in the order of VisionMode.
    QList<QAction *> visionItems;
};

// Builds the menus on bar, with their captions and shortcuts.
MainMenus CreateMainMenus(QMenuBar *bar);
