#pragma once
// The play modes live with the board, which switches its rules by them.
#include "board/GameMode.h"
