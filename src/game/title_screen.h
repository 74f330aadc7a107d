#pragma once

#include <array>
#include <memory>

#include "game/menu_screen.h"
#include "game/menu_setup.h"
#include "graphics/image.h"

namespace velmira {

class CDIBOverlap;

enum class TitleEntry {
    Opening,   // The movie, the logo sequence, then the menu.
    FromGame,  // The menu at once.
};

// The first screen, and the one to which the story returns. Left alone on its menu, it plays the
// opening again.
class CDIBTitleScreen final : public MenuScreen {
public:
    using Button = TitleSetup::Button;
    using enum TitleSetup::Button;

    static bool SetupStatic(CFileJoin& scenarios);
    static const TitleSetup& Setup() { return SharedSetup<TitleSetup>(); }

    CDIBTitleScreen(Host& host, CBaseGame* parent);
    ~CDIBTitleScreen() override;

    [[nodiscard]] bool Initialize(TitleEntry entry);
    void Release() override;

    void Draw(CDIBImage& target) override;
    void CopyImage(CDIBImage& target) override;
    int Reaction(int code, int result) override;
    Transition GetCallEffectParam() const override;
    void OnChangeScreen1st() override;

    bool IsMenuShown() const { return mState == State::Menu; }

private:
    enum class State { Movie, FirstLogo, ToSecondLogo, ToMenu, StartZoom, Zoom, Menu };
    enum Picture { FirstLogo, SecondLogo, MenuBackground };
    enum LogoMotion { Still = 0, Zooming = 1 };

    void MoveMenu() override;
    void OnDecide(int id) override;

    [[nodiscard]] bool MakeButtons();
    [[nodiscard]] bool ReadPictures();
    void MoveState();
    void PlayOpeningMovie();
    void FadeInto(Picture picture);
    void ShowPicture(Picture picture);
    bool AwaitFade();
    void MoveZoom();
    void MoveIdleMenu();
    void StartStory();
    void OpenWebPage(std::string_view path);

    void UpdateBaseImage();
    void UpdateNameVB();
    void DrawLogo(CDIBImage& target) const;
    void RedrawLogo(CDIBImage& target) const;

    std::array<SpriteHandle, TitleSetup::kPictures> mPictures;
    SpriteHandle mParts;
    CDIBImage mFadeFrom;
    std::unique_ptr<CDIBOverlap> mpOverlap;
    State mState = State::Movie;
    Picture mShown = FirstLogo;
    SpriteMotion mLogo;
    Quad mLogoQuad;
    int mIdleTime = 0;
    // Until the movie has started for the first time, the screen has no picture.
    bool mFirstRun = true;
};

}  // namespace velmira
