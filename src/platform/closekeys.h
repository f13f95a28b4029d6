#pragma once

class QWidget;

// Escape and Ctrl+W (the desktop's Close keys) close the window, wherever the focus is in it.
void CloseByKeyboard(QWidget *window);
