/*
 * Supplies accessibility interfaces for link labels, option buttons and top-level windows built
 * straight on QWidget, through a factory that Qt asks when an object's interface is first wanted.
 * Each custom interface wraps the widget it was made for. It adds a press action, which emits the
 * label's activated signal or clicks the option button.
 */
#include "accessibleroles.h"

#include "linklabel.h"
#include "optionbutton.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>

namespace {

// Reports a link label with the Link role. When no accessible name is set, its name falls back to
// the label's text.
class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(LinkLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
    }
    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::pressAction())
            Q_EMIT static_cast<LinkLabel *>(widget())->activated();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt's button interface with the role and state of a radio button; pressing switches it on.
class AccessibleOption : public QAccessibleWidget
{
public:
    explicit AccessibleOption(OptionButton *button) : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        // The base state is kept and only checkable and checked are set on it, so focus, disabled
        // and the other flags still come through.
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << QAccessibleActionInterface::pressAction();
    }
    void doAction(const QString &action) override
    {
        if (action == QAccessibleActionInterface::pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    OptionButton *button() const { return static_cast<OptionButton *>(widget()); }
};

QAccessibleInterface *roleFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType() || className != QLatin1String(object->metaObject()->className()))
        return nullptr; // answered for the object's own class, before Qt's interfaces for its bases
    if (auto *label = qobject_cast<LinkLabel *>(object))
        return new AccessibleLink(label);
    if (auto *button = qobject_cast<OptionButton *>(object))
        return new AccessibleOption(button);
    auto *widget = static_cast<QWidget *>(object);
    // Only Window and Tool windows whose class derives directly from QWidget get the Window role.
    // Every other object gets nullptr, which leaves it to Qt's other factories and built-in
    // interfaces.
    const bool window = widget->windowType() == Qt::Window || widget->windowType() == Qt::Tool;
    if (window && object->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    // The static's initializer runs only once, so repeated calls install the factory once;
    // Q_UNUSED only silences the unused-variable warning.
    static const bool installed = [] {
        QAccessible::installFactory(roleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
