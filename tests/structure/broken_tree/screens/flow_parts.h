#pragma once

#include "scenario/pages.h"
