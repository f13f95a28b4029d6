#pragma once

#include <functional>

class QWidget;

// Escape and Ctrl+W (the desktop's Close keys) close the window, wherever the focus is in it; or,
// given closing, do that instead (a window that hands the focus back to its owner as it goes).
void closeByKeyboard(QWidget *window, std::function<void()> closing = {});
