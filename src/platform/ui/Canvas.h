#pragma once
// The interface root is a plain component the camera asks about too; it lives in core.
#include "platform/core/Canvas.h"
