#pragma once

#include "app/mainwindow.h"
#include "app/presetcommands.h"
#include "app/windowlayout.h"
#include "core/pagescheme.h"
#include "pictures/colorsamplerwindow.h"
#include "platform/previewlabel.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "tags/hoverwindow.h"

#include "support/find.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <array>
#include <cstdint>

// The one place where tests reach past the main window's controls: state no control shows in
// full, and routines no single user action runs. Everything else is found by objectName
// (support/find.h) and driven as a user drives it (support/userinput.h). When the window classes
// change, this file follows them and the tests stay as they are.

// The page scheme being edited: every element's colour and tag, and the hover style.
inline PageScheme pageScheme(const MainWindow &form)
{
    return form.document().scheme();
}

inline ElementColor elementColor(const MainWindow &form, Element element)
{
    return form.document().scheme()[element];
}

// The latest text of the body tag field; the field lays out a new text only when it is painted.
inline QString bodyTag(const QObject *window)
{
    return child<MultiLineTextBox>(window, QStringLiteral("TxtBodyTag"))->text();
}

// A colour as a number, red in the low byte (0xBBGGRR), the way the tests write colours.
inline int32_t colorNumber(const QColor &color)
{
    return color.red() + 256 * color.green() + 65536 * color.blue();
}

// A colour number (0xBBGGRR) as the program's colour.
inline Rgb numberRgb(int32_t color)
{
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}

// The colour a preview control paints its text or its background in, as a colour number: the
// controls paint themselves and keep it in no palette.
inline int32_t foreColor(const QWidget *previewLabel)
{
    const auto *label = dynamic_cast<const PreviewLabel *>(previewLabel);
    if (!label)
        qFatal("foreColor: \"%s\" is no preview label", qPrintable(previewLabel->objectName()));
    return colorNumber(label->foreColor());
}

inline int32_t backColor(const QWidget *previewControl)
{
    if (const auto *label = dynamic_cast<const PreviewLabel *>(previewControl))
        return colorNumber(label->backColor());
    const auto *box = dynamic_cast<const PreviewBox *>(previewControl);
    if (!box)
        qFatal("backColor: \"%s\" is no preview control", qPrintable(previewControl->objectName()));
    return colorNumber(box->backColor());
}

// The background picture: whether the preview shows it, the file it came from, and the image.
inline bool pictureShown(const MainWindow &form)
{
    return form.document().hasPicture();
}

inline QString picturePath(const MainWindow &form)
{
    return form.document().picturePath();
}

inline QImage picture(const MainWindow &form)
{
    return form.document().picture();
}

// The colour put aside while selecting an element sets the three scroll bars one by one.
inline std::array<int, 3> heldColor(const MainWindow &form)
{
    const QColor held = form.document().heldColor();
    return {held.red(), held.green(), held.blue()};
}

// The modifier keys the window saw held at the last key press.
struct HeldKeys
{
    bool shift, ctrl, alt;
};

inline HeldKeys heldKeys(const MainWindow &form)
{
    const ModifierKeys &keys = form.modifierKeys();
    return {keys.shift, keys.ctrl, keys.alt};
}

// The control whose colour drag a release of the mouse button ends.
inline QWidget *dragSource(const MainWindow &form)
{
    return form.preview().dragSource();
}

// The switches between the layout families without the menu item's toggling: the start-up in
// the mini family and the way back run them directly.
inline void switchToMini(MainWindow &form)
{
    form.windowLayout().switchToMini();
}

inline void switchToFull(MainWindow &form)
{
    form.windowLayout().switchToFull();
}

// Classic to advanced and back, as the layout button does, also where the button is hidden.
inline void switchClassicAdvanced(MainWindow &form)
{
    form.windowLayout().toggleClassic();
}

// The named colours' and schemes' submenus read their files again, as after an organize window's
// save.
inline void reloadColorsMenu(MainWindow &form)
{
    form.presetCommands().loadColorsMenu();
}

inline void reloadSchemesMenu(MainWindow &form)
{
    form.presetCommands().loadSchemesMenu();
}

// The window's drawing surface, under its controls.
inline Surface *drawingSurface(const MainWindow &form)
{
    return form.surface();
}

// The window's outer place and size in twips, as the preferences store them.
inline QRect twipsGeometry(const MainWindow &form)
{
    const TwipsGeometry &size = form.geometryInTwips();
    return QRect(size.left(), size.top(), size.outerWidth(), size.outerHeight());
}

// The window heights, in twips, of the classic and the advanced layout.
struct LayoutHeights
{
    int classic, advanced;
};

inline LayoutHeights layoutHeights(const MainWindow &form)
{
    return {form.windowLayout().classicHeight(), form.windowLayout().advancedHeight()};
}

// Changes the preferences for this run, as the preferences window does before OK saves them.
template <class Change> void changePreferences(MainWindow &form, Change change)
{
    SettingsRecord record = form.preferences().record();
    change(record);
    form.preferences().setForThisRun(record);
}

inline const SettingsRecord &preferences(const MainWindow &form)
{
    return form.preferences().record();
}

// The text's bold and the hover style, which no command of the main window sets; the preview
// labels show them.
inline void setTextBold(MainWindow &form, bool bold)
{
    form.document().setTextBold(bold);
}

inline void setHoverStyle(MainWindow &form, const HoverStyle &style)
{
    form.document().setHoverStyle(style);
}

// An opaque (1) or transparent (0) background of a preview label.
inline int backStyle(QWidget *control)
{
    auto *label = dynamic_cast<PreviewLabel *>(control);
    if (!label)
        qFatal("backStyle: \"%s\" is no preview label", qPrintable(control->objectName()));
    return label->isOpaque() ? 1 : 0;
}

// The colour the hover window's colour dialog opens with, as a colour number: the last colour
// picked there, or the one the default setting gave the hover background.
inline HoverWindow *hoverWindow()
{
    auto *window = qobject_cast<HoverWindow *>(topLevel(QStringLiteral("frmHover")));
    if (!window)
        qFatal("hoverWindow: no hover window");
    return window;
}

inline std::optional<Rgb> hoverDialogColor()
{
    return hoverWindow()->rememberedColor();
}

inline void setHoverDialogColor(const std::optional<Rgb> &color)
{
    hoverWindow()->setRememberedColor(color);
}

// The colour sampler's outer place and size in twips, as it was given: the pixel size rounds it.
inline QRect samplerTwipsGeometry()
{
    auto *sampler = qobject_cast<ColorSamplerWindow *>(topLevel(QStringLiteral("FrmGetColorPic")));
    if (!sampler)
        qFatal("samplerTwipsGeometry: no colour sampler");
    return sampler->twipsGeometry();
}

// The preview control that shows the background colour: the whole preview, or the strip beside
// a background picture.
inline QWidget *backgroundColorBox(const MainWindow &form)
{
    return form.preview().backgroundBox();
}
