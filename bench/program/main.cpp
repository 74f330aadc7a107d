// Measures the real program from outside, while it plays the sample title on a display of its own.

#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "game/title_screen.h"
#include "play/real/sample_player.h"
#include "sample/layout.h"
#include "sample/names.h"

namespace velmira::bench {
namespace {

using namespace std::chrono_literals;
using namespace sample;
using Seconds = std::chrono::duration<double>;
using Title = CDIBTitleScreen;

// Both ends are allowed. A `least` of 0 makes the bar one-sided.
struct Bar {
    double least = 0;
    double most = 0;
};

constexpr Bar kIdlePercent{.most = 2};
constexpr Bar kMoviePercent{.most = 25};
constexpr Bar kFirstFrameSeconds{.most = 0.5};
constexpr Bar kPeakMebibytes{.most = 150};
// Three percent either way of 30, so 29.1 to 30.9.
constexpr Bar kFrameMilliseconds{30 * 0.97, 30 * 1.03};

// Music is decoded two seconds at a time, so this takes in the same amount wherever it starts.
constexpr Seconds kSpell = 6s;
constexpr Seconds kQuickSpell = 200ms;

// A single row is quick to capture, which matters where the screen is polled for the first frame.
constexpr Rect kMiddleRow = layout::Area(0, kScreenHeight / 2, kScreenWidth, 1);
constexpr Rect kSky = layout::Area(0, 100, kScreenWidth, 16);

Seconds Now() {
    return std::chrono::steady_clock::now().time_since_epoch();
}

// Of all its threads, in the kernel as well.
Seconds ProcessorTime(pid_t process) {
    clockid_t clock = 0;
    timespec time{};
    // The first call returns an error number and the second -1, so anything but zero is a failure.
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read the program's processor time");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

// In percent of one core, while `wait` runs.
double ProcessorUse(pid_t process, const std::function<void()>& wait) {
    // 0.12 seconds of processor time in a spell of 6 seconds are 2 percent. Several busy threads
    // can take it above 100.
    const Seconds start = Now();
    const Seconds used = ProcessorTime(process);
    wait();
    return 100 * (ProcessorTime(process) - used) / (Now() - start);
}

// Waking up is most of what an idle program does, and what that costs depends on the machine and
// its load.
double UseOfAnEmptyFrameLoop(Seconds spell) {
    // The loop runs in this process, so its own use is measured. It wakes every 30 ms and does
    // nothing else, which shows how much of the other figures is mere waking.
    return ProcessorUse(getpid(), [end = Now() + spell] {
        while (Now() < end) std::this_thread::sleep_for(30ms);
    });
}

double PeakMebibytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        // The number is read only once its label has matched. The kernel gives the peak since the
        // process began, in kibibytes, and the process must still exist to be asked.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("cannot read the program's peak memory");
}

class Table {
public:
    explicit Table(bool judge) : mJudge(judge) {
        fmt::print("{:50} {:>9} {:4} {}\n", "the real program", "", "", "bar");
    }

    void Add(std::string_view name, double value, std::string_view unit, std::optional<Bar> bar) {
        // Without judging, or without a bar, a value is only printed. The negation makes a value
        // that isn't a number a miss.
        const bool missed = mJudge && bar && !(value >= bar->least && value <= bar->most);
        mMissed |= missed;
        fmt::print("{:50} {:9.2f} {:4} {:13} {}\n", name, value, unit, bar ? Describe(*bar) : "",
                   missed ? "MISSED" : "");
        // A sitting takes a while, so each line is shown as soon as it is known.
        std::fflush(stdout);
    }

    bool AnyMissed() const { return mMissed; }

private:
    static std::string Describe(Bar bar) {
        return bar.least > 0 ? fmt::format("{:g} to {:g}", bar.least, bar.most)
                             : fmt::format("at most {:g}", bar.most);
    }

    bool mJudge;
    bool mMissed = false;
};

// Plays one sitting of the game with simulated input. The public methods are its stages and have
// to be called in the order that Run uses, since each begins on the screen where the one before
// has ended.
class Sitting : private SamplePlayer {
public:
    Sitting(Table& table, Seconds spell) : mTable(table), mSpell(spell) {}

    // The game begins in black, which covers the white of the empty screen.
    void Launch() {
        // Written before the start, so that the setting is there when the game launches;
        // SwitchDisplayTo relies on Alt and Enter.
        if (!ReplaceFile(InstallFolder() / "Novel.ini", AsBytes("[System]\nAltAndEnter=1\n"))) {
            throw std::runtime_error("cannot write the settings");
        }
        const auto isBlack = [&] {
            return std::ranges::all_of(Look(kMiddleRow),
                                       [](Pixel at) { return at == kOpaqueBlack; });
        };
        // Taken before the launch, so that creating the process counts towards the first frame.
        const Seconds start = Now();
        Start();
        Await("the first frame", isBlack);
        mTable.Add("first frame", (Now() - start).count(), "s", kFirstFrameSeconds);
        Await("the opening movie", [&] { return !isBlack(); });
        mTable.Add("first light in the opening movie", (Now() - start).count(), "s", std::nullopt);
    }

    void WatchTheOpening() {
        AddMovieUse("processor: movie, in the window");
        SwitchDisplayTo(VirtualDisplay::kSize);
        AddMovieUse(fmt::format("processor: movie, scaled to {}x{}", VirtualDisplay::kSize.width,
                                VirtualDisplay::kSize.height));
        // The same keys switch back, so the next stages find the window at its usual size.
        SwitchDisplayTo({kScreenWidth, kScreenHeight});
    }

