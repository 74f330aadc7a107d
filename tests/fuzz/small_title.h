#pragma once

#include <string_view>

#include "authoring/script.h"
#include "fuzz/recipe.h"
#include "game/setup_file.h"
#include "support/game_rig.h"

namespace velmira::fuzz {

// A title with every file that the built-in layouts ask for, each as small as it can be, and a
// player for it. The install folder lasts for the whole process; the program starts anew for each
// input, and should the engine have closed it, the rest of the input does nothing.
class SmallTitle : public GameRig {
public:
    // With the folder as it was installed, except for "START", which callers put.
    static SmallTitle& Fresh();

    void PutScript(std::string_view name, ByteView file);
    // Lays the records over the title's own, which only make every fade short.
    void PutSetup(SetupSection section, authoring::Script records);

    // `manner` chooses the settings.
    void StartAtTitle(Step& manner);
    void StartStory(Step& manner);
    void StartFromQuickSave(Step& manner);

    // Every hit map has the same layout, so this reaches the controls of any screen.
    void ClickControl(int hitNo);
    // Something that a player might do, and the frames that it takes.
    void Act(Step& step);
    // Holds the skip key.
    void Hurry(int frames);

private:
    SmallTitle();

    void PutPictures();
    void PutSounds();
    void PutScripts();
    void Begin(Step& manner, FirstScreen firstScreen);
    void RunSlowFrames(int count);
};

// Parameters for a command or a setup record, one for each letter of the pattern:
//
//     n number    t duration   f flag       m mode      0-9 that number
//     l layer     a action     v variable   i index into a table
//     j label     = comparison c colour channel
//     P picture   S sound      M movie      H hit map   C cursor   F scenario file   T any text
//
// The letters after a "*" are repeated. Now and then an index is out of range or a name is wrong.
authoring::Params MakeParams(std::string_view pattern, Step& step);

inline constexpr std::string_view kLabels[] = {"first", "second", "third", "last"};

// Waits for ever, rather than run off the end of the file.
authoring::Script& Rest(authoring::Script& script);

}  // namespace velmira::fuzz
