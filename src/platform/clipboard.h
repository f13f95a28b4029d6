#pragma once

#include <QString>

// Replaces whatever the clipboard holds with one plain text.
void clipboardSetText(const QString &text);

// The plain text the clipboard holds; empty when it holds none.
QString clipboardText();
