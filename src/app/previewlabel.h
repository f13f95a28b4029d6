#pragma once

// The preview controls live in platform/ now; this keeps the older include working.
#include "platform/previewlabel.h"
