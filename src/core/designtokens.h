#pragma once

#include "core/rgb.h"

#include <QJsonObject>

// A colour as the W3C Design Tokens Community Group's format (2025.10) writes a token's $value:
// colorSpace "srgb", the three components 0 to 1, alpha 1 and the six-digit hex in lower case.
QJsonObject designTokenColor(const Rgb &color);
