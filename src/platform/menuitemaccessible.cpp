/*
 * Gives assistive technology a name without access-key markers for menu items whose caption holds
 * two or more markers. factory hands Qt a MenuItem only for such a QAction and nullptr for
 * anything else, so Qt's own interface serves the rest. MenuItem answers from the action and from
 * the first QMenu the action belongs to.
 */
#include "menuitemaccessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace {

// Counts, left to right, the "&" that mark a key: "&Organi&ze" gives 2, "Save && Quit" gives 0,
// and a "&" at the very end is not counted.
int markerCount(const QString &caption)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            ++count;
        ++i; // "&&" is a literal "&", and the character after a marker is not one
    }
    return count;
}

// Stands in for Qt's own menu item interface, which is private, with the same role, state,
// place and actions; only the name differs.
class MenuItem : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit MenuItem(QAction *action) : m_action(action) {}

    bool isValid() const override { return m_action; }
    QObject *object() const override { return m_action; }
    QWindow *window() const override
    {
        const QMenu *shownIn = menu();
        return shownIn ? shownIn->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(menu()); }
    QAccessibleInterface *child(int index) const override
    {
        // An item that opens a submenu has that menu as its only child, at index 0.
        return index == 0 && m_action->menu() ? QAccessible::queryAccessibleInterface(m_action->menu()) : nullptr;
    }
    int childCount() const override { return m_action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && m_action->menu() && child->object() == m_action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return MenuItemAccessible::withoutMarkers(m_action->text());
        case QAccessible::Description:
            return m_action->whatsThis();
        case QAccessible::Accelerator:
            return keyBinding();
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        const QMenu *shownIn = menu();
        // An item of a hidden menu has no place on the screen. actionGeometry is in the menu's own
        // coordinates, so its corner is mapped to the screen.
        if (!shownIn || !shownIn->isVisible())
            return QRect();
        const QRect place = shownIn->actionGeometry(m_action);
        return QRect(shownIn->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QMenu *shownIn = menu();
        state.invisible = !m_action->isVisible() || !shownIn || !shownIn->isVisible();
        state.disabled = !m_action->isEnabled();
        state.focusable = true;
        state.focused = shownIn && shownIn->activeAction() == m_action;
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        state.hasPopup = m_action->menu() != nullptr;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        // A disabled item offers no actions; an item with a submenu offers showing the menu in
        // place of pressing.
        if (!m_action->isEnabled())
            return {};
        return {m_action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        if (!m_action->isEnabled())
            return;
        // Pressing triggers the action as a click would; showing the menu makes the item the
        // active action of the menu it sits in.
        if (name == pressAction())
            m_action->trigger();
        else if (name == showMenuAction() && menu())
            menu()->setActiveAction(m_action);
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        const QString binding = keyBinding();
        return binding.isEmpty() ? QStringList() : QStringList{binding};
    }

private:
    // The menu that shows the item.
    QMenu *menu() const
    {
        // The first menu among the action's associated objects; a toolbar or other widget holding
        // the same action is passed over.
        for (QObject *shownIn : m_action->associatedObjects()) {
            if (auto *found = qobject_cast<QMenu *>(shownIn))
                return found;
        }
        return nullptr;
    }
    QString keyBinding() const
    {
        // The shortcut when there is one, otherwise the key that the caption's marker gives.
        const QKeySequence key =
            m_action->shortcut().isEmpty() ? QKeySequence::mnemonic(m_action->text()) : m_action->shortcut();
        return key.toString(QKeySequence::NativeText);
    }

    QPointer<QAction> m_action;
};

} // namespace

QString MenuItemAccessible::withoutMarkers(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    // A "&" with a character after it is dropped and that character kept, so "&&" leaves one "&",
    // "&Organi&ze" gives "Organize", and a "&" at the very end stays.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

QAccessibleInterface *MenuItemAccessible::factory(const QString &className, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    // Items with one marker or none, and objects whose class name is not "QAction", keep Qt's own
    // interface.
    if (className != QLatin1String("QAction") || !action || markerCount(action->text()) < 2)
        return nullptr;
    return new MenuItem(action);
}
