#include "platform/sdl/sdl_window.h"
#include "shell/main_window.h"
