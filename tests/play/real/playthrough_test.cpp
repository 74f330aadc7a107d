/*
 * Plays the sample title from its opening movie to an ending in two runs of the real program. Each
 * step of the fixture starts on the screen where the one before it stopped, and waits for a sign
 * on the screen or in the sound before it goes on. The first run leaves changed options and a
 * saved game, which the second run looks for, so steps can't be moved or dropped singly. MovieRows
 * decodes the opening apart from the program, to give the captured screen something to be compared
 * with.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <thread>

#include "game/confirm_screen.h"
#include "game/option_screen.h"
#include "game/save_load_screen.h"
#include "game/title_screen.h"
#include "media/movie_player.h"
#include "play/real/sample_player.h"
#include "play/sample_title.h"
#include "sample/layout.h"
#include "sample/names.h"
#include "support/simulated_audio.h"
#include "support/simulated_clock.h"

namespace velmira {
namespace {

using namespace sample;
using testing::UnorderedElementsAre;
using Title = CDIBTitleScreen;
using Options = CDIBOptionScreen;

// QuitBy expects GAME01.SAV because of this slot, so the two change together.
constexpr int kSlot = 1;
// Silence is awaited as exactly 0, so a loudness between 0 and this counts as neither sound nor
// silence.
constexpr double kAudible = 0.005;
// Ends where the name plate begins, so that the message window can't hide part of the picture
// being compared.
constexpr Rect kAboveWindow{0, 0, kScreenWidth, layout::window::kNamePlate.top};

// The middle row of each frame of a movie, which is enough to know the frame by.
class MovieRows : public Surface {
public:
    using Row = std::vector<Pixel>;
    static constexpr Rect kArea = layout::Area(0, kScreenHeight / 2, kScreenWidth, 1);

    // Plays the whole movie at once, drawing each frame into this object. If the movie can't be
    // played the set stays empty, Contains is false for every row, and WatchTheOpening waits in
    // vain.
    explicit MovieRows(std::string_view movie) {
        SimulatedClock clock;
        CFileJoin data = OpenSampleSource(DataSource::Data);
        CVideoPlayer player;
        if (!player.Initialize(clock, data, nullptr) || !player.Play(movie, false)) return;
        for (; !player.IsFinished(); player.Move(0)) player.Draw(*this);
    }

    bool Contains(const Row& row) const { return mRows.contains(row); }

private:
    // The offset counts whole rows of kScreenWidth pixels, so the picture has to be as wide as the
    // screen. The row is copied, as the view belongs to the caller.
    void Present(PictureView picture, std::span<const Rect>) override {
        const auto row = picture.pixels.subspan(kArea.top * kScreenWidth, kScreenWidth);
        mRows.emplace(row.begin(), row.end());
    }

    std::set<Row> mRows;
};

class Playthrough : public testing::Test, public SamplePlayer {
protected:
    // Of a quarter of a second that hasn't been played yet.
    double Loudness() {
        // 44100 / 4 is 11025 moments, and two channels make that 22050 samples.
        constexpr size_t kSamples = 44100 / 4 * 2;
        // Drops what has collected so far, so that sound from before the call can't count.
        sound().Take();
        std::vector<int16_t> heard;
        Await("the sound card to be fed", [&] {
            std::ranges::copy(sound().Take(), std::back_inserter(heard));
            return heard.size() >= kSamples;
        });
        return Amplitude(heard);
    }

    // Every try measures a fresh quarter of a second, so a quiet start only delays the end of the
    // wait.
    void AwaitSound(std::string_view what) {
        Await(what, [&] { return Loudness() > kAudible; });
    }

    // Counts bright pixels as a measure of how much text there is. The number means something only
    // beside another one from the same window.
    int TextPixels() const {
        const auto text = CaptureText();
        return std::ranges::count_if(text->Pixels(), [](Pixel at) { return RedOf(at) > 160; });
    }

    // Folders are listed along with files, and an empty path lists the install folder itself. The
    // order is unspecified.
    std::vector<std::string> FilesIn(const Path& folder) const {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(InstallFolder() / folder)) {
            names.push_back(file.path().filename());
        }
        return names;
    }

    void Confirm() { Click(ConfirmButton(CDIBConfScreen::Yes)); }

    void WatchTheOpening() {
        // Decoded before the start, so that the work doesn't use up the time in which the movie is
        // on the screen.
        const MovieRows opening(movie::kOpening);
        Start();
        std::set<MovieRows::Row> seen;
        Await("the opening movie to move and sound", [&] {
            const bool sounded = Loudness() > kAudible;
            const auto shown = Capture(MovieRows::kArea);
            const MovieRows::Row row(shown->Pixels().begin(), shown->Pixels().end());
            if (sounded && opening.Contains(row)) seen.insert(row);
            // A try adds one row at most, so the size can't jump past 3. Three different rows
            // prove that the picture moves, and a row counts only if sound was heard in the same
            // try.
            return seen.size() == 3;
        });
        AwaitButton(TitleButton(Title::Start), CtrlState::Normal);
        AwaitSound("the title's music");
    }

    // SkipAll is the change that FindTheOptionsAsLeft looks for in the second run. The music ends
    // up on again, as later steps listen for it.
    void ChangeOptions() {
        Click(TitleButton(Title::Options));
        Click(OptionButton(Options::MusicOff));
        Await("silence", [&] { return Loudness() == 0; });
        Click(OptionButton(Options::MusicOn));
        AwaitSound("the music to come back");
        Click(OptionButton(Options::SkipAll));
        Click(OptionButton(Options::Ok));
    }

    // Off every button the keys light none, so Enter starts nothing. The pauses only give a key
    // that did light one the frames to show it in; a slow machine can't make the check fail.
    void FindThatTheKeysStartNothingAlone() {
        using namespace std::chrono_literals;
        // Once the title answers the pointer, it takes keys too.
        PointAt(TitleButton(Title::Load));
        // Takes the light off Load first, so that Tab is pressed with no button lit.
        MoveMouse(kOffControls);
        AwaitButton(TitleButton(Title::Load), CtrlState::Normal);
        Press(Key::Tab);
        std::this_thread::sleep_for(300ms);
        Press(Key::Enter);
        std::this_thread::sleep_for(1500ms);
        EXPECT_TRUE(Shows(TitleButton(Title::Start), CtrlState::Normal));
        EXPECT_TRUE(Shows(TitleButton(Title::Load), CtrlState::Normal));
    }

    void StartWithTheKeys() {
        FindThatTheKeysStartNothingAlone();
        PointAt(TitleButton(Title::Load));
        Press(Key::Up);
        // Enter acts on the lit button, so pressing it before the light has moved from Load to
        // Start could open the wrong screen.
        AwaitButton(TitleButton(Title::Start), CtrlState::Focused);
        Press(Key::Enter);
        AwaitPicture(picture::kDusk, kAboveWindow);
        AwaitSound("the story's music");
    }

    void ReadAndLookBack() {
        AwaitClickWait();
        const int oneLine = TextPixels();
        // Guards the comparison below, which a nearly empty first capture would pass too easily.
        EXPECT_GT(oneLine, 1000);
        ReadOn();
        // With 1200 bright pixels in the first message, the second needs more than 1800.
        EXPECT_GT(TextPixels(), oneLine * 3 / 2) << "the second message has two lines";

        const auto latest = CaptureText();
        display().TurnWheel(1);
        Await("the backlog", [&] { return !ShowsText(*latest); });
        display().TurnWheel(-1);
        Await("the way back from the backlog", [&] { return ShowsText(*latest); });
    }

    void Choose(const Button& choice) {
        SkipTo(choice);
        Click(choice);
    }

    // Does the press by hand, because Click would take the pointer away at once.
    void Save() {
        const Button save = WindowButton(MesWndSetup::Save);
        PointAt(save);
        Press(Key::LeftButton);
        // The story sees the pointer on its button until it is out of sight, and far away when it
        // comes back.
        AwaitButton(SaveLoadButton(CDIBSaveLoadScreen::Back), CtrlState::Normal);
        Click(SlotButton(kSlot));
        Confirm();
        Click(SaveLoadButton(CDIBSaveLoadScreen::Back));
        AwaitButton(save, CtrlState::Normal);
    }

    // Both runs end here with the same list of files, so a stray temporary file or a second saved
    // game fails the test.
    void QuitBy(const Button& button) {
        Click(button);
        Confirm();
        EXPECT_EQ(AwaitExit(), 0);
        EXPECT_EQ(StandardError(), "");
        EXPECT_THAT(FilesIn(""), UnorderedElementsAre("DATA", "ZGD", "ZSD", "SE", "BGM", "VOICE",
                                                      "SAVE", "Novel.ini"));
        EXPECT_THAT(FilesIn("SAVE"), UnorderedElementsAre("CONFIG.SAV", "GAME01.SAV"));
    }

    void FindTheOptionsAsLeft() {
        Click(TitleButton(Title::Options));
        // The side of a switch that is chosen is disabled.
        AwaitButton(OptionButton(Options::SkipAll), CtrlState::Disabled);
        // PointAt returns only once the button has lit up, which shows that this side of the
        // switch can still be chosen.
        PointAt(OptionButton(Options::SkipRead));
        Press(Key::Escape);
    }

    void Load() {
        Click(TitleButton(Title::Load));
        // Nothing was saved in slot 2, so it has to be disabled while slot 1 can be clicked.
        AwaitButton(SlotButton(kSlot + 1), CtrlState::Disabled);
        Click(SlotButton(kSlot));
        Confirm();
        AwaitClickWait();
        AwaitSound("the saved game's music");
    }

    void VisitTheGallery() {
        constexpr int kFoxInLamp = ExtrasSetup::FirstThumbnail + 2;
        constexpr int kOfTheOtherEnding = ExtrasSetup::FirstThumbnail + 4;
        Click(TitleButton(Title::Extras));
        // This thumbnail belongs to the ending that wasn't played, so it must still be locked.
        AwaitButton(GalleryButton(kOfTheOtherEnding), CtrlState::Disabled);
        Click(GalleryButton(kFoxInLamp));
        AwaitPicture(picture::kFoxInLamp);
        // Nothing shows when the viewer starts to listen, and Space means nothing to the gallery.
        Await("the viewer to close", [&] {
            Press(Key::Space);
            return !ShowsPicture(picture::kFoxInLamp);
        });
        Click(GalleryButton(ExtrasSetup::Back));
    }
};

TEST_F(Playthrough, FromTheOpeningToAnEndingOverTwoSittings) {
    WatchTheOpening();
    ChangeOptions();
    StartWithTheKeys();
    ReadAndLookBack();
    Choose(AnswerButton(chapter::kShore, 1));
    AwaitClickWait();
    // Taken when the message is complete and before the save screen covers it, to be compared with
    // the text after loading.
    const auto savedText = CaptureText();
    Save();
    QuitBy(WindowButton(MesWndSetup::Exit));

    Start();
    SkipOpening();
    FindTheOptionsAsLeft();
    Load();
    EXPECT_TRUE(ShowsText(*savedText));
    Choose(CardButton(chapter::kStorm, 0));
    Choose(AnswerButton(chapter::kEncore, 0));
    VisitTheGallery();
    QuitBy(TitleButton(Title::End));
}

}  // namespace
}  // namespace velmira
