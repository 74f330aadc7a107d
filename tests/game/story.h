/*
 * Gives story tests a small playable game and the moves of its reader. The constructor writes
 * plain pictures and hit maps, a test adds scripts and sounds, and Begin or Play starts the story
 * from the file START. After that the Await helpers run the game until a state is reached, and the
 * Click helpers work its controls and let screen changes finish. Waiting in vain or asking for a
 * window that isn't shown throws, which GoogleTest reports as a failure of the test.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "authoring/hit_map_writer.h"
#include "authoring/ogg_writer.h"
#include "authoring/script.h"
#include "authoring/sprite_writer.h"
#include "base/text.h"
#include "game/confirm_screen.h"
#include "game/message_window/mes_wnd.h"
#include "game/navigation.h"
#include "game/snr_screen.h"
#include "game/start.h"
#include "services/save_data.h"
#include "support/game_rig.h"
#include "support/pictures.h"

namespace velmira {

// A title of plain colours on the built-in layout, and a reader who plays it.
class Story : public testing::Test, public GameRig {
protected:
    using Button = CDIBMesWnd::Button;
    using Script = authoring::Script;

    static constexpr uint32_t kFrameColour = 0x203060;
    static constexpr uint32_t kWaitCursorColour = 0xFF00FF;
    static constexpr uint32_t kPlateColours[] = {0xC00000, 0x00C000, 0x0000C0};
    static constexpr Point kOnPlate{20, 430};
    static constexpr Point kOnFrame{18, 590};
    // A click here meets no control, so in the story it only reads on.
    static constexpr Point kOffControls{400, 100};
    // The side of the squares in the hit maps. It must stay above 2, because Click aims two pixels
    // inside a control's corner.
    static constexpr int kButtonSize = 10;
    // The elements of the window's parts picture that the setup's defaults name.
    static constexpr int kWindowParts = 67;
    static constexpr uint32_t kPatchColour = 0x808080;

    Story() {
        std::vector<Patch> parts(kWindowParts);
        parts.front() = {{680, 125}, kFrameColour};
        // This goes in behind the 67 parts and so becomes element 67; another value of
        // kWindowParts would move it.
        parts.push_back({{20, 20}, kWaitCursorColour});
        PutSprite("GAME_P", parts);
        PutHitMap("GAME_C.BMP", MesWndSetup().controls);
        PutSprite("NAME_P", {{{100, 30}, kPlateColours[0]},
                             {{100, 30}, kPlateColours[1]},
                             {{100, 30}, kPlateColours[2]}});

        // The tests need these pictures to exist, not to look like anything, so 56 small grey
        // elements stand for each. A test that cares about one writes it again before the start.
        for (const char* name :
             {"TITLE01", "TITLE02", "TITLE", "TITLE_P", "CONF01_B", "CONF02_B", "CONF03_B",
              "CONF04_B", "CONF05_B", "CONF_P", "SL_B", "SL_P", "OPTION_B", "OPTION_P", "ITEMS"}) {
            PutSprite(name, std::vector<Patch>(56));
        }
        PutHitMap("TITLE_C.BMP", TitleSetup().controls);
        PutHitMap("CONF_C.BMP", ConfirmSetup().controls);
        PutHitMap("SL_C.BMP", SaveLoadSetup().controls);
    }

    struct Patch {
        Size size{kButtonSize, kButtonSize};
        uint32_t colour = kPatchColour;
    };

    // Each patch is one opaque element.
    void PutSprite(const std::string& name, const std::vector<Patch>& patches) {
        // The patches are stacked from top to bottom on a sheet as wide as the widest. The three
        // plates of NAME_P, each 100 by 30, start at 0, 30 and 60 on a sheet of 100 by 90. Offsets
        // are 16 bits wide, so the heights must add up to less than 65536.
        std::vector<SpriteElement> elements;
        Size whole;
        for (const auto& [size, colour] : patches) {
            elements.push_back({0, static_cast<uint16_t>(whole.height),
                                static_cast<uint16_t>(size.width),
                                static_cast<uint16_t>(size.height)});
            whole = {std::max(whole.width, size.width), whole.height + size.height};
        }
        const auto sheet = SolidPicture(whole.width, whole.height, 0);
        for (size_t i = 0; i < patches.size(); ++i) {
            sheet->FillBox(kAlphaMask | patches[i].colour, 0, elements[i].y, elements[i].width,
                           elements[i].height);
        }
        Put("ZGD/" + name + ".ZGD",
            authoring::WriteSprite(sheet->View(), SpriteCoding::Png, elements));
    }

    void PutHitMap(const std::string& name, std::span<const ControlSetup> controls) {
        authoring::HitMapWriter map(255);
        // Filled from last to first, so where squares overlap the earlier control is painted over
        // the later one.
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            const auto [x, y] = control->pos;
            map.Fill({x, y, x + kButtonSize, y + kButtonSize},
                     static_cast<uint8_t>(control->hitNo));
        }
        Put("DATA/" + name, map.Write());
    }

    void PutScript(const std::string& name, const Script& script) {
        // Scripts are stored as Compile gives them. Writing a name again replaces the script, but
        // Begin always writes START itself, so a test that calls it can't supply its own.
        Put("ZSD/" + name + ".ZSD", script.Compile());
    }

    void PutSound(const std::string& file, double seconds = 1) {
        Put(file + ".OGG", authoring::WriteOgg(authoring::Tone(440, seconds)));
    }

    // Leaves the story before its first frame. One that runs out waits for ever.
    void Begin(Script script) {
        // The two commands added at the end keep a story without an End from running off its
        // script. The script is taken by value because it grows here.
        PutScript("START", script.Add(Command::ATIMES, -1).Add(Command::AWAIT, 0, 0, 0, 0, 0, 0));
        // The setup files are read before the screen is made, since the screen and its window are
        // built from those setups.
        const FirstScreen story = [](Host& mainWindow) {
            ReadSetupFiles(mainWindow);
            return MakeScreen<CDIBSnrScreen>(mainWindow, nullptr,
                                             ScenarioStart{.file = "START", .music = "M01"});
        };
        // Lets one test begin several stories in turn. Files in the install folder stay, so saves
        // and changed scripts carry over.
        if (IsRunning()) Quit();
        if (!StartAndShow(story)) throw std::runtime_error("the story didn't start");
    }

    void Play(const Script& script) {
        // The script needs a message that waits for a click, or this throws.
        Begin(script);
        AwaitClickWait();
    }

    void Await(const std::function<bool()>& done) {
        // The errors collected so far go into the exception, as a faulty command is a likely cause
        // of a wait that never ends.
        if (!RunUntil(done)) throw std::runtime_error("waited in vain " + PrintToString(Errors()));
    }

    int FramesUntil(const std::function<bool()>& done) {
        int frames = 0;
        // Counts the checks that fail: a condition that already holds gives 0, one that holds at
        // the fourth check gives 3.
        Await([&] { return done() || (++frames, false); });
        return frames;
    }

    template <class Screen>
    void AwaitScreen() {
        // A screen can be on show while the change to it still runs, so both conditions are
        // needed.
        Await([&] { return Shows<Screen>() && !host().Flow().IsChanging(); });
    }

    void AwaitMessage() {
        // Window throws unless the story is on show, so this is no way to wait for the story
        // screen itself.
        Await([&] { return Window().IsBusy(); });
    }

    void AwaitClickWait() {
        // The screen has to come first, because the second condition asks for its window at each
        // check.
        AwaitScreen<CDIBSnrScreen>();
        Await([&] { return Window().IsWaitingForClick(); });
    }

    void ReadOn() {
        Click(kOffControls);
        AwaitClickWait();
    }

    using GameRig::Click;

    // Clicks a control, takes the mouse away and lets a change of screens that follows finish.
    void Click(CBaseGame& owner, int id) {
        // The frames between click and move let the control see the button with the pointer still
        // on it. Moving away afterwards keeps a highlighted control out of later pictures.
        const Point corner = owner.GetCtrl(id)->GetPos();
        Click({corner.x + 2, corner.y + 2});
        RunFrames();
        MoveMouse(kOffControls);
        Settle();
    }

    void Click(Button button) { Click(Window(), button); }
    void ClickInMenu(int id) { Click(*CurrentScreen(), id); }
    void Confirm() { ClickInMenu(CDIBConfScreen::Yes); }

    CDIBMesWnd& Window() {
        // Fetch the window anew after a change of screens; a story that was loaded or restarted
        // has another one.
        if (!IsRunning() || !Shows<CDIBSnrScreen>()) {
            throw std::runtime_error("the story isn't on show " + PrintToString(Errors()));
        }
        return Current<CDIBSnrScreen>()->Window();
    }

    bool IsEnabled(Button button) { return Window().GetCtrl(button)->IsEnable(); }
    std::string ShownText() { return ToUtf8(Window().ShownText()); }
    int Variable(int number) { return host().SaveData().State().variables.at(number); }
    Configuration& Config() { return host().SaveData().Config(); }

    // Blending darkens a little at every step.
    testing::AssertionResult ShowsColour(Point at, uint32_t colour) const {
        const uint32_t shown = Pixel(at);
        if (Resembles(shown, colour)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << fmt::format("it shows {:06X}", shown);
    }

    // Encloses the pixels of that colour within the text area.
    Rect InkBounds(uint32_t colour = 0xFFFFFF) const {
        // The mask is set where a pixel of the text area is close to the colour, and its painted
        // bounds are the result. The test for the area comes first and spares reading the other
        // pixels.
        const auto ink = MakePicture(kScreenWidth, kScreenHeight, [&](int x, int y) {
            return Rect{15, 469, 661, 594}.Contains({x, y}) && Resembles(Pixel(x, y), colour);
        });
        return PaintedBounds(*ink);
    }

private:
    static std::string PrintToString(const std::vector<std::string>& texts) {
        return testing::PrintToString(texts);
    }

    static bool Resembles(uint32_t a, uint32_t b) {
        // No channel may differ by more than 12. Against 0xC00000, 0xB40000 still passes with 12,
        // and 0xB30000 fails with 13.
        return EachChannel([](int p, int q) { return std::abs(p - q) > 12; }, a, b) == 0;
    }
};

}  // namespace velmira
