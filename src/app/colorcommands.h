#pragma once

#include "pictures/colorsamplerwindow.h"
#include "platform/windowslot.h"

#include <QObject>

class PageDocument;
class PageHistory;
class Preferences;
class ScreenColorPicker;

// Colours from elsewhere for the selected element: the colour dialog, a picture, the web-safe
// palette, and the web-safe form of the colour or of the whole scheme. Makes the window's items
// for them: Pick a Safe Color, Get Color from Picture, Pick Color from Screen, Make Color a Safe
// Color, Convert everything to Safe Colors.
class ColorCommands : public QObject
{
    Q_OBJECT

public:
    // The picture dialog starts in the web site's root from the preferences.
    ColorCommands(PageDocument &document, PageHistory &history, const Preferences &preferences, QWidget *window);

    // The colour dialog opens on the colour being edited; a cancel changes nothing.
    void pickColor();
    void colorFromPicture();
    // The pixel the user clicks anywhere on the screen goes to the selected element; a cancel
    // changes nothing.
    void pickFromScreen();
    void pickSafeColor();
    // All three components are read before the first field moves its scroll bar; a component that
    // is safe already leaves its field, and so the element, as it is.
    void makeColorSafe();
    // Ends with the background selected and its safe colour on the editor.
    void makeSchemeSafe();

private:
    // Keeps the item enabled while the screen can be picked from, else disabled with the reason
    // as its tooltip and status tip.
    void followScreenPicking(QAction *item);

    PageDocument &m_document;
    const Preferences &m_preferences;
    QWidget *m_window;
    WindowSlot<ColorSamplerWindow> m_sampler;
    ScreenColorPicker *m_screenPicker;
};
