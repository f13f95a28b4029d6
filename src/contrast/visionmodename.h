#pragma once

#include "core/colorvision.h"

#include <QString>

// The name a colour-vision mode is shown under: "Normal vision", "Protanopia", "Deuteranopia",
// "Tritanopia" or "Achromatopsia", translated.
QString visionModeName(VisionMode mode);
