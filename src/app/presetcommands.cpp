#include "presetcommands.h"
#include "commanditem.h"

#include "coloreditor.h"

#include "core/colorvalue.h"
#include "core/csscolor.h"
#include "core/datafiles.h"
#include "core/helptexts.h"
#include "core/presetrecords.h"
#include "core/recordfile.h"
#include "document/pagedocument.h"
#include "document/pagehistory.h"
#include "document/preferences.h"
#include "document/qtcolor.h"
#include "platform/dialogs.h"
#include "window/colorswatch.h"

#include <QCursor>
#include <QFileInfo>
#include <QIcon>
#include <QMenu>

#include <functional>

namespace {

// A menu lists at most this many entries, numbered 01 to 00; the entries after them are listed by
// submenus of as many each ("101 to 200"), and past a hundred such submenus by submenus of those
// ("10001 to 20000"), each built when it first shows. Qt lays out a menu's items one by one as it
// first shows, and a menu taller than the screen grows columns past its edge: a menu of tens of
// thousands of entries would stop the window for a second and not fit on the screen.
constexpr qsizetype ItemsInMenu = 100;

template <class Apply>
QAction *newListItem(QMenu *submenu, const char *name, const QString &caption, QObject *context, Apply apply)
{
    QAction *item = submenu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    QObject::connect(item, &QAction::triggered, context, apply);
    return item;
}

// What an item shows of its record: the name and the colours of its swatch (a colour, or a
// scheme's background, text and link).
struct MenuEntry
{
    QString name;
    QVariantList swatch;
};

// The records a submenu lists, each read when its item is made: with a file of tens of thousands,
// most are read only if the submenus that list them ever show.
struct MenuEntries
{
    QList<QByteArray> records;
    MenuEntry (*read)(QByteArrayView record) = nullptr;

    qsizetype size() const { return records.size(); }
    MenuEntry at(qsizetype i) const { return read(records[i]); }
};

// Gives the items that have none the swatch their data holds. Swatches are drawn when the submenu
// is about to show, not as the menus are built at start.
void drawSwatches(const QList<QAction *> &items)
{
    for (QAction *item : items) {
        const QVariantList colors = item->data().toList();
        if (!item->icon().isNull() || colors.isEmpty())
            continue;
        QList<QColor> lines;
        for (qsizetype i = 1; i < colors.size(); ++i)
            lines << colors[i].value<QColor>();
        item->setIcon(colorSwatch(colors.first().value<QColor>(), lines));
    }
}

void setEntry(QAction *item, const MenuEntries &entries, qsizetype i)
{
    const MenuEntry entry = entries.at(i);
    item->setText(presetMenuCaption(int(i + 1), entry.name));
    if (item->data().toList() != entry.swatch) {
        item->setData(entry.swatch);
        item->setIcon(QIcon());
    }
}

// The items of one list: entry i applies with apply(i); every item has the same name.
struct ListItems
{
    QString name;
    MenuEntries entries;
    QObject *context;
    std::function<void(int)> apply;

    // Adds the items for entries [from, to) to menu, above below (at the end without).
    QList<QAction *> add(QMenu *menu, QAction *below, qsizetype from, qsizetype to) const
    {
        QList<QAction *> added;
        added.reserve(to - from);
        for (qsizetype i = from; i < to; ++i) {
            auto *item = new QAction(menu);
            setEntry(item, entries, i);
            item->setObjectName(name);
            QObject::connect(item, &QAction::triggered, context, [apply = apply, index = int(i)] { apply(index); });
            added.append(item);
        }
        menu->insertActions(below, added);
        return added;
    }

