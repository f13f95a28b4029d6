#pragma once

#include <QString>

// The file types the picture dialogs offer: first every format the program reads, chosen when the
// dialog opens, then the list the program has always offered ("All Files", "All Picture Files").
QString pictureFileFilter();
inline constexpr int PictureFilterIndex = 1;
