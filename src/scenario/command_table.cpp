#include "scenario/command.h"
#include "scenario/snr_base_screen.h"

namespace velmira {

CDIBSnrBaseScreen::CommandEntry CDIBSnrBaseScreen::FindCommand(uint16_t number) {
    // A command's word and handler follow from its row in the list of commands.
#define SCENARIO_COMMAND_ROW(word, number) \
    case Command::word: return {#word, &CDIBSnrBaseScreen::MoveCmd##word};

    switch (static_cast<Command>(number)) { SCENARIO_COMMANDS(SCENARIO_COMMAND_ROW) }
#undef SCENARIO_COMMAND_ROW
    return {"", &CDIBSnrBaseScreen::MoveCmdUnknow};
}

}  // namespace velmira
