#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/setup_file.h"
#include "graphics/pixel.h"
#include "platform/font.h"
#include "services/gallery.h"

// The file names, layouts and times of the menu screens. A new value holds the built-in defaults,
// and Read lays the screen's setup file over them. Times are in milliseconds; controls are indexed
// by their ids.
namespace velmira {

// A change through black.
struct FadeTimes {
    int out = 1000;
    int in = 1000;
};

struct TitleSetup {
    // A picture of the opening, and the rule image of the transition into it; empty is none.
    struct Picture {
        std::string name;
        std::string rule{};
    };

    TitleSetup();
    void Read(CFileJoin& scenarios);

    std::array<Picture, 3> pictures{{{"TITLE01"}, {"TITLE02"}, {"TITLE"}}};
    std::string parts = "TITLE_P";
    std::string hitMap = "TITLE_C.BMP";
    std::string music = "M01";
    std::string movie = "OP.MPG";
    std::array<ControlSetup, 7> controls;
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

struct ConfirmSetup {
    ConfirmSetup();
    void Read(CFileJoin& scenarios);

    std::array<std::string, 5> bases{"CONF01_B", "CONF02_B", "CONF03_B", "CONF04_B", "CONF05_B"};
    std::string parts = "CONF_P";
    std::string hitMap = "CONF_C.BMP";
    std::array<ControlSetup, 2> controls;
};

struct OptionSetup {
    struct Slider {
        int id;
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
    std::array<ControlSetup, 19> controls;
    std::array<Slider, 5> sliders{{{4}, {5}, {8}, {12}, {16}}};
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
    std::array<ControlSetup, 1 + kMaxPages + kMaxSlotsPerPage> controls;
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

    // What differs between the picture gallery and the scene gallery.
    struct Mode {
        std::string base;
        std::string parts = "OMAKE_P";
        std::string hitMap = "OMAKE_C.BMP";
        std::array<std::array<std::string, kMaxPages>, Gallery::kGroups> thumbnailSprites;
        std::array<ControlSetup, ControlCount> controls;
        int thumbnailsPerPage = 16;
        int groups = 7;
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
