/*
 * Loads the setup data shared by the screens and the message window from the scenario source, then
 * builds the title screen, which has no parent, as the game's first screen.
 */
#include "game/start.h"

#include "base/trace.h"
#include "game/confirm_screen.h"
#include "game/extras_screen.h"
#include "game/message_window/mes_wnd.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "game/title_screen.h"
#include "resources/file_join.h"
#include "screens/host.h"

namespace velmira {

void ReadSetupFiles(Host& host) {
    TRACE_CALL();
    CFileJoin& scenarios = host.Source(DataSource::Scenarios);
    CDIBTitleScreen::SetupStatic(scenarios);
    CDIBConfScreen::SetupStatic(scenarios);
    CDIBOptionScreen::SetupStatic(scenarios);
    CDIBSaveLoadScreen::SetupStatic(scenarios);
    CDIBOmakeScreen::SetupStatic(scenarios);
    CDIBMesWnd::SetupStatic(scenarios);
}

std::unique_ptr<CDIBBaseScreen> GetStartGameScreen(Host& host) {
    TRACE_CALL();
    // Must come first, since the title screen's Initialize takes its buttons, pictures and
    // positions from this setup.
    ReadSetupFiles(host);
    auto title = std::make_unique<CDIBTitleScreen>(host, nullptr);
    if (!title->Initialize(TitleEntry::Opening)) return nullptr;
    return title;
}

}  // namespace velmira
