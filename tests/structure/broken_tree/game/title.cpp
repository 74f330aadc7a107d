#include "game/menu_setup.h"

// The next screen's header, named by a macro.
#define NEXT_SCREEN "shell/main_window.h"
#include NEXT_SCREEN