    void WaitOnTheTitleMenu() {
        SkipOpening();
        // Measured with the pointer resting on the button that is clicked afterwards, which leads
        // into the story.
        PointAt(TitleButton(Title::Start));
        AddUse("processor: title menu", kIdlePercent);
        Click(TitleButton(Title::Start));
    }

    // With music, the sound of waves and the pulsing cursor.
    void WaitForAClick() {
        AwaitClickWait();
        AddUse("processor: waiting for a click", kIdlePercent);
    }

    void WaitInTheRain() {
        Choose(AnswerButton(chapter::kShore, 0));
        Choose(CardButton(chapter::kStorm, 1));
        AwaitClickWait();
        ReadOn();
        AddUse("processor: waiting for a click in animated rain", std::nullopt);
        // Dividing one duration by another gives a plain number, here of milliseconds.
        mTable.Add("from frame to frame, on average", FrameSpacing() / 1ms, "ms",
                   kFrameMilliseconds);
    }

    // By way of the light show, which has every transition and action.
    void FinishTheStory() {
        Choose(AnswerButton(chapter::kEncore, 1));
        SkipTo(TitleButton(Title::End));
        Click(TitleButton(Title::Extras));
        Click(GalleryButton(ExtrasSetup::Back));
        Click(TitleButton(Title::Start));
        AwaitClickWait();
        // Asked at the end of the story because the peak can only rise: by now it includes the
        // transitions and actions of the light show.
        mTable.Add("peak memory", PeakMebibytes(Process().Id()), "MiB", kPeakMebibytes);
    }

    void TurnAway() {
        display().TakeFocusAway();
        // The waiting cursor pulses while the game is active, so a cursor area that stays the same
        // shows that it has stopped. Measuring earlier would count frames from before the freeze.
        Await("the story to freeze", [&] { return !Changes(layout::window::kWaitCursor); });
        AddUse("processor: inactive", kIdlePercent);
    }

private:
    std::vector<Pixel> Look(const Rect& area) const {
        const auto picture = Capture(area);
        return {picture->Pixels().begin(), picture->Pixels().end()};
    }

    // Takes 200 ms, and compares just two captures: movement that comes back to the same picture
    // in that time goes unseen.
    bool Changes(const Rect& area) const {
        const std::vector<Pixel> before = Look(area);
        std::this_thread::sleep_for(200ms);
        return Look(area) != before;
    }

    void Choose(const Button& choice) {
        SkipTo(choice);
        Click(choice);
    }

    void SwitchDisplayTo(Size size) {
        Hold(Key::LeftAlt);
        Press(Key::Enter);
        Release(Key::LeftAlt);
        // The window changes some time after the keys, and for a moment there may be none to ask,
        // so its size is polled.
        Await("the other display mode", [&] {
            const std::optional<Rect> window = WindowArea();
            return window && Size{window->Width(), window->Height()} == size;
        });
    }

    void AddUse(std::string_view name, std::optional<Bar> bar) {
        const auto wait = [&] { std::this_thread::sleep_for(mSpell); };
        mTable.Add(name, ProcessorUse(Process().Id(), wait), "%", bar);
    }

    void AddMovieUse(std::string_view name) {
        AddUse(name, kMoviePercent);
        // Checked after the measurement: a movie that ended during the spell would make the figure
        // too low.
        Await("the movie to be running still", [&] { return Changes(kScreenRect); });
    }

    // Rain falls in every frame, so frames can be counted on the screen.
    Seconds FrameSpacing() {
        std::vector<Seconds> times;
        std::vector<Pixel> last = Look(kSky);
        Await("the rain to fall", [&] {
            // Notes the time whenever the strip of sky differs from the last one seen, so a frame
            // that is captured twice counts once.
            if (std::vector<Pixel> sky = Look(kSky); sky != last) {
                last = std::move(sky);
                times.push_back(Now());
            }
            // The size is tested first, since an empty list has no front or back; it also keeps
            // the divisor below from being zero.
            return times.size() > 1 && times.back() - times.front() >= mSpell;
        });
        // There is one gap fewer than there are times: 201 changes over 6 seconds have 200 gaps of
        // 30 ms.
        return (times.back() - times.front()) / (times.size() - 1);
    }

    Table& mTable;
    Seconds mSpell;
};

int Run(bool quick) {
    Table table(!quick);
    const Seconds spell = quick ? kQuickSpell : kSpell;
    table.Add("for comparison, an empty frame loop", UseOfAnEmptyFrameLoop(spell), "%",
              std::nullopt);

    Sitting sitting(table, spell);
    sitting.Launch();
    sitting.WatchTheOpening();
    sitting.WaitOnTheTitleMenu();
    sitting.WaitForAClick();
    // The quick sitting leaves out the long way through the story. Either way the game is waiting
    // for a click afterwards, with the cursor that TurnAway watches.
    if (!quick) {
        sitting.WaitInTheRain();
        sitting.FinishTheStory();
    }
    sitting.TurnAway();
    return table.AnyMissed() ? 1 : 0;
}

}  // namespace
}  // namespace velmira::bench

int main(int argc, char** argv) {
    const bool quick = argc == 2 && std::string_view(argv[1]) == "--quick";
    if (argc > 1 && !quick) {
        fmt::print(stderr, "Usage: velmira_program_bench [--quick]\n");
        return 2;
    }
    // Keeps the exit codes apart: 1 means that a bar was missed, 2 that the arguments were wrong
    // or the measuring itself failed.
    try {
        return velmira::bench::Run(quick);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 2;
    }
}