    // Adds submenus for entries [from, to) to menu, above below: submenus of ItemsInMenu entries,
    // or of as many of those as it takes to need no more than ItemsInMenu submenus. Each is filled
    // when it first shows.
    void addGroups(QMenu *menu, QAction *below, qsizetype from, qsizetype to) const
    {
        qsizetype size = ItemsInMenu;
        while ((to - from + size - 1) / size > ItemsInMenu)
            size *= ItemsInMenu;
        for (qsizetype first = from; first < to; first += size) {
            const qsizetype last = qMin(first + size, to);
            auto *group = new QMenu(QObject::tr("%1 to %2").arg(first + 1).arg(last), menu);
            group->setObjectName(name + QStringLiteral("Group"));
            menu->insertMenu(below, group);
            QObject::connect(group, &QMenu::aboutToShow, group, [group, first, last, list = *this] {
                if (group->isEmpty() && last - first <= ItemsInMenu)
                    list.add(group, nullptr, first, last);
                else if (group->isEmpty())
                    list.addGroups(group, nullptr, first, last); // a submenu of submenus
                drawSwatches(group->actions());
            });
        }
    }
};

// Rebuilds a submenu from its file's records. Item i stands for record i + 1; the first item
// always exists, further ones are added below the last and dropped when the list shrinks. With no
// record the submenu is disabled and the first item hidden. Entries past ItemsInMenu go to
// submenus below the items.
void rebuildMenu(QMenu *submenu, QList<QAction *> &items, const ListItems &list)
{
    qDeleteAll(submenu->findChildren<QMenu *>(list.name + QStringLiteral("Group"), Qt::FindDirectChildrenOnly));
    const qsizetype count = list.entries.size();
    const qsizetype listed = qMin(count, ItemsInMenu);
    while (items.size() > qMax<qsizetype>(listed, 1))
        delete items.takeLast();
    for (qsizetype i = 0; i < qMin(listed, items.size()); ++i) {
        setEntry(items[i], list.entries, i);
        items[i]->setEnabled(true);
        items[i]->setVisible(true);
    }
    const QList<QAction *> actions = submenu->actions();
    QAction *below = actions.value(actions.indexOf(items.last()) + 1);
    if (items.size() < listed)
        items.append(list.add(submenu, below, items.size(), listed));
    if (count > listed)
        list.addGroups(submenu, below, listed, count);
    if (count == 0)
        items.first()->setVisible(false);
    submenu->menuAction()->setEnabled(count > 0);
}

QVariantList swatchColors(const ColorPreset &preset)
{
    return {toQColor(fieldColor(preset.colorBytes))};
}

QVariantList swatchColors(const SchemePreset &scheme)
{
    return {toQColor(fieldColor(scheme.bg)), toQColor(fieldColor(scheme.text)), toQColor(fieldColor(scheme.link))};
}

template <class Preset> MenuEntry menuEntry(QByteArrayView record)
{
    const Preset preset = Preset::decode(record);
    return {preset.name(), swatchColors(preset)};
}

// The file's records; an error is told to the user, and the menu stays as it was.
template <class Preset> std::optional<MenuEntries> readEntries(const QString &path, QWidget *window)
{
    const RecordFile::ReadResult read = RecordFile::read(path, Preset::Size);
    if (!read.error.isEmpty()) {
        showMessage(QObject::tr("The menu of %1 could not be filled.\n%2").arg(QFileInfo(path).fileName(), read.error),
                    MessageButtons::Ok, window && window->isVisible() ? window : nullptr);
        return std::nullopt;
    }
    return MenuEntries{read.records, &menuEntry<Preset>};
}

// The six hexadecimal digits of an element's tag, without its "#".
QByteArray tagDigits(const ElementColor &color)
{
    return colorField(color.tag.right(6));
}

} // namespace

PresetCommands::PresetCommands(PageDocument &document, PageHistory &history, ColorEditor &editor,
                               const Preferences &preferences, QWidget *window)
    : m_document(document), m_history(history), m_editor(editor), m_preferences(preferences), m_window(window),
      m_organizeColors([this] {
          auto *organize = new OrganizeColorsWindow(m_preferences.dataDirectory());
          connect(organize, &OrganizeColorsWindow::listChanged, this, &PresetCommands::loadColorsMenu);
          return organize;
      }),
      m_organizeSchemes([this] {
          auto *organize = new OrganizeSchemesWindow(m_preferences.dataDirectory());
          connect(organize, &OrganizeSchemesWindow::listChanged, this, &PresetCommands::loadSchemesMenu);
          return organize;
      })
{
    newCommandItem(window, "mnuSaveColor", tr("&Add Current Color to Colors List"), {}, [this] { addColor(); });
    newCommandItem(window, "mnuSaveCurrentScheme", tr("A&dd Current Scheme to List"), {}, [this] { addScheme(); });

    // The first item of each list stands for the first record; the lists add the others.
    m_colors = newSubmenu(window, "mnuColors", tr("&Colors"));
    m_colorItems = {newListItem(m_colors, "mnuColor", tr("List of Colors"), this, [this] { applyColor(0); })};
    m_colors->addSeparator()->setObjectName(QStringLiteral("line6"));
    m_colors->addAction(
        newCommandItem(window, "mnuColorsOrganize", tr("&Organi&ze"), {}, [this] { organizeColors(); }));

    m_schemes = newSubmenu(window, "MnuSchemes", tr("&Schemes"));
    m_schemeItems = {newListItem(m_schemes, "mnuScheme", tr("List of Schemes"), this, [this] { applyScheme(0); })};
    m_schemes->addSeparator()->setObjectName(QStringLiteral("line7"));
    m_schemes->addAction(
        newCommandItem(window, "mnuSchemesOrganize", tr("Organi&ze"), {}, [this] { organizeSchemes(); }));

    connect(m_colors, &QMenu::aboutToShow, this, [this] { drawSwatches(m_colorItems); });
    connect(m_schemes, &QMenu::aboutToShow, this, [this] { drawSwatches(m_schemeItems); });
}

QString PresetCommands::dataFile(const QString &name) const
{
    return dataFilePath(m_preferences.dataDirectory(), name);
}

// The colour reaches the element selected now by the usual road, in one refresh.
void PresetCommands::applyColor(int index)
{
    const RecordFile::ReadResult read = RecordFile::read(dataFile(QStringLiteral("colors.crs")), ColorPreset::Size);
    if (!read.error.isEmpty()) {
        reportFileError(m_colors, read.error, tr("Colors(colors.crs)"), tr("colors"));
        return;
    }
    if (index >= read.records.size()) {
        // The file has changed since the menu was built: show what it holds now.
        loadColorsMenu();
        return;
    }
    const ColorPreset preset = ColorPreset::decode(read.records[index]);
    ColorValue colors;
    colors.setHtmlColor(preset.color());
    PageHistory::Step step(m_history, preset.name().trimmed());
    m_document.setEditedColor(QColor(colors.red(), colors.green(), colors.blue()));
}

