#include "mainmenus.h"
#include "platform/menuitemaccessible.h"

#include <QAccessible>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenuBar>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MainMenus", text);
}

QAction *newItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // Commands are enabled as they are connected to their handlers.
    item->setEnabled(false);
    return item;
}

QAction *newSeparator(QMenu *menu, const char *name)
{
    QAction *line = menu->addSeparator();
    line->setObjectName(QLatin1String(name));
    return line;
}

QMenu *newMenu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QMenu *newSubmenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setEnabled(false);
    return menu;
}

} // namespace

MainMenus CreateMainMenus(QMenuBar *bar)
{
    MainMenus menus;
    // "&Organi&ze" keeps its caption; assistive technology reads it without either marker.
    QAccessible::installFactory(MenuItemAccessible::factory);
    menus.file = newMenu(bar, "mnuFile", tr("&File"));
    menus.saveDefaultSetting = newItem(menus.file, "MnuSaveDefaultSetting", tr("&Save as Default Setting"));
    newSeparator(menus.file, "line2");
    menus.pickSafeColor = newItem(menus.file, "mnuFilePickSafeColor", tr("&Pick a Safe Color"));
    menus.colorFromPicture = newItem(menus.file, "MnuGetColorPicture", tr("&Get Color from Picture"));
    menus.pickFromScreen =
        newItem(menus.file, "mnuPickFromScreen", tr("Pick Color from Scree&n"), QKeySequence(Qt::Key_F3));
    // Only items that set a tooltip of their own show one: why a command is not available.
    menus.file->setToolTipsVisible(true);
    menus.openPicture = newItem(menus.file, "MnuOpenPicture", tr("Get &Background Picture"));
    menus.cancelPicture = newItem(menus.file, "MnuCancelPicture", tr("&Cancel Picture"));
    newSeparator(menus.file, "line1");
    menus.exit = newItem(menus.file, "MnuExit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    menus.edit = newMenu(bar, "MnuEdit", tr("&Edit"));
    menus.copyColorCode =
        newItem(menus.edit, "MnuCopy", tr("&Copy Color Code to Clipboard"), QKeySequence(Qt::CTRL | Qt::Key_C));
    menus.copyBodyTag =
        newItem(menus.edit, "MnuCopyBodyTag", tr("Copy &Body tag to Clipboard"), QKeySequence(Qt::CTRL | Qt::Key_B));
    menus.copyStyleForPage = newItem(menus.edit, "mnuCopyStyleForPage", tr("Copy &Style for Page"),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menus.pasteScheme =
        newItem(menus.edit, "mnuPasteScheme", tr("&Paste Scheme"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    newSeparator(menus.edit, "line8");
    menus.makeColorSafe =
        newItem(menus.edit, "mnuMakeSafeColor", tr("&Make Color a Safe Color"), QKeySequence(Qt::CTRL | Qt::Key_M));
    menus.makeSchemeSafe = newItem(menus.edit, "mnuMakeSchemeSafe", tr("Convert &everything to Safe Colors"));

    menus.options = newMenu(bar, "mnuOptions", tr("&Options"));
    menus.preferences = newItem(menus.options, "mnuSettings", tr("&Preferences"), QKeySequence(Qt::Key_F4));
    menus.selectFont = newItem(menus.options, "mnuSelectFonts", tr("Select &Font"));
    menus.viewStyleTag = newItem(menus.options, "mnuStyleTag", tr("&View Style Tag"));
    menus.checkContrast = newItem(menus.options, "mnuContrast", tr("Check C&ontrast"), QKeySequence(Qt::Key_F6));
    menus.vision = newSubmenu(menus.options, "mnuVision", tr("Simulate Colour V&ision"));
    menus.visionItems = {newItem(menus.vision, "mnuVisionNormal", tr("&Normal Vision")),
                         newItem(menus.vision, "mnuVisionProtanopia", tr("&Protanopia")),
                         newItem(menus.vision, "mnuVisionDeuteranopia", tr("&Deuteranopia")),
                         newItem(menus.vision, "mnuVisionTritanopia", tr("&Tritanopia")),
                         newItem(menus.vision, "mnuVisionAchromatopsia", tr("&Achromatopsia"))};
    auto *visions = new QActionGroup(menus.vision);
    for (QAction *item : menus.visionItems) {
        item->setCheckable(true);
        visions->addAction(item);
    }
    menus.visionItems.first()->setChecked(true);
    newSeparator(menus.options, "MnuLine");
    menus.reset = newItem(menus.options, "MnuReset", tr("&Reset"), QKeySequence(Qt::Key_F2));
    LayoutItems &layout = menus.layout;
    layout.options = menus.options;
    layout.alwaysOnTop = newItem(menus.options, "MnuAlwaysOnTop", tr("Always on &top"), QKeySequence(Qt::Key_F5));
    newSeparator(menus.options, "MnuLine1");
    layout.advancedMode = newItem(menus.options, "MnuFullSize", tr("&Advanced Mode"));
    layout.classicMode = newItem(menus.options, "MnuDefaultSize", tr("&Classic Mode"));
    newSeparator(menus.options, "MnuLine2");
    layout.miniMode = newItem(menus.options, "MnuMiniMode", tr("&Switch to Mini Mode"));
    for (QAction *checkable : {layout.alwaysOnTop, layout.advancedMode, layout.classicMode, layout.miniMode})
        checkable->setCheckable(true);

    menus.presets = newMenu(bar, "MnuPreset", tr("&Presettings"));
    menus.addColor = newItem(menus.presets, "mnuSaveColor", tr("&Add Current Color to Colors List"));
    PresetMenus &lists = menus.presetLists;
    lists.colors = newSubmenu(menus.presets, "mnuColors", tr("&Colors"));
    lists.colorItems = {newItem(lists.colors, "mnuColor", tr("List of Colors"))};
    newSeparator(lists.colors, "line6");
    menus.organizeColors = newItem(lists.colors, "mnuColorsOrganize", tr("&Organi&ze"));
    newSeparator(menus.presets, "line5");
    menus.addScheme = newItem(menus.presets, "mnuSaveCurrentScheme", tr("A&dd Current Scheme to List"));
    lists.schemes = newSubmenu(menus.presets, "MnuSchemes", tr("&Schemes"));
    lists.schemeItems = {newItem(lists.schemes, "mnuScheme", tr("List of Schemes"))};
    newSeparator(lists.schemes, "line7");
    menus.organizeSchemes = newItem(lists.schemes, "mnuSchemesOrganize", tr("Organi&ze"));

    menus.help = newMenu(bar, "mnuHelp", tr("&Help"));
    menus.showHelp = newItem(menus.help, "mnuHelpHelp", tr("&Chromaset Help"));
    menus.license = newItem(menus.help, "mnuHelpSoftwareLicense", tr("&Software License"));
    menus.releaseNotes = newItem(menus.help, "mnuHelpReleaseNotes", tr("&Release Notes && Version History"));
    menus.mailingList = newItem(menus.help, "mnuHelpMailingList", tr("About the &Mailing List"));
    menus.about = newItem(menus.help, "mnuHelpAbout", tr("&About"));
    return menus;
}
