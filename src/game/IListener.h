#pragma once
// The notifications live with the board, the lowest of the game's layers that hears them.
#include "board/IListener.h"
