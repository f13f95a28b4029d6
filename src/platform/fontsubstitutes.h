#pragma once

// The program's windows and files name the fonts "MS Sans Serif" and "MS Serif", which most
// systems do not have. Where a system lacks them, text in them is drawn in the system's default
// sans-serif and serif font, while the fonts keep their names (a font tag or a file still says
// "MS Sans Serif"). Needs the application object; running it again does nothing more.
void installFontSubstitutes();
