#pragma once

#include <map>
#include <string>

#include "game/message_window/mes_wnd_setup.h"
#include "graphics/sprite.h"
#include "play/real/real_program.h"
#include "resources/file_join.h"

namespace velmira {

// Somebody at the real program who knows what the sample title's pictures and buttons look like,
// and goes by nothing but the screen.
class SamplePlayer : public RealProgram {
public:
    // Where the pointer touches no control on any screen.
    static constexpr Point kOffControls{790, 5};

    struct Button {
        std::string parts;
        Point position;
        StateParts elements;
        // How much of its top is free of captions.
        int plainHeight = kScreenHeight;
    };

    SamplePlayer();

    // By their screens' control ids.
    Button TitleButton(int id) const;
    Button ConfirmButton(int id) const;
    Button OptionButton(int id) const;
    Button SlotButton(int slot) const;
    Button SaveLoadButton(int id) const;
    Button GalleryButton(int id) const;
    Button WindowButton(int id) const;
    // Of the one choice of that kind in a chapter.
    static Button AnswerButton(const std::string& chapter, int answer);
    static Button CardButton(const std::string& chapter, int card);

    // Whether the screen has the opaque pixels of a full-screen picture, within that area.
    bool ShowsPicture(const std::string& name, const Rect& area = kScreenRect);
    bool Shows(const Button& button, CtrlState state);
    void AwaitPicture(const std::string& name, const Rect& area = kScreenRect);
    void AwaitButton(const Button& button, CtrlState state);

    // Leaves the pointer on the button once its screen is ready for input, which shows in the
    // button's lighting up and going out as the pointer comes and goes.
    void PointAt(const Button& button);
    // Clicks once, when the button is ready, and takes the pointer away.
    void Click(const Button& button);

    // Holds Ctrl until the button is there.
    void SkipTo(const Button& button);
    void SkipOpening();
    // Waits until a message is complete and the story wants a click.
    void AwaitClickWait();
    // The same after Enter, for a text other than the present one.
    void ReadOn();
    std::unique_ptr<CDIBImage> CaptureText() const;
    bool ShowsText(const CDIBImage& text) const;

private:
    const CDIBSprite& Sprite(const std::string& name);
    bool ShowsPart(const CDIBImage& image, Point from, const Rect& area) const;
    bool ShowsWaitCursor() const;
    void Hover(const Button& button, bool over);

    CFileJoin mSpriteSource;
    std::map<std::string, CDIBSprite> mSprites;
    TitleSetup mTitle;
    ConfirmSetup mConfirm;
    OptionSetup mOptions;
    SaveLoadSetup mSaveLoad;
    ExtrasSetup mExtras;
    MesWndSetup mWindow;
};

}  // namespace velmira
