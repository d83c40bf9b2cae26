#pragma once
// A picture reference is a plain value that widgets use too; it lives in core.
#include "platform/core/Sprite.h"
