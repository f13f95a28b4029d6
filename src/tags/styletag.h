#pragma once

#include "core/styleblock.h"

class MainForm;
class PreviewLabel;

// The hover style the hover label shows, with its colour numbers as they are (a system colour
// stays a system colour).
HoverStyle HoverStyleOf(const PreviewLabel &label);

// Builds the style block of the window's page scheme and shows it, selected for copying, in the
// information window over the main window. The block is not put on the clipboard.
void ShowStyleTag(MainForm &window);
