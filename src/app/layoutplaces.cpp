#include "layoutplaces.h"

#include "platform/twips.h"

#include <QWidget>

namespace {

// A negative width keeps the control's size (the preview labels size themselves to their
// caption); Unmoved leaves the control where the other family put it.
struct Place
{
    int left, top, width = -1, height = -1;
};

constexpr Place Unmoved{-32768, -32768};

struct ControlPlace
{
    const char *name;
    Place full;
    Place mini;
};

// In the order the controls are created, which is the order the keyboard visits them.
constexpr ControlPlace Places[] = {
    // The mini family has no room for the value labels that this panel frames; there it lies
    // behind the hexadecimal field and the Copy button, so that its Edit menu stays in reach.
    {"lblBorder", {135, 1350, 1380, 1230}, {0, 690, 1440, 345}},
    {"lblRed", {30, 120, 615, 255}, {0, 15, 135, 255}},
    {"hsbRGB(0)", {570, 120, 4455, 225}, {195, 105, 1200, 105}},
    {"txtRed", {5070, 90, 435, 285}, Unmoved},
    {"lblGreen", {15, 465, 615, 255}, {0, 255, 135, 255}},
    {"hsbRGB(1)", {570, 480, 4455, 225}, {195, 345, 1200, 105}},
    {"txtGreen", {5070, 450, 435, 285}, Unmoved},
    {"lblBlue", {30, 840, 615, 255}, {0, 495, 135, 255}},
    {"hsbRGB(2)", {570, 840, 4455, 225}, {195, 570, 1200, 105}},
    {"txtBlue", {5070, 810, 435, 285}, Unmoved},
    {"cmdPickColor", {5550, 60, 285, 1035}, {2580, 1050, 465, 225}},
    {"Label1", {285, 1410}, Unmoved},
    {"Red", {1005, 1410, 225, 195}, Unmoved},
    {"Label2", {285, 1620}, Unmoved},
    {"Green", {1005, 1620, 225, 195}, Unmoved},
    {"Label3", {285, 1800}, Unmoved},
    {"Blue", {1005, 1800, 225, 195}, Unmoved},
    {"Label4", {255, 2025}, Unmoved},
    {"HTMLTAG", {405, 1995, 885, 285}, {585, 720, 795, 285}},
    {"CmdCopytoClipBrd", {210, 2295, 1215, 255}, {-30, 735, 585, 255}},
    // One pixel shorter than designed, so that the classic window (2835 twips inside) shows the
    // button's bottom edge.
    {"CmdFull", {15, 2595, 1590, 240}, {0, 1050, 1400, 230}},
    {"PicBG", {1860, 1320, 3975, 1485}, {1650, 30, 1425, 975}},
    {"LblText", {105, 105}, {0, 15}},
    {"LblLink", {105, 285}, {15, 180}},
    {"LblVlink", {105, 480}, {30, 375}},
    // 30 twips lower than designed, so that "Active Link" keeps clear of the underline of
    // "Visited Link" above it, as far apart as that is from "Link Color".
    {"LblALink", {105, 675}, {30, 570}},
    {"lblHover", {105, 885}, Unmoved},
    {"OptText", {1650, 1470, 210, 195}, {1440, 60, 210, 195}},
    {"OptLink", {1650, 1650, 210, 195}, {1440, 270, 210, 195}},
    {"OptVlink", {1650, 1845, 210, 195}, {1440, 450, 210, 195}},
    {"OptALink", {1650, 2040, 210, 195}, {1440, 630, 210, 195}},
    {"optHover", {1650, 2250, 210, 195}, Unmoved},
    {"OptBG", {1650, 2595, 210, 195}, {1440, 810, 210, 195}},
    {"TxtBodyTag", {0, 2880, 5835, 525}, {0, 1290, 3060, 525}},
    // Shown in the mini family only.
    {"cmdSwitchtoFull", {1515, 1050, 270, 230}, {1515, 1050, 270, 230}},
    {"ChkOnTop", {1800, 1050, 765, 230}, {1800, 1050, 765, 230}},
};

void place(QWidget *control, const Place &where)
{
    if (where.left == Unmoved.left)
        return;
    if (where.width < 0)
        control->move(Twips::toPixels(where.left), Twips::toPixels(where.top));
    else
        Twips::place(control, where.left, where.top, where.width, where.height);
}

} // namespace

void placeControls(QWidget *window, bool mini)
{
    for (const ControlPlace &entry : Places) {
        auto *control = window->findChild<QWidget *>(QLatin1String(entry.name));
        if (!control)
            qFatal("placeControls: no control \"%s\"", entry.name);
        place(control, mini ? entry.mini : entry.full);
    }
}
