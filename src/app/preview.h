#pragma once

class MainForm;

// The refresh every colour change ends in: stores the scroll bars' colour into the selected
// element, shows it on the element's preview control, and rewrites the decimal fields, the
// hexadecimal labels and field, and the body tag.
void UpdatePreview(MainForm &window);

// The captions of the labels Red, Green and Blue: each scroll bar as two hexadecimal digits.
void ShowHexDigits(MainForm &window);
