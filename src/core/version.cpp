/*
 * Gives the build's version text, as the CHROMASET_VERSION macro defines it.
 */
#include "version.h"

QString versionString()
{
    return QStringLiteral(CHROMASET_VERSION);
}
