#pragma once

#include <string>

#include "authoring/script.h"
#include "scenario/snr_vvram.h"
#include "services/game_state.h"
#include "support/game_rig.h"

namespace velmira {

// The program with the bare interpreter as its only screen: no message window, no menus.
class ScenarioRig : public GameRig {
public:
    // Set by the ending that Begin gives a script.
    static constexpr int kDoneVariable = 999;

    // Adds an ending that marks the script as done and then idles.
    static authoring::Script WithEnding(authoring::Script script);

    // Starts the program on the script, with that ending or as it stands.
    void Begin(const authoring::Script& script) { BeginBare(WithEnding(script)); }
    void BeginBare(const authoring::Script& script);
    // Runs to the ending and returns the number of the frame that reached it, from 1; 0 when the
    // program closed or the script didn't get there.
    int RunToEnd(int frameLimit = kDefaultFrameLimit);
    int Play(const authoring::Script& script);

    void PutPicture(const std::string& name, const CDIBImage& picture);
    void PutPicture(const std::string& name, Size size, uint32_t colour);

    GameState& State();
    int Variable(int number) { return State().variables.at(number); }
    bool IsDone() { return Variable(kDoneVariable) != 0; }
    CDIBSnrVVram& Pages();

private:
    int mFrames = 0;
};

}  // namespace velmira
