/*
 * Reads the desktop's colours from the application palette each time it is asked, so every result
 * follows a palette change. Colours cross into the core's Rgb through rgbOf, which keeps only the
 * red, green and blue channels. The window colour also serves as the fallback for a missing colour
 * and as the background that a hover style's rule is made for.
 */
#include "systemcolors.h"

#include "core/contrast.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

Rgb rgbOf(const QColor &color)
{
    return {color.red(), color.green(), color.blue()};
}

} // namespace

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
    return color ? QColor(color->red, color->green, color->blue) : window();
}

HoverRule SystemColors::hoverRule(const HoverStyle &style)
{
    return style.rule(rgbOf(window()));
}

QColor SystemColors::readableLink(const QPalette &palette, QPalette::ColorRole background, QPalette::ColorRole textRole)
{
    constexpr double Readable = 4.5;
    const QColor link = palette.color(QPalette::Link);
    const QColor text = palette.color(textRole);
    const Rgb behind = rgbOf(palette.color(background));
    // Tries eleven mixes, from the pure link colour (share 0) to the pure text colour (share 1) in
    // tenths, and returns the first that reaches 4.5:1. For example, step 3 moves each channel 30%
    // of the way from link toward text.
    for (int step = 0; step <= 10; ++step) {
        const float share = float(step) / 10;
        const QColor mixed = QColor::fromRgbF(link.redF() + (text.redF() - link.redF()) * share,
                                              link.greenF() + (text.greenF() - link.greenF()) * share,
                                              link.blueF() + (text.blueF() - link.blueF()) * share);
        if (contrastRatio(rgbOf(mixed), behind) >= Readable)
            return mixed;
    }
    // No mix was readable enough, so the text colour itself is returned.
    return text;
}
