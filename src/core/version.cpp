#include "version.h"

QString VersionString()
{
    return QStringLiteral(CHROMASET_VERSION);
}
