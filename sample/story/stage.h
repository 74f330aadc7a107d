#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "authoring/script.h"
#include "base/geometry.h"
#include "sample/install_folder.h"
#include "sample/names.h"
#include "sample/sound/voices.h"
#include "sample/story/tricks.h"
#include "scenario/glyph_cell.h"

namespace velmira::sample {

// Those from 1000 on outlast a play-through. The extras screen sets the first three.
enum Variable {
    PictureCount = 0,
    Answer = 10,
    IsReplay,
    Gift,
    Counter,
    LeftButton = 20,
    RightButton,
    EnterKey,
    EscapeKey,
    SpaceKey,
    HasSeenStay = 1000,
    HasSeenHome,
};

enum Layer { BackdropLayer = 0, PropLayer = 2, NellLayer = 5, WickLayer = 6 };
enum Action { NoAction = -1, HoverAlone, HoverBesideNell, Rainfall, FirstFreeAction };

inline constexpr int kArrow = 0x7F00;  // the system cursor's id

// What is on the screen.
struct View {
    std::string backdrop;
    std::optional<Face> nell = {};
    std::optional<Face> wick = {};
    bool raining = false;
};

// Writes one chapter in the words of a stage play, and records the voices that it needs. Texts are
// broken into lines by hand; one that doesn't fit the window throws std::invalid_argument.
class Stage {
public:
    Stage(InstallFolder& folder, std::string name, std::string_view subtitle);

    authoring::Script& script() { return mScript; }

    // Lays a view out on the back page, where more may be added before Reveal shows it.
    void Compose(const View& view);
    void Reveal(const authoring::Params& transition);
    void Show(const View& view, const authoring::Params& transition = transition::Fade(700));
    // Shows a picture with the window out of the way for a moment.
    void Illustrate(const char* name, const authoring::Params& transition);
    void Place(int layer, const authoring::Param& image, Point at, int action = NoAction);
    void StartAction(int action, authoring::Params setup);

    void Narrate(std::string_view text);
    void Nell(Face face, std::string_view text);
    void Wick(Face face, std::string_view text, NamePlate plate = NamePlate::Wick);
    // One paragraph, indented and broken into lines by the engine.
    void ReadJapanese(std::string_view text);
    // Shows texts and codes behind a load point of their own.
    void Message(NamePlate plate, Colour colour, const std::string& voice, authoring::Params items);

    // The mouse pointer while the following messages wait: a cursor file or a system cursor.
    void UsePointer(const authoring::Param& cursor) { mPointer = cursor; }

    // Both leave the number of the answer in the variable Answer. The question is one line.
    void Ask(std::string_view question, const std::array<const char*, 2>& answers);
    struct Card {
        const char* picture;
        const char* caption;
    };
    void Decide(const char* question, const std::array<Card, 2>& cards);

    // Paths that meet here may have left different faces on the screen.
    void Label(std::string_view name);

    void Music(const char* name);
    void Sound(const char* name);
    void StartAmbience(const char* name);
    void StopAmbience();
    // Any key cuts it short.
    void Pause(int milliseconds);

    // Goes on to another chapter, or back to the extras if this one is being replayed.
    void ContinueWith(const char* next);
    void Write();

private:
    void Speak(Speaker speaker, NamePlate plate, const View& view, std::string_view text);
    std::string NewName(std::string_view kind);

    InstallFolder& mFolder;
    std::string mName;
    authoring::Script mScript;
    View mView;
    bool mViewIsCertain = false;
    authoring::Param mPointer = kArrow;
    int mLoadPoints = 0;
    int mNames = 0;
};

// Waits for the time to pass (for ever if negative) or for a key, and notes which keys were hit.
void AwaitKey(authoring::Script& script, int milliseconds);

}  // namespace velmira::sample
