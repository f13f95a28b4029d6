#include "systemcolors.h"

#include "document/qtcolor.h"

#include <QGuiApplication>
#include <QPalette>

QColor SystemColors::window()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor SystemColors::buttonFace()
{
    return QGuiApplication::palette().color(QPalette::Button);
}

QColor SystemColors::orWindow(const std::optional<Rgb> &color)
{
    return color ? ToQColor(*color) : window();
}

HoverRule SystemColors::hoverRule(const HoverStyle &style)
{
    return style.rule(ToRgb(window()));
}
