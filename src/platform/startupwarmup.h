#pragma once

// The two largest pieces of a start-up need no window: reading the system's font configuration
// (which the first measured caption waits for) and loading the picture format plugins (through
// which the menu bar reads its icons). Each runs on a thread of its own while the program builds
// its window, and the window waits for what is left of each before it uses it: the plugins load
// while the window builds its views.
//
// The font configuration is read from the very start (on systems whose fonts Qt finds through
// fontconfig; elsewhere nothing is done); the plugins once the application object exists.
void beginFontWarmUp();
void beginPictureFormatWarmUp();
// Each waits for its warm-up; they do nothing for a warm-up not begun (as in tests), and at the
// program's end nothing is left running.
void finishFontWarmUp();
void finishPictureFormatWarmUp();
