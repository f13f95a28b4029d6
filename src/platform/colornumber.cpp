/*
 * Turns a stored colour number into a QColor. Non-negative numbers are unpacked into red, green
 * and blue bytes; negative ones pick a colour of the application palette by their low byte.
 */
#include "colornumber.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColorNumber::toColor(int32_t number)
{
    // Example: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    if (number >= 0)
        return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
    const QPalette palette = QGuiApplication::palette();
    switch (number & 0xFF) {
    case 5: // window background
        return palette.color(QPalette::Base);
    case 8: // window text
        return palette.color(QPalette::Text);
    case 15: // button face
        return palette.color(QPalette::Button);
    case 24: // tooltip background
        return palette.color(QPalette::ToolTipBase);
    // Any other system index shows as the window colour.
    default:
        return palette.color(QPalette::Window);
    }
}
