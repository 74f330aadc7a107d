#include "game/menu_setup.h"
#include "platform/sdl/sdl_window.h"
