#pragma once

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
    QMenu *colors = nullptr;  // under Presettings
    QMenu *schemes = nullptr; // under Presettings
    QMenu *vision = nullptr;  // under Options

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
    QAction *editSeparator = nullptr; // above the safe-colour items, which the Copy button's menu leaves out
    QAction *makeColorSafe = nullptr;
    QAction *makeSchemeSafe = nullptr;

    QAction *preferences = nullptr;
    QAction *selectFont = nullptr;
    QAction *viewStyleTag = nullptr;
    QAction *checkContrast = nullptr;
    QAction *reset = nullptr;
    QAction *alwaysOnTop = nullptr;
    QAction *advancedMode = nullptr;
    QAction *classicMode = nullptr;
    QAction *miniMode = nullptr;

    QAction *addColor = nullptr;
    QAction *organizeColors = nullptr;
    QAction *addScheme = nullptr;
    QAction *organizeSchemes = nullptr;

    QAction *showHelp = nullptr;
    QAction *license = nullptr;
    QAction *releaseNotes = nullptr;
    QAction *mailingList = nullptr;
    QAction *about = nullptr;

    // The named colours and schemes: item i stands for record i + 1 of colors.crs or schemes.crs.
    QList<QAction *> colorItems;
    QList<QAction *> schemeItems;
    // The colour-vision simulations, one exclusive item each, in the order of VisionMode.
    QList<QAction *> visionItems;

    // The five menus of the bar, left to right.
    QList<QMenu *> barMenus() const { return {file, edit, options, presets, help}; }
};

// Builds the menus on bar, with their captions and shortcuts.
MainMenus CreateMainMenus(QMenuBar *bar);
