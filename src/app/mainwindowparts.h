#pragma once

class ColorEditor;
class PageDocument;
class PagePreview;
class Preferences;
class QMainWindow;
class Surface;
class TagPanel;
class TwipsGeometry;
struct MainMenus;

// The main window's parts as its command objects see them: the window, its drawing surface, views
// and menus, the document, the preferences and the window's outer geometry in twips. The commands
// receive these instead of the window class, which alone puts them together.
struct MainWindowParts
{
    QMainWindow *window = nullptr;
    Surface *surface = nullptr;
    ColorEditor *editor = nullptr;
    PagePreview *preview = nullptr;
    TagPanel *tagPanel = nullptr;
    MainMenus *menus = nullptr;
    PageDocument *document = nullptr;
    Preferences *preferences = nullptr;
    TwipsGeometry *geometry = nullptr;
};

// Sets the window's outer size in twips; the client area leaves room for the menu bar while it
// shows.
void SetWindowSizeInTwips(const MainWindowParts &parts, int width, int height);
