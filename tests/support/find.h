#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <memory>

// Tests find controls, menu items and windows by their objectName, the name each had in the
// original program, never by the C++ member that holds them: the window classes may be rebuilt
// without the tests noticing. A control that is missing ends the test program with a message
// naming it, instead of a crash on a null pointer somewhere later.

// The top-level window named name, shown or hidden; nullptr while none exists.
inline QWidget *topLevel(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

// The object of type T named name under root (at any depth).
template <class T = QWidget> T *child(const QObject *root, const QString &name)
{
    if (!root)
        qFatal("child: no window to find \"%s\" in", qPrintable(name));
    T *found = root->findChild<T *>(name);
    if (!found) {
        qFatal("child: \"%s\" has no %s named \"%s\"", qPrintable(root->objectName()), T::staticMetaObject.className(),
               qPrintable(name));
    }
    return found;
}

template <class T = QWidget> T *child(const QObject &root, const QString &name)
{
    return child<T>(&root, name);
}

template <class T = QWidget, class Root> T *child(const std::unique_ptr<Root> &root, const QString &name)
{
    return child<T>(root.get(), name);
}

// A control of a named top-level window: child<T>(topLevel(window), name).
template <class T = QWidget> T *windowChild(const QString &window, const QString &name)
{
    const QWidget *root = topLevel(window);
    if (!root)
        qFatal("windowChild: no window \"%s\"", qPrintable(window));
    return child<T>(root, name);
}

// The colour editor's scroll bar for red (0), green (1) or blue (2), named as the control array
// it belonged to.
inline QString colorBarName(int index)
{
    return QStringLiteral("hsbRGB(%1)").arg(index);
}

// The items of a menu named name, in the order the menu shows them (a control array of menu
// items shares one name).
inline QList<QAction *> menuItems(const QMenu *menu, const QString &name)
{
    QList<QAction *> items;
    for (QAction *item : menu->actions()) {
        if (item->objectName() == name)
            items << item;
    }
    return items;
}
