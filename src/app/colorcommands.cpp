/*
 * Makes the window's colour commands and sends the colours they yield to the colour being edited
 * in the document. The constructor connects the screen picker's picked signal to the edited colour
 * and its failed signal to a message box. It then registers each menu item with its handler in the
 * page history. The safe-colour commands read the edited colour's components and write back
 * web-safe values, one element at a time for the whole scheme.
 */
#include "colorcommands.h"
#include "commanditem.h"

#include "core/safecolor.h"
#include "document/pagedocument.h"
#include "document/preferences.h"
#include "pictures/safepalette.h"
#include "platform/dialogs.h"
#include "platform/screencolorpicker.h"

#include <QAction>
#include <QGuiApplication>

ColorCommands::ColorCommands(PageDocument &document, PageHistory &history, const Preferences &preferences,
                             QWidget *window)
    : m_document(document), m_preferences(preferences), m_window(window),
      m_sampler([this] { return new ColorSamplerWindow(m_document, m_window); }),
      m_screenPicker(new ScreenColorPicker(QGuiApplication::platformName(), window))
{
    // Reparenting ties the picker's lifetime to this object rather than to the window it was
    // created with.
    m_screenPicker->setParent(this);
    connect(m_screenPicker, &ScreenColorPicker::picked, this,
            [this](const QColor &color) { m_document.setEditedColor(color); });
    connect(m_screenPicker, &ScreenColorPicker::failed, this,
            [this](const QString &message) { showMessage(message, MessageButtons::Ok, m_window); });

    newCommandItem(window, history, "mnuFilePickSafeColor", tr("&Pick a Safe Color"), {}, [this] { pickSafeColor(); });
    newCommandItem(window, history, "MnuGetColorPicture", tr("&Get Color from Picture"), {},
                   [this] { colorFromPicture(); });
    // Only the screen item is followed, because only the screen picker reports whether it is
    // available.
    followScreenPicking(newCommandItem(window, history, "mnuPickFromScreen", tr("Pick Color from Scree&n"),
                                       QKeySequence(Qt::Key_F3), [this] { pickFromScreen(); }));
    newCommandItem(window, history, "mnuMakeSafeColor", tr("&Make Color a Safe Color"),
                   QKeySequence(Qt::CTRL | Qt::Key_M), [this] { makeColorSafe(); });
    newCommandItem(window, history, "mnuMakeSchemeSafe", tr("Convert &everything to Safe Colors"), {},
                   [this] { makeSchemeSafe(); });
}

void ColorCommands::pickColor()
{
    if (const std::optional<QColor> chosen = chooseColor(m_document.editedColor(), m_window))
        m_document.setEditedColor(*chosen);
}

void ColorCommands::colorFromPicture()
{
    m_sampler->choosePicture(m_preferences.record().rootDirectory);
}

// Where the screen cannot be picked from here, F3 says why: a greyed item that does nothing tells
// a keyboard or screen reader user nothing.
void ColorCommands::pickFromScreen()
{
    if (const QString reason = m_screenPicker->unavailableReason(); !reason.isEmpty()) {
        showMessage(reason, MessageButtons::Ok, m_window);
        return;
    }
    m_screenPicker->pick();
}

void ColorCommands::followScreenPicking(QAction *item)
{
    // The reason is read again on each call, and an empty reason clears both tips. The lambda runs
    // once now and again on every methodChanged. The item is the connection's context, so the
    // connection ends when the item is destroyed.
    const auto update = [this, item] {
        const QString reason = m_screenPicker->unavailableReason();
        item->setToolTip(reason);
        item->setStatusTip(reason);
    };
    update();
    connect(m_screenPicker, &ScreenColorPicker::methodChanged, item, update);
}

void ColorCommands::pickSafeColor()
{
    m_sampler->showPicture(safeColorsPicture(), tr("Pick a Safe Color"));
}

void ColorCommands::makeColorSafe()
{
    // All three components are read before setEditedColor, which keeps the new colour from mixing
    // old and safe values.
    const int red = m_document.component(0), green = m_document.component(1), blue = m_document.component(2);
    m_document.setEditedColor(QColor(safeValue(uint8_t(red)), safeValue(uint8_t(green)), safeValue(uint8_t(blue))));
}

void ColorCommands::makeSchemeSafe()
{
    // Each element is selected only if it is not already selected. Selecting it puts its colour on
    // the editor, which is the colour makeColorSafe then reads and replaces.
    for (Element element : AllElements) {
        if (m_document.selectedElement() != element)
            m_document.select(element);
        makeColorSafe();
    }
}
