#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/setup_file.h"
#include "graphics/pixel.h"
#include "platform/font.h"
#include "services/configuration.h"
#include "services/gallery.h"

// The file names, layouts and times of the menu screens. A new value holds the built-in defaults,
// and Read lays the screen's setup file over them. Times are in milliseconds; controls are indexed
// by their ids. Each screen's Item lists the numbers of its items, which the files keep; the items
// of its controls begin at its kControlItems.
namespace velmira {

// A change through black.
struct FadeTimes {
    int out = 1000;
    int in = 1000;
};

struct TitleSetup {
    // The ids of the buttons. Those from HomePage on open web pages and have no items.
    enum Button { Start, Load, Options, Extras, End, HomePage, SupportPage, ButtonCount };

    struct Item {
        enum : int {
            Pictures = 0,
            Parts = 1,
            HitMap = 2,
            Music = 3,
            Movie = 4,
            Logo = 50,
            MovieFades = 60,
            StartFades = 61,
            LoadFade = 62,
            ExtrasFade = 63,
            OptionsFade = 64,
            EndFades = 65,
            IdleTime = 66,
        };
    };
    static constexpr ControlItems kControlItems{.hitNo = 10, .pos = 20, .parts = 30, .jumps = 40};

    // A picture of the opening, and the rule image of the transition into it; empty is none.
    struct Picture {
        std::string name;
        std::string rule{};
    };

    TitleSetup();
    void Read(CFileJoin& scenarios);

    // The first logo, the second logo and the menu's background.
    static constexpr int kPictures = 3;
    std::array<Picture, kPictures> pictures{{{"TITLE01"}, {"TITLE02"}, {"TITLE"}}};
    std::string parts = "TITLE_P";
    std::string hitMap = "TITLE_C.BMP";
    std::string music = "M01";
    std::string movie = "OP.MPG";
    std::array<ControlSetup, ButtonCount> controls;
    Point logoPos{14, 9};
    Size logoGrowth{100, 100};  // How much larger the logo is when its zoom starts.
    int logoZoomTime = 1000;
    FadeTimes movieFades;
    FadeTimes startFades;
    int loadFade = 300;
    int extrasFade = 1500;
    int optionsFade = 300;
    int askFade = 300;
    int quitFade = 1000;
    int stayFade = 300;
    int idleTime = 125000;
};

// What the confirmation screen asks; each has a base picture of its own.
enum class Question { Quit = 0, ToTitle = 1, Save = 2, Load = 3, EndReplay = 4 };
inline constexpr int kQuestions = static_cast<int>(Question::EndReplay) + 1;

struct ConfirmSetup {
    enum Button { Yes, No, ButtonCount };

    struct Item {
        enum : int {
            FirstBase = 0,  // Of each question in turn.
            Parts = 5,
        };
    };
    static constexpr ControlItems kControlItems{.hitNo = 10, .pos = 20, .parts = 30, .jumps = 40};

    ConfirmSetup();
    void Read(CFileJoin& scenarios);

    std::array<std::string, kQuestions> bases{"CONF01_B", "CONF02_B", "CONF03_B", "CONF04_B",
                                              "CONF05_B"};
    std::string parts = "CONF_P";
    std::string hitMap = "CONF_C.BMP";
    std::array<ControlSetup, ButtonCount> controls;
};

struct OptionSetup {
    enum Control {
        WindowMode,
        FullScreen,
        SkipRead,
        SkipAll,
        TextSpeed,
        AutoSpeed,
        MusicOn,
        MusicOff,
        MusicVolume,
        EffectsOn,
        EffectsOff,
        EffectTest,
        EffectVolume,
        VoicesOn,
        VoicesOff,
        VoiceTest,
        VoiceVolume,
        Ok,
        Cancel,
        ControlCount,
    };

    struct Item {
        enum : int {
            Base = 0,
            Parts = 1,
            HitMap = 2,
            TestEffect = 3,
            TestVoice = 4,
            FirstSlider = 170,  // Of each slider in turn.
            CancelFade = 210,
        };
    };
    static constexpr ControlItems kControlItems{.hitNo = 10, .pos = 50, .parts = 90, .jumps = 130};
    static constexpr int kSliders = 5;

    // A slider and the option that it sets.
    struct Slider {
        int id;
        int Configuration::*level;
        bool vertical = false;
        int startMargin = 4;
        int endMargin = 3;
    };

    OptionSetup();
    void Read(CFileJoin& scenarios);

    std::string base = "OPTION_B";
    std::string parts = "OPTION_P";
    std::string hitMap = "OPTION_C.BMP";
    std::string testEffect = "TEST.OGG";
    std::string testVoice = "TEST.OGG";
    std::array<ControlSetup, ControlCount> controls;
    std::array<Slider, kSliders> sliders = std::to_array<Slider>({
        {TextSpeed, &Configuration::textSpeed},
        {AutoSpeed, &Configuration::autoSpeed},
        {MusicVolume, &Configuration::musicVolume},
        {EffectVolume, &Configuration::effectVolume},
        {VoiceVolume, &Configuration::voiceVolume},
    });
    int cancelFade = 500;
};

struct SaveLoadSetup {
    static constexpr int kMaxPages = 5;
    static constexpr int kMaxSlotsPerPage = 20;

    struct Colour {
        int alpha;
        int red;
        int green;
        int blue;

        Pixel Packed() const;
    };
    using StateColours = std::array<Colour, kCtrlStates>;

