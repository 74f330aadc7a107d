#include "screens/cursor.h"
#include "screens/root_flow.h"

// 「ようこそ」と言う。 Wide text […] before an include moves it by no line.
const char* const kWelcome = "ようこそ";

// #include "game/menu_setup.h"
/* #include "game/menu_setup.h"
 */
const char* const kSample = R"(
#include "game/menu_setup.h"
[)";
#if 0
#include "game/menu_setup.h"
#endif
#include "../game/menu_setup.h"
