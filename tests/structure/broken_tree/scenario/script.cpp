#include "scenario/pages.h"
#include "screens/late.h"
