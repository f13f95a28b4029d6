#pragma once

#include <QString>

class QWidget;

// A short notice at the foot of a window saying what a command did ("Copied #336699"): it shows
// for a few seconds over the window's lower edge, takes neither the focus nor the mouse, and
// assistive technology hears it. A new notice replaces the one showing.
void showNotice(QWidget *window, const QString &text);
