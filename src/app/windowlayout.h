#pragma once

#include <QHash>
#include <QObject>

class ColorEditor;
class PagePreview;
class Preferences;
class QAction;
class QMainWindow;
class QMenu;
class QPushButton;
class Surface;
class TwipsGeometry;

// The arrangements of the main window. Two families of positions (see layoutplaces.h): full, with
// the menu bar, and mini, a small window without it that shows "On Top" and a button back to the
// full family. In each family two layouts: classic, which cuts off the body tag and hides the
// element option buttons and labels, and advanced, which shows them; the check mark of "Classic
// Mode" carries the layout. Also the always-on-top switch and the Options menu on a right press on
// the bare window surface. Makes the window's items that show the layout's state: Always on top,
// Advanced Mode, Classic Mode, Switch to Mini Mode.
class WindowLayout : public QObject
{
    Q_OBJECT

public:
    // options: the Options menu, which a right press on the bare surface offers.
    WindowLayout(QMainWindow &window, Surface &surface, ColorEditor &editor, PagePreview &preview, QMenu &options,
                 Preferences &preferences, TwipsGeometry &geometry);

    // Window heights of the classic and the advanced layout in the current family, in twips.
    int classicHeight() const { return m_classicHeight; }
    int advancedHeight() const { return m_advancedHeight; }
    bool isMini() const;
    bool isClassic() const;

    void switchToMini();
    void switchToFull();
    // The Mini Mode item: checked in the mini family, where it leads back to the full family.
    void toggleMiniMode();
    // Classic to advanced and back, whichever of the two menu items or the button asks.
    void toggleClassic();
    void toggleOnTop();
    // The check marks of the two layout items follow the window's height.
    void showLayoutChecks();
    // Sets the window's outer size in twips; the client area leaves room for the menu bar while it
    // shows.
    void setSizeInTwips(int width, int height);
    // The window's decoration: the fade when "Use a Graphical Background" is on, the option
    // buttons' backgrounds taken from the surface just above each button so that they blend with
    // it, and in the full family the sunken border round the colour-code panel and the etched line
    // under the scroll bars. It draws over what is there; the caller clears the surface first.
    void decorate();

Q_SIGNALS:
    // The family has changed and the window is still hidden: the preferences are to be saved and
    // applied now, before the window is decorated and shown again.
    void switchedFamily();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeFamily(bool mini);
    void finishSwitch();
    void keepKeyboardInSight();
    void setOnTop(bool onTop);

    QMainWindow &m_window;
    Surface &m_surface;
    ColorEditor &m_editor;
    PagePreview &m_preview;
    QMenu &m_options;
    QAction *m_alwaysOnTopItem;
    QAction *m_advancedItem;
    QAction *m_classicItem;
    QAction *m_miniItem;
    Preferences &m_preferences;
    TwipsGeometry &m_geometry;
    QPushButton *m_switchToFull;
    QPushButton *m_onTop;
    int m_classicHeight = 3510;
    int m_advancedHeight = 4080;
    // The focus policies of the controls the family put out of sight, to give back.
    QHash<QWidget *, Qt::FocusPolicy> m_outOfSight;
    bool m_shownBeforeSwitch = false;
    // The window's state; the check marks of the menus and the On Top button mirror it.
    bool m_mini = false;
    bool m_classic = false;
    bool m_alwaysOnTop = false;
};
