/*
 * Builds the main window's menu bar in one pass. Small helpers add each menu, submenu, item and
 * separator under an object name, and every item starts disabled; createMenus then pairs each item
 * with its handler member and enables it. The entries that open the Colors and Schemes submenus
 * stay disabled until the very end, after everything inside them is connected. Checkable items
 * have Qt's automatic toggle undone before their handler runs, so the handler alone decides the
 * mark. Each submenu list gets just one item here, for the first record, and it calls its handler
 * with index 0.
 */
#include "mainform.h"
#include "platform/menuitemaccessible.h"

#include <QAccessible>

#include <QMenuBar>

namespace {

// Adds a captioned item at the end of the menu. An empty key sequence, the default, gives the item
// no shortcut.
QAction *newItem(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut = {})
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    // Commands are enabled as they are connected to their handlers.
    item->setEnabled(false);
    return item;
}

// The separator is returned so a caller can keep it, as createMenus does with line8.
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

// A submenu is opened through its menuAction in the parent menu. That action gets the same name
// and starts disabled, like the items, so the submenu cannot be opened until createMenus enables
// it.
QMenu *newSubmenu(QMenu *parent, const char *name, const QString &caption)
{
    QMenu *menu = parent->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    menu->menuAction()->setEnabled(false);
    return menu;
}

} // namespace