    enum Button {
        Back = 0,
        FirstPage = 1,
        FirstSlot = FirstPage + kMaxPages,
        ButtonCount = FirstSlot + kMaxSlotsPerPage,
    };

    struct Item {
        enum : int {
            SaveBase = 0,
            LoadBase = 1,
            Parts = 2,
            HitMap = 3,
            BackFade = 200,
            RefusedFade = 201,
            SavedFade = 202,
            LoadFades = 203,
            PagesAndSlots = 210,
            // Of each button state in turn.
            TextColours = 220,
            ThumbnailTints = 225,
            ShadowColours = 230,
            Number = 240,
            Subtitle = 241,
            Thumbnail = 242,
            Time = 243,
        };
    };
    static constexpr ControlItems kControlItems{.hitNo = 10, .pos = 50, .parts = 100, .jumps = 150};

    // One of the texts on a slot button.
    struct Caption {
        Point pos{};
        Point shadowOffset{1, 1};
        FontStyle font{};
    };

    SaveLoadSetup();
    void Read(CFileJoin& scenarios);

    std::string saveBase = "SL_B.ZGD";
    std::string loadBase = "SL_B.ZGD";
    std::string parts = "SL_P";
    std::string hitMap = "SL_C.BMP";
    std::array<ControlSetup, ButtonCount> controls;
    int backFade = 300;
    int refusedFade = 300;
    int savedFade = 300;
    FadeTimes loadFades;
    int pages = kMaxPages;
    int slotsPerPage = 14;
    StateColours textColours;
    StateColours thumbnailTints;
    StateColours shadowColours;  // All zero is no shadow.
    Caption number;
    Caption subtitle;
    Caption time;
    Point thumbnailPos{300, 2};
    Size thumbnailSize{80, 60};
};

struct ExtrasSetup {
    static constexpr int kMaxPages = 10;
    static constexpr int kMaxThumbnails = 30;
    static constexpr int kMaxMusicTitles = 100;
    // Unless the setup file says otherwise, a page is a grid of this many thumbnails, and the
    // entries fall into this many groups.
    static constexpr int kDefaultThumbnailsPerPage = 16;
    static constexpr int kDefaultGroups = 7;

    enum Control {
        Back = 0,
        MusicPrevious = 1,
        MusicPlay = 2,
        MusicStop = 3,
        MusicNext = 4,
        ModeSwitch = 5,
        FirstPage = 6,
        FirstGroup = FirstPage + kMaxPages,
        FirstThumbnail = FirstGroup + Gallery::kGroups,
        ControlCount = FirstThumbnail + kMaxThumbnails,
    };

    // The items that the two galleries share.
    struct Item {
        enum : int {
            MusicLabels = 0,
            MusicTitles = 1,
            BackFade = 1000,
            ViewerFade = 1001,
            ReplayFades = 1002,
            Viewer = 1400,
            UnlockAll = 1500,
        };
    };

    // The items of one gallery's values.
    struct ModeItems {
        int base;
        int parts;
        int hitMap;
        int thumbnailSprites;
        ControlItems controls;
        int thumbnailsPerPage;
        int groups;
        int labelPos;
    };
    // Of the picture gallery (0) or the scene gallery (1), whose items lie at fixed distances after
    // the picture gallery's.
    static constexpr ModeItems ItemsOf(int mode) {
        const int names = 10 * mode;
        const int controls = 100 * mode;
        return {.base = 10 + names,
                .parts = 11 + names,
                .hitMap = 12 + names,
                .thumbnailSprites = 13 + names,
                .controls = {.hitNo = 100 + controls,
                             .pos = 300 + controls,
                             .parts = 500 + controls,
                             .jumps = 700 + controls},
                .thumbnailsPerPage = 1100 + mode,
                .groups = 1200 + mode,
                .labelPos = 1300 + mode};
    }

    // What differs between the picture gallery and the scene gallery.
    struct Mode {
        std::string base;
        std::string parts = "OMAKE_P";
        std::string hitMap = "OMAKE_C.BMP";
        std::array<std::array<std::string, kMaxPages>, Gallery::kGroups> thumbnailSprites;
        std::array<ControlSetup, ControlCount> controls;
        int thumbnailsPerPage = kDefaultThumbnailsPerPage;
        int groups = kDefaultGroups;
        Point labelPos{500, 50};
    };

    ExtrasSetup();
    // False when there is no file.
    bool Read(CFileJoin& scenarios);

    std::string musicLabels = "MUSIC_P";
    // The list ends at its first empty name.
    std::array<std::string, kMaxMusicTitles> musicTitles{"M01", "M02", "M03", "M04",
                                                         "M05", "M06", "M07", "M08"};
    Mode pictures;
    Mode scenes;
    int backFade = 300;
    int viewerFade = 500;
    FadeTimes replayFades;
    std::string viewerScenario = "CGVIEW";
    // The variables through which the viewer learns what to show.
    int countVariable = 0;
    int groupVariable = 1;
    int entryVariable = 2;
    bool unlockAll = true;
};

// The values that every instance of a screen shares.
template <class Setup>
Setup& SharedSetup() {
    static Setup setup;
    return setup;
}

// Nothing is left of an earlier reading. Returns what the setup's Read does.
template <class Setup>
auto ReadSharedSetup(CFileJoin& scenarios) {
    return (SharedSetup<Setup>() = Setup()).Read(scenarios);
}

}  // namespace velmira
