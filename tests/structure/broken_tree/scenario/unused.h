#pragma once

// No source includes this header.
#include "game/menu_setup.h"
