#pragma once

#include "base/random.h"
#include "screens/flow_parts.h"
