#pragma once

// The window on SDL.
#include "base/random.h"
