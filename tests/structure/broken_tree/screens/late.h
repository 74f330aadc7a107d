#pragma once

// Every source that includes this header has included the next one before.
#include "scenario/pages.h"
