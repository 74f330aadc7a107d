/*
 * Runs the title as a state machine that advances once a frame: movie, first logo, fade to the
 * second, fade to the menu, logo zoom, idle menu, and from there back to the movie. Entry from the
 * game starts at the menu. MoveMenu steps the state, the fade and the logo's motion, and Draw then
 * picks the fade, the menu with its logo or a plain picture from what they left. ShowPicture keeps
 * mShown and mpBackImage in step, so pictures are changed only through it. Decisions on the menu
 * push other screens or replace this one with the story.
 */
#include "game/title_screen.h"

#include <fmt/format.h>

#include "base/build_settings.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/trace.h"
#include "game/confirm_screen.h"
#include "game/extras_screen.h"
#include "game/movie_screen.h"
#include "game/navigation.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "game/snr_screen.h"
#include "graphics/back_buffer.h"
#include "media/bgm_buffer.h"
#include "screens/transitions/overlap.h"
#include "services/save_data.h"

namespace velmira {
namespace {

constexpr int kLogoElement = 0;
constexpr int kOpaque = AlphaOf(kNoTint);
constexpr int kPictureFadeTime = 1000;
constexpr int kEntrySoftness = 0;
constexpr int kPictureSoftness = 255;
constexpr int kQuitCode = 0;
// Used when the movie opens the game and there is no picture to fade from.
constexpr FadeTimes kCuts{1, 1};

constexpr std::string_view kHomePage = "/top.html";
constexpr std::string_view kSupportPage =
    "/cgi-bin/support_survey.cgi?$errorflag=0&$titleno=KVX-00042";

}  // namespace

bool CDIBTitleScreen::SetupStatic(CFileJoin& scenarios) {
    TRACE_CALL();
    ReadSharedSetup<TitleSetup>(scenarios);
    return true;
}

CDIBTitleScreen::CDIBTitleScreen(Host& host, CBaseGame* parent)
    : MenuScreen(host, parent, "CDIBTitleScreen") {}

CDIBTitleScreen::~CDIBTitleScreen() = default;

bool CDIBTitleScreen::Initialize(TitleEntry entry) {
    TRACE_CALL();
    if (!InitializeImages() || !MakeButtons() || !ReadPictures()) return false;
    mpOverlap = MakeOverlap(host());
    if (!mFadeFrom.Create(kScreenWidth, kScreenHeight)) return Fail("mpOverlap");

    mFirstRun = entry == TitleEntry::Opening;
    mState = mFirstRun ? State::Movie : State::Menu;
    mIdleTime = 0;
    mLogo = {.visible = !mFirstRun, .kind = Still, .advanced = true};
    // Must come before ShowPicture, which draws a visible logo with the quad made here.
    UpdateNameVB();
    ShowPicture(mFirstRun ? FirstLogo : MenuBackground);
    host().ResetLossTime();
    return true;
}

bool CDIBTitleScreen::MakeButtons() {
    const TitleSetup& setup = Setup();
    // The ids are the Button values, which OnDecide switches on. std::get throws if a record isn't
    // a button.
    for (int id = 0; id < ButtonCount; ++id) {
        ControlRecord record = setup.controls[id].Record(id, setup.parts, setup.hitMap);
        std::get<ButtonRecord>(record.kind).blend = false;
        if (!AddControl(record)) return false;
    }
    return true;
}

bool CDIBTitleScreen::ReadPictures() {
    // The setup must list its pictures in the order of Picture, whose values serve as the index
    // elsewhere.
    for (size_t i = 0; i < mPictures.size(); ++i) {
        if (!ReadSprite(mPictures[i], Setup().pictures[i].name)) return false;
    }
    return ReadSprite(mParts, Setup().parts);
}

void CDIBTitleScreen::Release() {
    TRACE_CALL();
    // Goes first, as its fades were given mFadeFrom and an image of this screen.
    mpOverlap.reset();
    mFadeFrom.Release();
    mPictures = {};
    mParts.Reset();
    MenuScreen::Release();
}

Transition CDIBTitleScreen::GetCallEffectParam() const {
    TRACE_CALL();
    const std::string& rule = Setup().pictures[FirstLogo].rule;
    if (rule.empty()) return NoTransition{};
    return AlphaTransition{kPictureFadeTime, AlphaTransition::Mode::TwoStage, rule, kEntrySoftness};
}

void CDIBTitleScreen::OnChangeScreen1st() {
    TRACE_CALL();
    ClearAfterStory();
}

void CDIBTitleScreen::MoveMenu() {
    TRACE_CALL();
    // The state sees the fade and the zoom as the last frame left them. Then both advance, and the
    // logo's quad is built last so that it matches the new elapsed time.
    MoveState();
    mpOverlap->Move(host().FrameStep());
    MoveSprtMotion(mLogo);
    UpdateNameVB();
}

void CDIBTitleScreen::MoveState() {
    switch (mState) {
        case State::Movie: PlayOpeningMovie(); break;
        case State::FirstLogo:
            SetAllCtrlInput(false);
            // The buttons stay off through the fades and the zoom, until MoveZoom turns them on.
            FadeInto(SecondLogo);
            mState = State::ToSecondLogo;
            break;
        case State::ToSecondLogo:
            if (AwaitFade()) {
                FadeInto(MenuBackground);
                mState = State::ToMenu;
            }
            break;
        case State::ToMenu:
            if (AwaitFade()) mState = State::StartZoom;
            break;
        case State::StartZoom:
            SetSprtMotion(mLogo, Zooming, Setup().logoZoomTime, false).visible = true;
            mState = State::Zoom;
            break;
        case State::Zoom: MoveZoom(); break;
        case State::Menu: MoveIdleMenu(); break;
    }
}

void CDIBTitleScreen::PlayOpeningMovie() {
    TRACE_CALL();
    const TitleSetup& setup = Setup();
    CBGMBuffer& music = host().Music();
    music.Read(setup.music);
    music.Play(0, true);
    music.Stop(0);

    const FadeTimes fades = mFirstRun ? kCuts : setup.movieFades;
    PushScreen<CDIBMovieScreen>(
        *this, FadeThroughBlack(fades.out, fades.in, StopMusic(fades.out)),
        MovieRecord{.movie = setup.movie, .skippable = true, .musicAfter = setup.music});

    // This is what the movie returns to.
    mFirstRun = false;
    // Hidden before ShowPicture, which would otherwise draw the logo into the picture.
    mLogo.visible = false;
    ShowPicture(FirstLogo);
    mState = State::FirstLogo;
}

// The pictures may be of any size, so the fade runs between copies of the screen's size.
void CDIBTitleScreen::FadeInto(Picture picture) {
    // The old picture must be saved before ShowPicture overwrites mpBackImage.
    mpBackImage->Copy(mFadeFrom);
    ShowPicture(picture);
    CDIBImage& to = picture == MenuBackground ? *mpDrawImage : *mpBackImage;

    const std::string& rule = Setup().pictures[picture].rule;
    if (rule.empty()) {
        mpOverlap->InitFade(mFadeFrom, to, kPictureFadeTime);
    } else {
        mpOverlap->InitAlpha(mFadeFrom, to, kPictureFadeTime, AlphaTransition::Mode::TwoStage, rule,
                             kPictureSoftness);
    }
}

// True once the fade has ended.
bool CDIBTitleScreen::AwaitFade() {
    // A fade can change any pixel, so the whole screen is reported in each frame that waits for
    // it.
    host().BackBuffer().FullRGN();
    if (IsEffectSkipped(host())) mpOverlap->SkipToEnd();
    return !mpOverlap->IsActive();
}

void CDIBTitleScreen::MoveZoom() {
    if (IsEffectSkipped(host())) mLogo.skip = true;
    if (mLogo.elapsed < mLogo.duration) return;
    SetAllCtrlInput(true);
    mState = State::Menu;
}

void CDIBTitleScreen::MoveIdleMenu() {
    // The limit is tested before the step is added: with a limit of 100 and steps of 40 the count
    // goes 40, 80, 120, and the fourth call switches to the movie without handling a decision. The
    // sum saturates, so a huge limit can't make it wrap round.
    if (mIdleTime > Setup().idleTime) {
        mIdleTime = 0;
        mState = State::Movie;
        return;
    }
    mIdleTime = SaturatingAdd(mIdleTime, host().FrameStep());
    HandleDecision();
}

void CDIBTitleScreen::OnDecide(int id) {
    TRACE_CALL();
    const TitleSetup& setup = Setup();
    switch (id) {
        case Start: StartStory(); break;
        case Load:
            PushScreen<CDIBSaveLoadScreen>(*this, SingleFade(setup.loadFade), SaveLoadMode::Load);
            break;
        case Options: PushScreen<CDIBOptionScreen>(*this, SingleFade(setup.optionsFade)); break;
        case Extras:
            PushScreen<CDIBOmakeScreen>(*this, SingleFade(setup.extrasFade),
                                        ExtrasRecord{setup.music});
            break;
        case End:
            PushScreen<CDIBConfScreen>(*this, SingleFade(setup.askFade),
                                       ConfirmRecord{Question::Quit, this, kQuitCode});
            break;
        case HomePage: OpenWebPage(kHomePage); break;
        case SupportPage: OpenWebPage(kSupportPage); break;
    }
}

void CDIBTitleScreen::StartStory() {
    const auto [out, in] = Setup().startFades;
    // The state may still carry the flag from a scene replay, which must not mark a new story.
    host().SaveData().State().sceneReplay = false;
    ReplaceScreens<CDIBSnrScreen>(
        host(), FadeThroughBlack(out, in, StopMusic(out)),
        ScenarioStart{.file = std::string(kFirstScenario), .music = Setup().music});
}

void CDIBTitleScreen::OpenWebPage(std::string_view path) {
    host().OpenWebPage(ToSjis(fmt::format("http://{}{}", kWebHost, path)));
}

int CDIBTitleScreen::Reaction(int code, int result) {
    TRACE_CALL();
    // The code tells which question was answered; the quit question passes kQuitCode when OnDecide
    // asks it.
    if (code != kQuitCode) return 0;
    if (result == kAnswerYes) {
        QuitGame(host(), Setup().quitFade);
    } else {
        host().Flow().ReturnScreen(SingleFade(Setup().stayFade));
    }
    return 0;
}

void CDIBTitleScreen::ShowPicture(Picture picture) {
    mShown = picture;
    UpdateBaseImage();
    Repaint();
}

void CDIBTitleScreen::UpdateBaseImage() {
    TRACE_CALL();
    mpBackImage->FillFull(0);
    mPictures[mShown]->Copy(*mpBackImage);
    DrawLogo(*mpBackImage);
}

void CDIBTitleScreen::UpdateNameVB() {
    TRACE_CALL();
    const TitleSetup& setup = Setup();
    // The logo starts enlarged and transparent, and shrinks about its centre to its own size while
    // it turns opaque. With a growth of 200 in width, a duration of 1000 and 250 elapsed,
    // left(200) is 150 and left(100) is 75: the logo is 150 wider and starts 75 further left. The
    // products are taken in 64 bits so that they don't overflow. A duration of 0 would divide by
    // zero, so it takes the other branch and shows the final logo.
    if (mLogo.kind == Zooming && mLogo.duration > 0) {
        // What is left of an amount that shrinks to nothing during the zoom.
        const auto left = [&](int64_t amount) {
            return amount - mLogo.elapsed * amount / mLogo.duration;
        };
        const SpriteElement logo = mParts->Element(kLogoElement);
        const auto [wider, higher] = setup.logoGrowth;
        mLogoQuad = mParts->SetStretchVertex(
            kLogoElement, Saturate<int>(setup.logoPos.x - left(wider / 2)),
            Saturate<int>(setup.logoPos.y - left(higher / 2)),
            Saturate<int>(logo.width + left(wider)), Saturate<int>(logo.height + left(higher)),
            WithAlpha(kNoTint, static_cast<int>(kOpaque - left(kOpaque))));
    } else {
        mLogoQuad = mParts->SetVertex(kLogoElement, setup.logoPos.x, setup.logoPos.y, kNoTint);
    }
    // At rest on the menu the logo reports nothing. Its last zoom step was still reported under
    // State::Zoom, because MoveZoom notices the end one frame later.
    if (mLogo.visible && mState != State::Menu) host().BackBuffer().AddRGN(mLogoQuad);
}

void CDIBTitleScreen::DrawLogo(CDIBImage& target) const {
    if (mLogo.visible) mParts->StretchBltBlend(target, mLogoQuad);
}

// Whatever changed may have wiped part of the logo, which is blended and so must start afresh.
void CDIBTitleScreen::RedrawLogo(CDIBImage& target) const {
    // With nothing changed in this frame or the last, the target still holds the finished logo,
    // and blending it again would thicken its translucent pixels.
    if (host().BackBuffer().ChangedBounds().IsEmpty()) return;
    const Rect area = mLogoQuad.Bounds();
    mpDrawImage->CopyRects(target, {&area, 1});
    DrawLogo(target);
}

void CDIBTitleScreen::Draw(CDIBImage& target) {
    TRACE_CALL();
    if (mFirstRun) return;
    // A running fade takes precedence over mShown, which already names the picture it leads to.
    if (mpOverlap->IsActive()) {
        mpOverlap->Draw(target);
    } else if (mShown == MenuBackground) {
        MenuScreen::Draw(target);
        RedrawLogo(target);
    } else {
        mpBackImage->Copy(target);
    }
}

void CDIBTitleScreen::CopyImage(CDIBImage& target) {
    TRACE_CALL();
    if (mFirstRun) return;
    // A running fade is left out here: the copy shows the picture it leads to.
    if (mShown == MenuBackground) {
        MenuScreen::CopyImage(target);
        DrawLogo(target);
    } else {
        mpBackImage->Copy(target);
    }
}

}  // namespace velmira
