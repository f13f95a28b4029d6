#pragma once

class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar. The objects whose commands the items run make them
// (commanditem.h), and the submenus they fill; the menus only put them in the program's order.
struct MainMenus
{
    QMenu *file = nullptr;
    QMenu *edit = nullptr;
    QMenu *options = nullptr;
    QMenu *presets = nullptr;
    QMenu *help = nullptr;
};

// The five menus on bar, with their captions, still empty.
MainMenus createMainMenus(QMenuBar *bar);

// Puts the window's command items and submenus, found by their names, into the menus in order,
// with the separators between them. A missing name is a fault of the program and ends it.
void fillMainMenus(const MainMenus &menus, QWidget *window);
