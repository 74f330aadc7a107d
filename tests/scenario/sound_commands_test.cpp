/*
 * Runs short scripts of sound commands on simulated audio and judges them by the frames they take
 * and by the tone heard afterwards, or by the state of the host's players. One table of cases
 * serves three tests: left alone, cut short by a click, and without a sound device. Each case gets
 * a new rig, so no sound carries over from the one before.
 */
#include <gmock/gmock.h>

#include "authoring/ogg_writer.h"
#include "media/bgm_buffer.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"
#include "screens/host.h"
#include "support/scenario_rig.h"
#include "support/script_errors.h"
#include "support/simulated_audio.h"

namespace velmira {
namespace {

using namespace authoring;
using enum Command;

constexpr double kPitch = 1000;

// Every sound is the same second of one tone.
struct SoundRig : ScenarioRig {
    // Encoded once and shared, since a rig is made anew for each case.
    SoundRig() {
        static const Bytes kTone = WriteOgg(Tone(kPitch, 1.0));
        for (const char* file : {"BGM/THEME.OGG", "SE/BELL.OGG", "VOICE/AYA0012.OGG"}) {
            Put(file, kTone);
        }
    }

    // Moves the game on by three frames before it listens, so frames have to be counted before
    // this call. A pitch between 950 and 1050 passes.
    bool HearsTheTone() {
        RunFrames(3);
        return std::abs(Pitch(Sound()) - kPitch) < 50;
    }
};

Script Music(int fadeIn = 0) {
    return Script().Add(BGMPLAY, "THEME", 0, 1, fadeIn);
}

// Loops unless told otherwise, because the tone lasts 1000 ms and has to outlast a fade-in of 1500
// ms.
Script Bell(int fadeIn = 0, bool loop = true) {
    return Script().Add(SEREAD, 255, "BELL").Add(SEPLAY, 255, fadeIn, 0, loop);
}

// Entry 3 holds the name's beginning and 12 its number, which together give AYA0012, the voice
// file that the rig puts in place.
Script Voice(bool wait) {
    return Script().Add(VOICELIST, 3, "AYA").Add(VOICEPLAY, 3, 12, wait);
}

struct Case {
    const char* name;
    Script script;
    // What the script takes, besides a few frames for its commands.
    int milliseconds;
    bool soundsAfterwards;
    // False where SEPLAY or SESTOP does the waiting itself; the click test passes over these
    // cases.
    bool endsByAClick = true;
};

// The length is that of the wait, not of the fade: the first case fades in over 3000 ms but takes
// the 300 ms of its timer, and an effect that plays once ends a 5000 ms fade-in after its own 1000
// ms.
std::vector<Case> Cases() {
    return {
        {"music", Music(3000).Add(ATIMES, 300).Add(AWAIT, 1, 0, 0, 0, 0, 0), 300, true},
        {"listed music", Script().Add(BGMLIST, 9, "THEME").Add(BGMPLAY, 9, 1, 1, 1500), 1500, true},
        {"music's fade-in", Music(600).Add(BGMWAIT, 0), 600, true},
        {"music stops", Music().Add(BGMSTOP, 1, 900), 900, false},
        {"music's fade-out", Music().Add(BGMSTOP, 0, 900).Add(BGMWAIT, 1), 900, false},
        {"voice", Voice(false), 0, true},
        {"voice by name", Script().Add(VOICEPLAY, "AYA0012", 0), 0, true},
        {"voice to its end", Voice(true), 2000, false},
        {"voice awaited", Voice(false).Add(VOICEWAIT), 2000, false},
        {"voice stops", Voice(false).Add(VOICESTOP), 0, false},
        {"effect by name", Script().Add(SEPLAY, "BELL", 600, 1), 600, true, false},
        {"effect ending in its fade-in",
         Script().Add(SEREAD, 255, "BELL").Add(SEPLAY, 255, 5000, 1, 0), 1000, false, false},
        {"effect's fade-in", Bell(1500).Add(SEWAIT, 255, 0), 1500, true},
        {"effect stops", Bell().Add(SESTOP, 255, 600, 1), 600, false, false},
        {"effect's fade-out", Bell().Add(SESTOP, 255, 600, 0).Add(SEWAIT, 255, 1), 600, false},
        {"effect to its end", Bell(0, false).Add(SEWAIT, 255, 2), 1000, false},
        {"effect freed", Bell().Add(SEFREE, 255), 0, false},
        {"effect replaced", Bell().Add(SEREAD, 255, "BELL"), 0, false},
    };
}

// The frames allowed for the commands themselves. The click test also runs this many first, so
// that the script has reached its wait.
constexpr int kCommandFrames = 6;

TEST(SoundCommands, PlayStopAndWait) {
    for (const Case& test : Cases()) {
        SCOPED_TRACE(test.name);
        SoundRig rig;
        const int frames = rig.Play(test.script);

        // A case of 0 ms must still take from one to six frames.
        EXPECT_GT(frames, test.milliseconds / rig.kFrameTime);
        EXPECT_LE(frames, test.milliseconds / rig.kFrameTime + kCommandFrames);
        EXPECT_EQ(rig.HearsTheTone(), test.soundsAfterwards);
    }
}

TEST(SoundCommands, AClickEndsTheWait) {
    for (const Case& test : Cases()) {
        if (test.milliseconds == 0 || !test.endsByAClick) continue;
        SCOPED_TRACE(test.name);
        SoundRig rig;
        rig.Begin(test.script);
        rig.RunFrames(kCommandFrames);
        rig.Press(Key::LeftButton);

        EXPECT_NE(rig.RunToEnd(1), 0);
        // A click leaves what the full wait would have left: a fade-out ends in silence, and an
        // awaited voice is cut off.
        EXPECT_EQ(rig.HearsTheTone(), test.soundsAfterwards);
    }
}

TEST(SoundCommands, SkippingDropsFadesAndVoices) {
    SoundRig rig;
    rig.Begin(Voice(true)
                  .Add(BGMPLAY, "THEME", 1, 1, 2000)
                  .Add(SEREAD, 0, "BELL")
                  .Add(SEPLAY, 0, 2000, 0, 1));
    rig.Hold(Key::Ctrl);

    // Neither the awaited voice nor the music's 2000 ms fade-in, which BGMPLAY waits for here, may
    // hold up the script.
    EXPECT_EQ(rig.RunToEnd(), 4);
    EXPECT_FALSE(rig.host().Voice().IsPlaying());
    EXPECT_TRUE(rig.host().Music().IsPlaying());
    EXPECT_EQ(rig.host().Music().GetFadeMode(), FadeMode::None);
    EXPECT_EQ(rig.host().Effects().GetFadeMode(rig.State().effects[0]), FadeMode::None);
}

// Three parameters are read as a list entry, so a name in first place is a type error, while two
// that begin with a number are reported as a wrong count. Under Ctrl even an empty list passes.
TEST(SoundCommands, VoicePlayTellsItsFormsByTheirCountAndLooksAtNoneWhenSkipped) {
    const struct {
        const char* form;
        Params params;
        bool skipped;
        // The box that ends the story, if any. A voice that isn't skipped plays.
        std::string error;
    } cases[] = {
        {"a name", {"AYA0012", 0}, false, ""},
        {"a list entry", {3, 12, 0}, false, ""},
        {"a name for the entry", {"AYA0012", 1, 0}, false, TypeError("VOICEPLAY", 1)},
        {"an entry without its number", {3, 0}, false, CountError("VOICEPLAY", 2)},
        {"skipped", {3, 12, 0}, true, ""},
        {"a name for the entry, skipped", {"AYA0012", 1, 0}, true, ""},
        {"an entry out of range, skipped", {256, 12, 0}, true, ""},
        {"nothing, skipped", {}, true, ""},
    };
    for (const auto& [form, params, skipped, error] : cases) {
        SCOPED_TRACE(form);
        SoundRig rig;
        rig.Begin(Script().Add(VOICELIST, 3, "AYA").Add(VOICEPLAY, params));
        if (skipped) rig.Hold(Key::Ctrl);

        if (!error.empty()) {
            EXPECT_TRUE(rig.RunUntilExit(3));
            EXPECT_THAT(rig.Errors(), testing::ElementsAre(error));
            continue;
        }
        EXPECT_NE(rig.RunToEnd(3), 0);
        EXPECT_THAT(rig.Errors(), testing::IsEmpty());
        // The expectations above don't stop the test, so the host is asked only while the story
        // still runs.
        if (rig.IsRunning()) {
            EXPECT_EQ(rig.host().Voice().IsPlaying(), !skipped);
        }
    }
}

TEST(SoundCommands, TheWaitForAFadeInEndsWithTheMusic) {
    SoundRig rig;
    // The fade would take ten minutes, but the music plays once and lasts a second, so its end has
    // to release the wait within 400 frames.
    rig.Begin(Script().Add(BGMPLAY, "THEME", 1, 0, 600'000));

    EXPECT_NE(rig.RunToEnd(400), 0);
}

TEST(SoundCommands, PassQuietlyWithoutADevice) {
    for (const Case& test : Cases()) {
        SCOPED_TRACE(test.name);
        SoundRig rig;
        rig.RemoveSoundDevice();
        rig.Begin(test.script);

        // The same 13 frames must do for cases that wait up to 2000 ms with a device.
        EXPECT_NE(rig.RunToEnd(13), 0);
        EXPECT_THAT(rig.Errors(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace velmira