void MainForm::createMenus()
{
    // "&Organi&ze" keeps its caption; assistive technology reads it without either marker.
    QAccessible::installFactory(MenuItemAccessible::factory);
    // Menus appear on the bar in the order they are added: File, Edit, Options, Presettings, Help.
    // Items likewise take their places in call order.
    QMenuBar *bar = menuBar();
    mnuFile = newMenu(bar, "mnuFile", QStringLiteral("&File"));
    MnuSaveDefaultSetting = newItem(mnuFile, "MnuSaveDefaultSetting", QStringLiteral("&Save as Default Setting"));
    newSeparator(mnuFile, "line2");
    mnuFilePickSafeColor = newItem(mnuFile, "mnuFilePickSafeColor", QStringLiteral("&Pick a Safe Color"));
    MnuGetColorPicture = newItem(mnuFile, "MnuGetColorPicture", QStringLiteral("&Get Color from Picture"));
    MnuOpenPicture = newItem(mnuFile, "MnuOpenPicture", QStringLiteral("Get &Background Picture"));
    MnuCancelPicture = newItem(mnuFile, "MnuCancelPicture", QStringLiteral("&Cancel Picture"));
    newSeparator(mnuFile, "line1");
    MnuExit = newItem(mnuFile, "MnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));

    MnuEdit = newMenu(bar, "MnuEdit", QStringLiteral("&Edit"));
    MnuCopy = newItem(MnuEdit, "MnuCopy", QStringLiteral("&Copy Color Code to Clipboard"),
                      QKeySequence(Qt::CTRL | Qt::Key_C));
    MnuCopyBodyTag = newItem(MnuEdit, "MnuCopyBodyTag", QStringLiteral("Copy &Body tag to Clipboard"),
                             QKeySequence(Qt::CTRL | Qt::Key_B));
    line8 = newSeparator(MnuEdit, "line8");
    mnuMakeSafeColor = newItem(MnuEdit, "mnuMakeSafeColor", QStringLiteral("&Make Color a Safe Color"),
                               QKeySequence(Qt::CTRL | Qt::Key_M));
    mnuMakeSchemeSafe = newItem(MnuEdit, "mnuMakeSchemeSafe", QStringLiteral("Convert &everything to Safe Colors"));

    mnuOptions = newMenu(bar, "mnuOptions", QStringLiteral("&Options"));
    mnuSettings = newItem(mnuOptions, "mnuSettings", QStringLiteral("&Preferences"), QKeySequence(Qt::Key_F4));
    mnuSelectFonts = newItem(mnuOptions, "mnuSelectFonts", QStringLiteral("Select &Font"));
    mnuStyleTag = newItem(mnuOptions, "mnuStyleTag", QStringLiteral("&View Style Tag"));
    newSeparator(mnuOptions, "MnuLine");
    MnuReset = newItem(mnuOptions, "MnuReset", QStringLiteral("&Reset"), QKeySequence(Qt::Key_F2));
    MnuAlwaysOnTop = newItem(mnuOptions, "MnuAlwaysOnTop", QStringLiteral("Always on &top"), QKeySequence(Qt::Key_F5));
    newSeparator(mnuOptions, "MnuLine1");
    MnuFullSize = newItem(mnuOptions, "MnuFullSize", QStringLiteral("&Advanced Mode"));
    MnuDefaultSize = newItem(mnuOptions, "MnuDefaultSize", QStringLiteral("&Classic Mode"));
    newSeparator(mnuOptions, "MnuLine2");
    MnuMiniMode = newItem(mnuOptions, "MnuMiniMode", QStringLiteral("&Switch to Mini Mode"));
    // Only these four items carry a check mark, so only for them does the connecting lambda below
    // turn Qt's toggle back.
    for (QAction *checkable : {MnuAlwaysOnTop, MnuFullSize, MnuDefaultSize, MnuMiniMode})
        checkable->setCheckable(true);

    MnuPreset = newMenu(bar, "MnuPreset", QStringLiteral("&Presettings"));
    mnuSaveColor = newItem(MnuPreset, "mnuSaveColor", QStringLiteral("&Add Current Color to Colors List"));
    mnuColors = newSubmenu(MnuPreset, "mnuColors", QStringLiteral("&Colors"));
    // Each list starts with a single placeholder item, which the loop over firstItems connects to
    // index 0.
    mnuColor = {newItem(mnuColors, "mnuColor", QStringLiteral("List of Colors"))};
    newSeparator(mnuColors, "line6");
    mnuColorsOrganize = newItem(mnuColors, "mnuColorsOrganize", QStringLiteral("&Organi&ze"));
    newSeparator(MnuPreset, "line5");
    mnuSaveCurrentScheme = newItem(MnuPreset, "mnuSaveCurrentScheme", QStringLiteral("A&dd Current Scheme to List"));
    MnuSchemes = newSubmenu(MnuPreset, "MnuSchemes", QStringLiteral("&Schemes"));
    mnuScheme = {newItem(MnuSchemes, "mnuScheme", QStringLiteral("List of Schemes"))};
    newSeparator(MnuSchemes, "line7");
    mnuSchemesOrganize = newItem(MnuSchemes, "mnuSchemesOrganize", QStringLiteral("Organi&ze"));

    mnuHelp = newMenu(bar, "mnuHelp", QStringLiteral("&Help"));
    mnuHelpHelp = newItem(mnuHelp, "mnuHelpHelp", QStringLiteral("&Chromaset Help"));
    mnuHelpSoftwareLicense = newItem(mnuHelp, "mnuHelpSoftwareLicense", QStringLiteral("&Software License"));
    // A doubled ampersand shows one literal & in the caption instead of marking an access key.
    mnuHelpReleaseNotes = newItem(mnuHelp, "mnuHelpReleaseNotes", QStringLiteral("&Release Notes && Version History"));
    mnuHelpMailingList = newItem(mnuHelp, "mnuHelpMailingList", QStringLiteral("About the &Mailing List"));
    mnuHelpAbout = newItem(mnuHelp, "mnuHelpAbout", QStringLiteral("&About"));

    // Every item made with newItem above has one entry here or in firstItems, so all of them end
    // up enabled. An item left out of both tables would stay greyed out.
    const std::pair<QAction *, void (MainForm::*)()> handlers[] = {
        {MnuExit, &MainForm::MnuExit_Click},
        {MnuSaveDefaultSetting, &MainForm::MnuSaveDefaultSetting_Click},
        {MnuReset, &MainForm::MnuReset_Click},
        {MnuOpenPicture, &MainForm::MnuOpenPicture_Click},
        {MnuCancelPicture, &MainForm::MnuCancelPicture_Click},
        {MnuGetColorPicture, &MainForm::MnuGetColorPicture_Click},
        {mnuFilePickSafeColor, &MainForm::mnuFilePickSafeColor_Click},
        {mnuMakeSafeColor, &MainForm::mnuMakeSafeColor_Click},
        {mnuMakeSchemeSafe, &MainForm::mnuMakeSchemeSafe_Click},
        {MnuCopy, &MainForm::MnuCopy_Click},
        {MnuCopyBodyTag, &MainForm::MnuCopyBodyTag_Click},
        {mnuStyleTag, &MainForm::mnuStyleTag_Click},
        {mnuHelpHelp, &MainForm::mnuHelpHelp_Click},
        {mnuHelpSoftwareLicense, &MainForm::mnuHelpSoftwareLicense_Click},
        {mnuHelpReleaseNotes, &MainForm::mnuHelpReleaseNotes_Click},
        {mnuHelpMailingList, &MainForm::mnuHelpMailingList_Click},
        {mnuHelpAbout, &MainForm::mnuHelpAbout_Click},
        {mnuSaveColor, &MainForm::mnuSaveColor_Click},
        {mnuColorsOrganize, &MainForm::mnuColorsOrganize_Click},
        {mnuSaveCurrentScheme, &MainForm::mnuSaveCurrentScheme_Click},
        {mnuSchemesOrganize, &MainForm::mnuSchemesOrganize_Click},
        {mnuSettings, &MainForm::mnuSettings_Click},
        {mnuSelectFonts, &MainForm::mnuSelectFonts_Click},
        {MnuAlwaysOnTop, &MainForm::MnuAlwaysOnTop_Click},
        {MnuFullSize, &MainForm::MnuFullSize_Click},
        {MnuDefaultSize, &MainForm::MnuDefaultSize_Click},
        {MnuMiniMode, &MainForm::MnuMiniMode_Click},
    };
    for (const auto &[item, handler] : handlers) {
        item->setEnabled(true);
        // Qt flips a checkable item's mark before it emits triggered. For example, with Always on
        // top unchecked, a click makes Qt check it, the lambda unchecks it again, and
        // MnuAlwaysOnTop_Click then sees the mark as it was before the click.
        connect(item, &QAction::triggered, this, [this, item, handler] {
            // The handlers set the check marks themselves: Qt's own toggle of the mark is undone.
            if (item->isCheckable())
                item->setChecked(!item->isChecked());
            (this->*handler)();
        });
        // The shortcuts work while the menu bar is hidden, too.
        addAction(item);
    }
    // The first item of each list stands for the first record; the lists add the others.
    const std::pair<QAction *, void (MainForm::*)(int)> firstItems[] = {
        {mnuColor.first(), &MainForm::mnuColor_Click},
        {mnuScheme.first(), &MainForm::mnuScheme_Click},
    };
    // The handlers take a list index, and index 0 selects the first record of the list's file.
    for (const auto &[item, handler] : firstItems) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, handler] { (this->*handler)(0); });
    }
    // These are enabled last, after every item inside the two submenus has been connected.
    mnuColors->menuAction()->setEnabled(true);
    MnuSchemes->menuAction()->setEnabled(true);
}
