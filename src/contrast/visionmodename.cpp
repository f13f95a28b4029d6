/*
 * Gives the display name of each colour-vision mode, translated under the "VisionMode" context so
 * that each name can be localised.
 */
#include "visionmodename.h"

#include <QCoreApplication>

QString visionModeName(VisionMode mode)
{
    switch (mode) {
    case VisionMode::Normal:
        return QCoreApplication::translate("VisionMode", "Normal vision");
    case VisionMode::Protanopia:
        return QCoreApplication::translate("VisionMode", "Protanopia");
    case VisionMode::Deuteranopia:
        return QCoreApplication::translate("VisionMode", "Deuteranopia");
    case VisionMode::Tritanopia:
        return QCoreApplication::translate("VisionMode", "Tritanopia");
    case VisionMode::Achromatopsia:
        return QCoreApplication::translate("VisionMode", "Achromatopsia");
    }
    // Reached only for a value that is none of the enumerators, as after a cast; such a mode gets
    // an empty name.
    return {};
}
