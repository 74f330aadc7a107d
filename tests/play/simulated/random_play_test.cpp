// VELMIRA_SEED and VELMIRA_FRAMES choose another game, or a longer one.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <random>

#include "game/confirm_screen.h"
#include "game/message_window/mes_wnd.h"
#include "media/se_buffer.h"
#include "play/sample_title.h"
#include "play/simulated/sample_rig.h"
#include "services/input.h"
#include "shell/main_window.h"
#include "support/simulated_audio.h"

// A sanitizer replaces the allocator, and then has this.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace velmira {
namespace {

constexpr int kUsualFrames = 4000;
// Longer than a usual run, so the first spell can use up all of kUsualFrames, while a long run is
// cut into many spells with a measurement after each.
constexpr int kLongestSpell = 6000;
constexpr int kQuietTime = 11'000;
// For glyphs, read flags and the last voice, which all have their limits.
constexpr int64_t kHeapSlack = 1 << 20;

struct Footprint {
    int64_t heapBytes;
    int64_t threads;
    int64_t openFiles;

    void Print(int64_t frames) const {
        fmt::print("after {} random frames: {} KiB of heap, {} threads, {} open files\n", frames,
                   heapBytes / 1024, threads, openFiles);
        std::fflush(stdout);
    }
};

// The empty braces become the end iterator. Listing /proc/self/fd opens a descriptor of its own,
// which is counted too; each measurement has it, so the comparison holds.
int64_t EntriesIn(const Path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// The sanitizer's function is a weak symbol, null when no sanitizer is linked in. Then glibc is
// asked: uordblks leaves out the blocks that malloc maps directly, and hblkhd adds them.
int64_t HeapBytes() {
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// Does anything that a player or a desktop can do, except quit: a new start would hide whatever
// has been piling up.
class RandomPlay : public testing::Test, public SampleRig {
protected:
    void Seed(int64_t seed) { mDice.seed(seed); }
    // From 0 to limit - 1; limit must be above zero because of the modulo. The standard fixes the
    // sequence of mt19937, so a seed gives the same rolls with any standard library.
    int Below(int limit) { return static_cast<int>(mDice() % limit); }
    int64_t Frames() { return mainWindow().FramesRun(); }

    // An action finishes what it began, so a spell can run some frames past its end; it stops
    // early if the program ends.
    void ActAtRandom(int64_t frames) {
        for (const int64_t end = Frames() + frames; IsRunning() && Frames() < end;) Act();
        // HoldOrReleaseAKey leaves keys down between actions, and they would get in the way of the
        // walk back to the title.
        for (size_t key = 0; key < kKeyCount; ++key) Release(static_cast<Key>(key));
        GainFocus();
        Run(CInput::kActivationDelay / kFrameTime + 1);
    }

    Footprint Measure() {
        // One sprite that is over the budget by itself drives out all that nobody holds.
        auto ballast = std::make_unique<CDIBSprite>();
        // A row takes 1024 * 4 = 4096 bytes. The budget divided by that is rounded down, so one
        // more row always goes over it.
        ballast->Create(1024, CSpriteCache::kBudgetBytes / (1024 * sizeof(uint32_t)) + 1);
        ballast->SetAutoName();
        EXPECT_TRUE(host().Sprites().AddSprite(std::move(ballast)));
        // Sound effects end, and in time leave their cache.
        audio().Pull(kQuietTime);
        for (int purges = 0; purges < 2; ++purges) host().Effects().Move(kQuietTime);
        desktop().dialogs.shown = {};
        desktop().applications.openedPages = {};
        return {HeapBytes(), EntriesIn("/proc/self/task"), EntriesIn("/proc/self/fd")};
    }

private:
    // The weights add up to 187, so the roll is from 0 to 186 and the loop always finds an action.
    // A roll of 100 goes to 40, then 10, then below zero at the third entry, TapAKey.
    void Act() {
        static constexpr std::pair<int, void (RandomPlay::*)()> kWeightedActions[] = {
            {60, &RandomPlay::ClickAControl}, {30, &RandomPlay::ClickAnywhere},
            {30, &RandomPlay::TapAKey},       {15, &RandomPlay::HoldOrReleaseAKey},
            {10, &RandomPlay::Drag},          {10, &RandomPlay::Scroll},
            {20, &RandomPlay::Watch},         {6, &RandomPlay::Skip},
            {2, &RandomPlay::SwitchAway},     {2, &RandomPlay::SwitchDisplayMode},
            {1, &RandomPlay::AlmostClose},    {1, &RandomPlay::Stall},
        };
        int total = 0;
        for (const auto& [weight, action] : kWeightedActions) total += weight;
        int roll = Below(total);
        for (const auto& [weight, action] : kWeightedActions) {
            if ((roll -= weight) < 0) return (this->*action)();
        }
    }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            auto* asking = Current<CDIBConfScreen>();
            // Looked at before every frame, as the question may have come up in the last one; Yes
            // is disabled before the next frame could take a press on it.
            if (asking && asking->GetQuestion() == Question::Quit) {
                asking->GetCtrl(CDIBConfScreen::Yes)->SetEnable(false);
            }
            RunFrames();
        }
    }

    // Some presses begin and end between two frames.
    void Tap(Key key) {
        Hold(key);
        Run(Below(3));
        Release(key);
        Run(Below(3));
    }

    // Half the time no frame passes here, so the next frame can see the move together with the
    // press that follows.
    void PointAt(Point position) {
        desktop().input.MovePointer(position);
        Run(Below(2));
    }

    Point AnyPoint() {
        constexpr int kOutside = 20;
        return {Below(kScreenWidth + 2 * kOutside) - kOutside,
                Below(kScreenHeight + 2 * kOutside) - kOutside};
    }

    Point AnyControl() {
        std::vector<Point> places;
        const CBaseGame* owner = Window() ? static_cast<CBaseGame*>(Window()) : CurrentScreen();
        if (owner) {
            owner->ForEachCtrl([&](CDIBBaseCtrl& control) {
                if (control.IsShow()) places.push_back(control.GetPos());
            });
        }
        // Below must not be given 0.
        if (places.empty()) return AnyPoint();
        const Point corner = places[Below(static_cast<int>(places.size()))];
        return {corner.x + Below(40), corner.y + Below(24)};
    }

    Key AnyKey() { return static_cast<Key>(Below(kKeyCount)); }

    void ClickAControl() {
        PointAt(AnyControl());
        Tap(Key::LeftButton);
    }

    void ClickAnywhere() {
        PointAt(AnyPoint());
        Tap(Below(8) == 0 ? Key::RightButton : Key::LeftButton);
    }

    void TapAKey() { Tap(Below(4) == 0 ? Key::Enter : AnyKey()); }
    // A key goes down one time in three, and then stays down through later actions until it is
    // drawn again or the spell ends.
    void HoldOrReleaseAKey() { desktop().input.SetKey(AnyKey(), Below(3) == 0); }

    void Drag() {
        PointAt(AnyControl());
        Hold(Key::LeftButton);
        for (int moves = Below(5); moves > 0; --moves)
            PointAt(Below(2) ? AnyPoint() : AnyControl());
        Release(Key::LeftButton);
    }

    void Scroll() {
        desktop().messages.Post({MessageId::MouseWheel, (Below(5) - 2) * kWheelNotch});
        Run(1);
    }

    void Watch() { Run(Below(30)); }

    void Skip() {
        Hold(Key::Ctrl);
        Run(Below(60));
        Release(Key::Ctrl);
    }

    // The actions in between run without the focus, unless one of them is another SwitchAway,
    // which gives the focus back early.
    void SwitchAway() {
        LoseFocus();
        if (Below(4) == 0) audio().LoseBuffers();
        for (int actions = Below(3); actions > 0; --actions) Act();
        GainFocus();
    }

    void SwitchDisplayMode() {
        Hold(Key::LeftAlt);
        Tap(Key::Enter);
        Release(Key::LeftAlt);
    }

    void AlmostClose() {
        desktop().dialogs.answer = false;
        RequestClose();
    }

    void Stall() { clock().Advance(Below(5000)); }

    std::mt19937 mDice;
};

TEST_F(RandomPlay, NeverBreaksNeverTrapsAndPilesNothingUp) {
    const int64_t seed = NumberFromEnvironment("VELMIRA_SEED", 1);
    const int64_t frames = NumberFromEnvironment("VELMIRA_FRAMES", kUsualFrames);
    fmt::print("VELMIRA_SEED={}\n", seed);
    std::fflush(stdout);
    Seed(seed);

    SetSetting("AltAndEnter", 1);
    StartTitle();
    // Fills the caches, and unlocks something in the extras.
    PlayStory({.encore = kStayForTheShow});
    const Footprint first = Measure();
    first.Print(0);

    for (int64_t played = 0; played < frames;) {
        // From 1 to 6000 frames, but no more than are left: with 4000 in all, a first spell of
        // 2500 leaves at most 1500 for the next.
        const int64_t spell = std::min<int64_t>(1 + Below(kLongestSpell), frames - played);
        SCOPED_TRACE(fmt::format("in random frames {} to {}", played, played + spell));
        ActAtRandom(spell);
        played += spell;
        ASSERT_NO_THROW(ReturnToTitle({Below(2), Below(2), Below(2)}));
        ASSERT_THAT(Errors(), testing::IsEmpty());

        const Footprint now = Measure();
        now.Print(played);
        // Compared with the first measurement and not the one before, so that slow growth adds up
        // until it shows. Threads and files get no slack.
        ASSERT_LE(now.heapBytes, first.heapBytes + kHeapSlack);
        ASSERT_LE(now.threads, first.threads);
        ASSERT_LE(now.openFiles, first.openFiles);
    }
}

}  // namespace
}  // namespace velmira