// The background comes last, so it is the selected element afterwards and the editor shows it.
void PresetCommands::applyScheme(int index)
{
    const RecordFile::ReadResult read = RecordFile::read(dataFile(QStringLiteral("schemes.crs")), SchemePreset::Size);
    if (!read.error.isEmpty()) {
        reportFileError(m_schemes, read.error, tr("Schemes(schemes.crs)"), tr("schemes"));
        return;
    }
    if (index >= read.records.size()) {
        loadSchemesMenu();
        return;
    }
    const SchemePreset scheme = SchemePreset::decode(read.records[index]);
    PageHistory::Step step(m_history, scheme.name().trimmed());
    m_document.setElementColors({{Element::Text, colorFieldText(scheme.text)},
                                 {Element::Link, colorFieldText(scheme.link)},
                                 {Element::Vlink, colorFieldText(scheme.vlink)},
                                 {Element::Alink, colorFieldText(scheme.alink)},
                                 {Element::BG, colorFieldText(scheme.bg)}});
}

void PresetCommands::addColor()
{
    ColorPreset preset;
    preset.setName(askText(tr("Enter Color Name: "), QString(), QString(), m_window));
    if (preset.name().isEmpty())
        return;
    preset.setColor(m_editor.hexCode());
    const QString error = RecordFile::append(dataFile(QStringLiteral("colors.crs")), preset.encode());
    if (!error.isEmpty()) {
        // The file is as it was; so is the menu.
        showMessage(tr("The colour was not added to the list.\n%1").arg(error), MessageButtons::Ok, m_window);
        return;
    }
    loadColorsMenu();
}

void PresetCommands::addColors(const QList<std::pair<QString, Rgb>> &colors)
{
    const QString path = dataFile(QStringLiteral("colors.crs"));
    RecordFile::ReadResult read = RecordFile::read(path, ColorPreset::Size);
    QString error = read.error;
    if (error.isEmpty()) {
        for (const auto &[name, color] : colors) {
            ColorPreset preset;
            preset.setName(name);
            preset.setColor(hexDigits(color));
            read.records.append(preset.encode());
        }
        error = RecordFile::replace(path, read.records);
    }
    if (!error.isEmpty()) {
        showMessage(tr("The colours were not added to the list.\n%1").arg(error), MessageButtons::Ok, m_window);
        return;
    }
    loadColorsMenu();
}

void PresetCommands::addScheme()
{
    SchemePreset scheme;
    scheme.setName(askText(tr("Enter Scheme Name: "), QString(), QString(), m_window));
    if (scheme.name().isEmpty())
        return;
    const PageScheme &current = m_document.scheme();
    scheme.bg = tagDigits(current.bg);
    scheme.text = tagDigits(current.text);
    scheme.link = tagDigits(current.link);
    scheme.vlink = tagDigits(current.vlink);
    scheme.alink = tagDigits(current.alink);
    const QString error = RecordFile::append(dataFile(QStringLiteral("schemes.crs")), scheme.encode());
    if (!error.isEmpty()) {
        showMessage(tr("The scheme was not added to the list.\n%1").arg(error), MessageButtons::Ok, m_window);
        return;
    }
    loadSchemesMenu();
}

void PresetCommands::organizeColors()
{
    m_organizeColors->display(true, m_window);
}

void PresetCommands::organizeSchemes()
{
    m_organizeSchemes->display(true, m_window);
}

void PresetCommands::showColorsMenu()
{
    if (m_colors->menuAction()->isEnabled())
        m_colors->exec(QCursor::pos());
}

void PresetCommands::loadColorsMenu()
{
    if (const auto entries = readEntries<ColorPreset>(dataFile(QStringLiteral("colors.crs")), m_window))
        rebuildMenu(m_colors, m_colorItems,
                    {m_colorItems.first()->objectName(), *entries, this, [this](int index) { applyColor(index); }});
}

void PresetCommands::loadSchemesMenu()
{
    if (const auto entries = readEntries<SchemePreset>(dataFile(QStringLiteral("schemes.crs")), m_window))
        rebuildMenu(m_schemes, m_schemeItems,
                    {m_schemeItems.first()->objectName(), *entries, this, [this](int index) { applyScheme(index); }});
}

// Tells the user that the file is missing and hides the submenu for the rest of the run.
void PresetCommands::reportFileError(QMenu *submenu, const QString &error, const QString &file, const QString &menu)
{
    if (error.isEmpty())
        return;
    showMessage(tr("%1 file is missing, Contact the Author (%2) for a copy.   The %3 menu will not be accessible")
                    .arg(file, Addresses::Mail, menu),
                MessageButtons::Ok, m_window);
    submenu->menuAction()->setVisible(false);
}
