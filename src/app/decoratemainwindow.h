#pragma once

struct MainWindowParts;

// The main window's decoration: the fade when "Use a Graphical Background" is on, the option
// buttons' backgrounds taken from the surface just above each button so that they blend with it,
// and in the full family the sunken border round the colour-code panel and the etched line under
// the scroll bars. It draws over what is there; the caller clears the surface first.
void DecorateMainWindow(const MainWindowParts &parts);
