#include "systemcolors.h"

#include "core/contrast.h"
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

QColor SystemColors::readableLink(const QPalette &palette, QPalette::ColorRole background, QPalette::ColorRole textRole)
{
    constexpr double Readable = 4.5;
    const QColor link = palette.color(QPalette::Link);
    const QColor text = palette.color(textRole);
    const Rgb behind = ToRgb(palette.color(background));
    for (int step = 0; step <= 10; ++step) {
        const float share = float(step) / 10;
        const QColor mixed = QColor::fromRgbF(link.redF() + (text.redF() - link.redF()) * share,
                                              link.greenF() + (text.greenF() - link.greenF()) * share,
                                              link.blueF() + (text.blueF() - link.blueF()) * share);
        if (ContrastRatio(ToRgb(mixed), behind) >= Readable)
            return mixed;
    }
    return text;
}
