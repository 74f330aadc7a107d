#pragma once

#include <array>
#include <string>

#include "game/menu_setup.h"

namespace velmira {

// The message window's file names, layout and times. A new value holds the built-in defaults, and
// Read lays the "MESWND" file over them. Times are in milliseconds.
struct MesWndSetup {
    // The ids of the window's own controls. Skip and Auto are check boxes.
    enum Button {
        Voice,
        BacklogPrevious,
        BacklogNext,
        QuickSave,
        QuickLoad,
        Save,
        Load,
        Skip,
        Auto,
        Options,
        ToTitle,
        Exit,
        ButtonCount,
    };

    struct Item {
        enum : int {
            Parts = 0,
            HitMap = 1,
            NamePlates = 2,
            OpenTime = 90,
            PageTurnTime = 91,
            AutoTime = 92,
            SaveFade = 93,
            LoadFade = 94,
            OptionsFade = 95,
            AskFade = 96,
            LeaveFades = 97,
            QuitFades = 98,
            TextArea = 110,
            LineGap = 111,
            CharacterGap = 112,
            CharacterSize = 113,
            Position = 114,
            SlideDistance = 115,
            NamePlatePosition = 116,
            WaitCursor = 117,
        };
    };
    static constexpr ControlItems kControlItems{.hitNo = 10, .pos = 30, .parts = 50, .jumps = 70};

    // How long auto mode leaves a text on show.
    struct AutoTime {
        int perCell = 100;  // At the lowest auto speed.
        int minimum = 2000;
        int maximum = 8000;
    };

    MesWndSetup();
    void Read(CFileJoin& scenarios);

    // Element 0 is the frame; the others are the buttons and the wait cursor.
    std::string parts = "GAME_P.ZGD";
    std::string hitMap = "GAME_C.BMP";
    std::string namePlates = "NAME_P.ZGD";  // Empty is none.
    std::array<ControlSetup, ButtonCount> controls;

    int openTime = 500;
    int pageTurnTime = 1000;
    AutoTime autoTime;
    int saveFade = 300;
    int loadFade = 300;
    int optionsFade = 300;
    int askFade = 300;
    FadeTimes leaveFades;  // Of a quick load, and of the way back to the title.
    int stayInStoryFade = 300;
    int quitFade = 1000;
    int stayInGameFade = 300;

    // Within the frame; right and bottom are inclusive.
    Rect textArea{8, 8, 645, 116};
    int lineGap = 4;
    int characterGap = 1;
    int characterSize = 24;

    Point position{15, 469};
    int slideDistance = 200;
    Point namePlatePosition{15, 427};
    int waitCursorElement = 67;
    Point waitCursorPosition{663, 563};
};

}  // namespace velmira
