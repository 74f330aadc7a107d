#include "screens/root_flow.h"

#include <scenario/command.h>
