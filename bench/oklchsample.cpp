// Prints "RRGGBB oklch(...)" for a sample of 8-bit colours, as the program writes them: random
// colours, as many on the faces of the sRGB cube (a channel 0 or 255), and a few known cases.
// With --exact, the exact figures (twelve decimals) instead, which no choice of decimals beats.

#include "core/csscolor.h"
#include "core/oklab.h"

#include <QRandomGenerator>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool exact = argc > 1 && std::strcmp(argv[1], "--exact") == 0;
    QRandomGenerator random(7);
    QList<uint> colors = {0x01FF00, 0x05FAE5, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000};
    for (int i = 0; i < 3000; ++i)
        colors.append(random.bounded(0x1000000u));
    for (int i = 0; i < 3000; ++i) {
        const int channel = int(random.bounded(3u)) * 8;
        const uint edge = random.bounded(2u) ? 0xFFu : 0u;
        colors.append((random.bounded(0x1000000u) & ~(0xFFu << channel)) | (edge << channel));
    }
    for (uint hex : colors) {
        const Rgb color = Rgb::fromHex(hex);
        QString text = formatCssColor(color, ColorNotation::Oklch);
        if (exact) {
            // Written as CSS writes figures, whatever the locale.
            const Oklch lch = toOklch(toOklab(color));
            text = QStringLiteral("oklch(%1 %2 %3)")
                       .arg(QString::number(lch.l, 'f', 12), QString::number(lch.c, 'f', 12),
                            QString::number(lch.h, 'f', 10));
        }
        std::printf("%06X %s\n", hex, qPrintable(text));
    }
    return 0;
}
