#include "base/random.h"

// Draws from [0, 32768)
#include "game/menu_setup.h"
