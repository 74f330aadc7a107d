/*
 * Plays generated Ogg Vorbis files through the music, voice and effect players and judges the
 * mixed output by pitch, level and silence. Helpers build a file in memory, a fixture adds it
 * under a name, a player reads and plays it, and Listen or Pull returns what was mixed over some
 * milliseconds. Playback moves on with the sound pulled, so an expected time or pitch depends on
 * how much was pulled earlier in the test. Scales turn a pitch back into a position, and damaged
 * or forged files show what each player does with a stream it can't fully decode.
 */
#include <ogg/ogg.h>

#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <thread>

#include "authoring/ogg_writer.h"
#include "base/trace.h"
#include "media/bgm_buffer.h"
#include "media/media_fixture.h"
#include "media/se_buffer.h"
#include "media/voice_buffer.h"

namespace velmira {
namespace {

using authoring::Pcm;

// Attenuations are in hundredths of a decibel, and -673 belongs to volume 255, so this is a
// half-scale tone at full volume: 0.5 * 10^(-6.73 / 20), about 0.23.
const double kLoudest = HalfScaleAt(-673);
// What Vorbis coding may do to a level.
constexpr double kLevelError = 0.006;

Bytes Tone(double hertz, double seconds, int rate = 22050, int channels = 1) {
    return WriteOgg(authoring::Tone(hertz, seconds, 0.5, rate, channels));
}

// Every second is 100 Hz higher than the one before, from 300 Hz, so the pitch tells the position.
Bytes Scale(double seconds) {
    Pcm scale{22050, 1, {}};
    // A part of a second makes one more note: Scale(5.5) has six, the last at 800 Hz and half a
    // second long.
    for (int second = 0; second < seconds; ++second) {
        const Pcm note =
            authoring::Tone(300 + 100 * second, std::min(1.0, seconds - second), 0.5, 22050, 1);
        scale.samples.insert(scale.samples.end(), note.samples.begin(), note.samples.end());
    }
    return WriteOgg(scale);
}

void ExpectScale(Recording heard, int seconds) {
    for (int second = 0; second < seconds; ++second) {
        // 50 ms are left out at both ends of each second, so that no measurement takes in the
        // neighbouring note.
        EXPECT_NEAR(Pitch(Excerpt(heard, second * 1000 + 50, second * 1000 + 950)),
                    300 + 100 * second, 1);
    }
}

// Spoils the checksum of a page two thirds in, which leaves a hole in the stream.
Bytes WithHole(Bytes file) {
    file[file.size() * 2 / 3] ^= 0xFF;
    return file;
}

// Changes the page that starts at `pageStart` and gives it a checksum to match.
template <typename Change>
Bytes WithForgedPage(Bytes file, size_t pageStart, Change change) {
    // An Ogg page header has 27 fixed bytes, the last of which counts the segments, then one size
    // byte for each segment. Those size bytes add up to the length of the body.
    constexpr size_t kFixedHeaderSize = 27;
    uint8_t* header = &file[pageStart];
    uint8_t* body = header + kFixedHeaderSize + header[kFixedHeaderSize - 1];
    // The page points into the local copy of the file, so the change and the new checksum land in
    // the bytes that are returned. With the old checksum Ogg would discard the page, and the
    // forged content would never reach the Vorbis decoder.
    ogg_page page{header, body - header, body, std::accumulate(header + kFixedHeaderSize, body, 0)};
    change(page);
    ogg_page_checksum_set(&page);
    return file;
}

// Changes a byte of the page with the code books.
Bytes WithForgedCodeBook(Bytes file, size_t offset) {
    // The first page carries the 30-byte Vorbis identification header alone: 27 fixed bytes, one
    // segment size and those 30 make 58.
    constexpr size_t kPageStart = 58;
    return WithForgedPage(std::move(file), kPageStart,
                          [offset](ogg_page& page) { page.body[offset] ^= 1; });
}

// Makes the last page claim that the sound is `frames` long.
Bytes WithClaimedLength(Bytes file, uint64_t frames) {
    constexpr size_t kGranuleOffset = 6;
    // The search has to come before the file is moved from.
    const size_t lastPage = AsText(file).rfind("OggS");
    return WithForgedPage(std::move(file), lastPage, [frames](ogg_page& page) {
        for (size_t byte = 0; byte < sizeof(frames); ++byte) {
            // Ogg stores this number with its lowest byte first: 220500 is 0x35D54 and becomes 54
            // 5D 03 and five zeros.
            page.header[kGranuleOffset + byte] = static_cast<uint8_t>(frames >> 8 * byte);
        }
    });
}

// Volumes run from 0 to 255; what lies below counts as 0 and what lies above as 255.
TEST(VolumeTable, HasItsLandmarksAndNoOutside) {
    const std::pair<int, int> entries[] = {{INT_MIN, -10000}, {0, -10000}, {1, -6224},
                                           {2, -5526},        {3, -5115},  {64, -2055},
                                           {128, -1362},      {255, -673}, {INT_MAX, -673}};
    for (const auto& [volume, attenuation] : entries) {
        EXPECT_EQ(AttenuationOf(volume), attenuation) << volume;
    }
}

class Music : public MediaFixture {
protected:
    // The last argument is the setting without which SetDucking has no effect. ASSERT can't be
    // used in a constructor, so a failure here is recorded and the test still runs.
    Music() { EXPECT_TRUE(mMusic.Initialize(&mDevice, mSource, true)); }

    // A failing ASSERT leaves this method, not the test that called it.
    void Start(ByteView file, int fadeIn = 0, bool loop = true) {
        Add("piece.ogg", file);
        ASSERT_TRUE(mMusic.Read("piece"));
        ASSERT_TRUE(mMusic.Play(fadeIn, loop));
    }

    std::vector<int16_t> Listen(int ms) { return MediaFixture::Listen(mMusic, ms); }

    CBGMBuffer mMusic;
};

TEST_F(Music, KeepsPitchAndLevelFromFormatToFormat) {
    mMusic.SetVolume(128);
    // The same format comes twice in a row, so a start without a change of format is covered too.
    // The volume set once above has to outlast all four reads.
    for (const SoundFormat format : {SoundFormat{44100, 2}, {22050, 1}, {22050, 1}, {48000, 2}}) {
        Start(Tone(440, 1, format.rate, format.channels));
        const auto heard = Listen(900);
        EXPECT_NEAR(Pitch(heard), 440, 0.5) << format.rate;
        EXPECT_NEAR(20 * std::log10(Amplitude(heard) / 0.5), -13.62, 0.2) << format.rate;
    }
}

TEST_F(Music, StreamsAPieceLongerThanItsBufferAndThenStops) {
    Start(Scale(11), 0, false);
    ExpectScale(Listen(11000), 11);
    EXPECT_TRUE(IsSilent(Excerpt(Listen(1000), 1, 1000)));
    // After 11 s of scale and 1 s of silence these 4 s remain, so the music reports its stop 16 s
    // after the start, well after its last sample.
    EXPECT_EQ(TimeToStop(mMusic), 4000);
}

TEST_F(Music, LoopsWithoutAGap) {
    // A whole number of periods, so that only a seamless loop makes one unbroken tone. A slip of
    // one sample each time round would cancel most of it.
    Start(Tone(1000, 0.7, 44100, 2));
    // At 44100 Hz a slip of one sample is about 8 degrees of a 1000 Hz period. 20 s hold 28 whole
    // rounds, so the slips would add up to more than half a turn.
    const auto heard = Listen(20000);
    EXPECT_NEAR(AmplitudeAt(heard, 1000), kLoudest, kLevelError);
    EXPECT_TRUE(mMusic.IsPlaying());
}

TEST_F(Music, AShortPieceFollowsItsOwnLoopFlag) {
    Start(Tone(440, 0.5), 0, false);
    EXPECT_TRUE(IsSilent(Excerpt(Listen(3000), 501, 3000)));
    EXPECT_EQ(TimeToStop(mMusic), 5000);

    Start(Tone(440, 0.5), 0, true);
    EXPECT_NEAR(Amplitude(Listen(5000)), kLoudest, kLevelError);
}

TEST_F(Music, ALoopWithoutSamplesOrWithAHoleEnds) {
    // Start loops by default, so what ends these two is that one never yields a sample and the
    // other can't be decoded throughout.
    for (const Bytes& file : {Tone(440, 0), WithHole(Scale(20))}) {
        Start(file);
        EXPECT_LE(TimeToStop(mMusic), 24000);
    }
}

TEST_F(Music, FadesInAndOut) {
    Start(Tone(500, 1), 1000);
    EXPECT_EQ(mMusic.GetFadeMode(), FadeMode::In);
    const auto rising = Listen(1100);
    EXPECT_TRUE(IsSilent(Excerpt(rising, 0, 20)));
    // The fade runs along the volume scale, not the amplitude: half way up the level is -1370,
    // just under the -1362 of volume 128.
    EXPECT_NEAR(Amplitude(Excerpt(rising, 500, 520)), HalfScaleAt(-1370), kLevelError);
    EXPECT_NEAR(Amplitude(Excerpt(rising, 1000, 1100)), kLoudest, kLevelError);
    EXPECT_EQ(mMusic.GetFadeMode(), FadeMode::None);

    mMusic.Stop(1000);
    EXPECT_NEAR(Amplitude(Excerpt(Listen(520), 500, 520)), HalfScaleAt(-1362), kLevelError);
    // 520 ms of the 1000 ms fade have been heard, which leaves 480.
    EXPECT_EQ(TimeToStop(mMusic), 480);
    EXPECT_TRUE(IsSilent(Listen(100)));
    // Once stopped, the music needs another Read before it can play.
    EXPECT_FALSE(mMusic.Play(0, true));
}

TEST_F(Music, AFadeCanBeCutShortAndOddTimesAreHarmless) {
    Start(Tone(500, 1), INT_MAX);
    // Without this the fade would take almost 25 days and the tone would stay inaudible.
    mMusic.FinishFade();
    EXPECT_NEAR(Amplitude(Listen(100)), kLoudest, kLevelError);

    // A negative time counts as no fade, for the start as for the stop.
    Start(Tone(500, 1), -5);
    EXPECT_NEAR(Amplitude(Listen(100)), kLoudest, kLevelError);
    mMusic.Stop(-5);
    EXPECT_FALSE(mMusic.IsPlaying());
}

TEST_F(Music, DucksToHalfOnlyWithTheSetting) {
    for (const bool setting : {true, false}) {
        // A player in use can be initialized again. The first round ends muted, and the second
        // expects sound without a SetMute(false), so the mute must not carry over.
        ASSERT_TRUE(mMusic.Initialize(&mDevice, mSource, setting));
        mMusic.SetVolume(200);
        Start(Tone(500, 1));
        EXPECT_EQ(mMusic.GetPureVolume(), -916);

        mMusic.SetDucking(true);
        // The sound around the change is pulled and thrown away, so that the measurement doesn't
        // mix the old level with the new.
        Listen(100);
        // -1609 is 693 below -916, the same step as from volume 128 to 64, so ducking halves the
        // volume.
        EXPECT_NEAR(Amplitude(Listen(200)), HalfScaleAt(setting ? -1609 : -916), kLevelError);
        mMusic.SetDucking(false);
        Listen(100);
        EXPECT_NEAR(Amplitude(Listen(200)), HalfScaleAt(-916), kLevelError);
        mMusic.SetMute(true);
        EXPECT_TRUE(IsSilent(Listen(100)));
    }
}

TEST_F(Music, OnlyTheLastResumeGoesOnWhereItWas) {
    Start(Scale(3));
    Listen(1000);
    // Pauses are counted: two calls with true need two with false, and until the second the music
    // stays silent and keeps its place.
    mMusic.SetPause(true);
    mMusic.SetPause(true);
    mMusic.SetPause(false);
    EXPECT_TRUE(IsSilent(Listen(1500)));
    mMusic.SetPause(false);
    EXPECT_NEAR(Pitch(Listen(900)), 400, 1);

    mMusic.SetPause(true);
    // While paused, Stop ends the piece at once whatever the fade time, and the resume that
    // follows has nothing to start.
    mMusic.Stop(1000);
    EXPECT_FALSE(mMusic.IsPlaying());
    mMusic.SetPause(false);
    EXPECT_TRUE(IsSilent(Listen(100)));
}

TEST_F(Music, ALostBufferIsRefilledFromWhereTheDecoderStands) {
    Start(Scale(6));
    mAudio.LoseBuffers();
    EXPECT_TRUE(IsSilent(Listen(100)));
    // The buffer stays silent after the loss until a resume refills it.
    mMusic.SetPause(true);
    mMusic.SetPause(false);
    // 700 is 300 + 100 * 4: the first fill had already taken four seconds from the decoder, and
    // the refill goes on from there instead of going back.
    EXPECT_NEAR(Pitch(Listen(900)), 700, 1);
}

TEST_F(Music, TheCacheServesTheNextReadOnly) {
    Add("a.ogg", Tone(440, 0.2));
    Add("b.ogg", Tone(440, 0.2));
    ASSERT_TRUE(mMusic.Cache("a"));
    // With the file spoiled, the next read can succeed only from the cache. It also shows that
    // case and extension don't matter in a name.
    Add("a.ogg", AsBytes("RIFF, which is refused"));
    EXPECT_TRUE(mMusic.Read("A.OGG"));
    EXPECT_FALSE(mMusic.CheckPlaying("a"));
    ASSERT_TRUE(mMusic.Play(0, true));
    EXPECT_TRUE(mMusic.CheckPlaying("a"));
    EXPECT_FALSE(mMusic.CheckPlaying("ab"));

    // The read above used up the cache, so this one meets the spoiled file, fails, and stops the
    // music that was playing.
    EXPECT_FALSE(mMusic.Read("a"));
    EXPECT_FALSE(mMusic.IsPlaying());
    EXPECT_FALSE(mMusic.Play(0, true));
    EXPECT_EQ(mMusic.GetName(), "A.OGG") << "the name of the last read that succeeded";

    ASSERT_TRUE(mMusic.Cache("b"));
    Add("b.ogg", AsBytes("Og"));
    EXPECT_FALSE(mMusic.Read("missing"));
    EXPECT_FALSE(mMusic.Read("a"));
    EXPECT_TRUE(mMusic.Read("b")) << "a read that fails leaves the cache alone";

    Add("b.ogg", Tone(440, 0.2));
    ASSERT_TRUE(mMusic.Cache("b"));
    Add("b.ogg", AsBytes("Og"));
    Add("c.ogg", Tone(440, 0.2));
    EXPECT_TRUE(mMusic.Read("c"));
    EXPECT_FALSE(mMusic.Read("b")) << "one that succeeds drops it";
}

TEST_F(Music, AMemberThatCanNoLongerBeReadWholeIsNeitherCachedNorRead) {
    UseArchive({{"piece.ogg", Tone(440, 1)}});
    const Path archive = mFolder / "PACKED";
    // The archive loses its end after UseArchive, so its one member can't be read whole. The part
    // that is still there must not reach the cache or the player.
    std::filesystem::resize_file(archive, std::filesystem::file_size(archive) - 100);
    EXPECT_FALSE(mMusic.Cache("piece"));
    EXPECT_FALSE(mMusic.Read("piece"));
}

class Voice : public MediaFixture {
protected:
    Voice() { EXPECT_TRUE(mVoice.Initialize(&mDevice, mSource)); }

    // Unlike the music, a line plays once unless it is asked to loop.
    void Start(ByteView file, int fadeIn = 0, bool loop = false) {
        Add("line.ogg", file);
        ASSERT_TRUE(mVoice.Read("line"));
        ASSERT_TRUE(mVoice.Play(fadeIn, loop));
    }

    std::vector<int16_t> Listen(int ms) { return MediaFixture::Listen(mVoice, ms); }

    CVoiceBuffer mVoice;
};

TEST_F(Voice, StopsAfterTheQuarterWithItsLastSample) {
    // Lines stop on a whole second, and not before 2 s: 0.1 s and 1.5 s both give 2000, 2.5 s
    // gives 3000 and 6.5 s gives 7000.
    const std::pair<double, int> cases[] = {{0.1, 2000}, {1.5, 2000}, {2.5, 3000}, {6.5, 7000}};
    for (const auto& [seconds, stopsAt] : cases) {
        Start(Tone(440, seconds));
        EXPECT_EQ(TimeToStop(mVoice), stopsAt) << seconds;
        ASSERT_TRUE(mVoice.Play(0));
        // The extra 4 s would reveal old samples if the buffer went round once more.
        const auto heard = Listen(stopsAt + 4000);
        const int end = static_cast<int>(seconds * 1000);
        EXPECT_NEAR(Amplitude(Excerpt(heard, end - 100, end)), kLoudest, kLevelError) << seconds;
        EXPECT_TRUE(IsSilent(Excerpt(heard, end + 1, INT_MAX))) << seconds;
    }

    // Played again after the end of its data was first noticed, it counts its own end afresh.
    Start(Tone(440, 2.5));
    Listen(2200);
    ASSERT_TRUE(mVoice.Play(0));
    EXPECT_EQ(TimeToStop(mVoice), 3000);
}

// Mixed in one block, the stream thread can't act until the block is done, as when it falls
// behind. A line that fitted into the first half then plays once through a buffer that holds
// nothing else: neither its own start again nor what the line before left there.
TEST_F(Voice, ALineInTheFirstHalfIsHeardAloneWhenTheRefillsFallBehind) {
    Start(Tone(1000, 4));
    Listen(3500);
    Start(Tone(440, 1));
    // The buffer comes round after 4 s, so the fifth second would catch the line starting again.
    std::vector<int16_t> heard(size_t{5} * kMixRate * kMixChannels);
    mDevice.GetMixer().Mix(heard);
    EXPECT_NEAR(Pitch(Excerpt(heard, 100, 900)), 440, 1);
    EXPECT_TRUE(IsSilent(Excerpt(heard, 1001, 4000))) << "the line before";
    EXPECT_TRUE(IsSilent(Excerpt(heard, 4000, 5000))) << "the line again";
}

TEST_F(Voice, PlaysInPlaceWithoutRunningIntoTheNextMember) {
    // The neighbours sound at 200 Hz, which no note of the scale has, so reading past the end of
    // the member would be heard.
    UseArchive({{"a.ogg", Tone(200, 1)}, {"b.ogg", Scale(5)}, {"c.ogg", Tone(200, 1)}});
    ASSERT_TRUE(mVoice.Read("b", true));
    ASSERT_TRUE(mVoice.Play(0));
    // Uses the same source while the line plays from it, which must not disturb the line's own
    // place in the archive.
    EXPECT_TRUE(mSource.ReadMember("a"));
    const auto heard = Listen(7000);
    ExpectScale(heard, 5);
    EXPECT_TRUE(IsSilent(Excerpt(heard, 5001, 7000)));
}

TEST_F(Voice, FadesFromSilenceLoopsAndFadesOut) {
    Start(Tone(500, 0.5), 200, true);
    // Pulled right after Play, this is the very start of the fade, which must not let a moment of
    // full level through.
    EXPECT_TRUE(IsSilent(mAudio.Pull(20)));
    Listen(200);
    EXPECT_NEAR(Amplitude(Listen(6000)), kLoudest, kLevelError);
    mVoice.SetVolume(64);
    EXPECT_NEAR(Amplitude(Listen(100)), HalfScaleAt(-2055), kLevelError);
    mVoice.Stop(300);
    EXPECT_EQ(TimeToStop(mVoice), 300);
}

TEST_F(Voice, ResumesUnlessItsDataHadEnded) {
    Start(Scale(5.5));
    Listen(1000);
    mVoice.SetPause(true);
    EXPECT_TRUE(IsSilent(Listen(3000)));
    mVoice.SetPause(false);
    EXPECT_NEAR(Pitch(Listen(1000)), 400, 1);

    Listen(2500);
    // 4.5 s of the 5.5 s were heard, and the decoder has run ahead to its end. A resume then stops
    // the line instead of playing the rest.
    mVoice.SetPause(true);
    mVoice.SetPause(false);
    EXPECT_TRUE(IsSilent(Listen(20)));
    EXPECT_FALSE(mVoice.IsPlaying());

    // The refill of a lost buffer that reaches the end of the data counts too.
    Start(Scale(4.5));
    Listen(1000);
    mVoice.SetPause(true);
    mAudio.LoseBuffers();
    // The refill goes on from where the decoder stands and uses up what is left of the 4.5 s, so
    // this resume ends the line as well.
    mVoice.SetPause(false);
    EXPECT_TRUE(IsSilent(Listen(1000)));
    EXPECT_FALSE(mVoice.IsPlaying());
}

TEST_F(Voice, NothingStaleIsHeardAfterAFailedRead) {
    Start(Tone(440, 3));
    EXPECT_FALSE(mVoice.Read("missing"));
    EXPECT_FALSE(mVoice.Play(0));
    EXPECT_FALSE(mVoice.IsPlaying());
    EXPECT_TRUE(IsSilent(Listen(100)));
}

TEST_F(Voice, CarriesOnAfterAHoleWithoutRepeatingItself) {
    Start(WithHole(Scale(20)));
    const auto heard = Listen(24000);
    double highest = 0;
    for (int ms = 0; ms < 24000; ms += 250) {
        const Recording part = Excerpt(heard, ms, ms + 100);
        if (!IsSilent(part)) {
            // The pitch may stay or rise; a fall would mean that an earlier part is heard again.
            // The 10 Hz allow for the measurement.
            EXPECT_GT(Pitch(part), highest - 10) << ms;
            highest = std::max(highest, Pitch(part));
        }
    }
    // The last of the 20 notes has 300 + 100 * 19 = 2200 Hz, so the line got past the hole to its
    // end.
    EXPECT_NEAR(highest, 2200, 10);
    EXPECT_FALSE(mVoice.IsPlaying());
}

TEST_F(Voice, EndsWhenTheDecoderKeepsFailing) {
    // Left at its default seed, the generator gives the same noise on each run.
    std::minstd_rand random;
    Pcm noise{44100, 1, std::vector<float>(44100 * 5)};
    std::ranges::generate(noise.samples, [&] { return random() % 2 ? 0.3f : -0.3f; });
    Bytes file = WriteOgg(noise, 1);
    for (size_t at = 10000; at < file.size(); at += 10000) file[at] ^= 0xFF;
    // The loop flag is on, so it has to be the repeated failures that end the line.
    Start(file, 0, true);
    EXPECT_EQ(TimeToStop(mVoice), 3000);
}

TEST_F(Voice, CodeBooksThatCannotBeBuiltGiveSilence) {
    const Bytes intact = Tone(440, 0.1, 44100, 2);
    int silent = 0;
    // It isn't settled beforehand which bytes break a code book: Read may refuse a forgery, or it
    // may still sound. Each one that plays has to stop in time, and at least one has to come out
    // silent.
    for (size_t offset = 100; offset < 120; ++offset) {
        Add("line.ogg", WithForgedCodeBook(intact, offset));
        if (mVoice.Read("line") && mVoice.Play(0)) {
            silent += IsSilent(mAudio.Pull(100));
            EXPECT_LE(TimeToStop(mVoice), 3000);
        }
    }
    EXPECT_GT(silent, 0);
}

// Meant for the thread sanitizer: the mixer and the stream thread run free while lines change.
TEST_F(Voice, CanBeChangedWhileItIsBeingRefilled) {
    Add("line.ogg", Tone(440, 5, 8000));
    Add("other.ogg", Tone(440, 5, 11025));
    {
        // Leaving the block asks the thread to stop and joins it, even when an ASSERT returns
        // early, so nothing else pulls sound while the closing scale is checked.
        const std::jthread output([this](const std::stop_token& stop) {
            while (!stop.stop_requested()) mAudio.Pull(100);
        });
        for (int round = 0; round < 100; ++round) {
            ASSERT_TRUE(mVoice.Read(round % 3 ? "line" : "other", round % 2));
            ASSERT_TRUE(mVoice.Play(0, true));
            for (int frame = 0; frame < 50; ++frame) {
                // Frames 0, 10, 20, 30 and 40 pause and the others resume, so a round ends
                // unpaused, with the volume at 49.
                mVoice.SetPause(frame % 10 == 0);
                mVoice.SetVolume(frame);
                mVoice.Move(kStep);
                std::this_thread::yield();
            }
        }
    }
    mVoice.SetVolume(255);
    Start(Scale(5));
    ExpectScale(Listen(5000), 5);
}

class Effects : public MediaFixture {
protected:
    // The two sounds differ in pitch, rate and channels, so AmplitudeAt can tell them apart in one
    // mix.
    Effects() {
        EXPECT_TRUE(mEffects.Initialize(&mDevice, mSource));
        Add("low.ogg", Tone(400, 0.5));
        Add("high.ogg", Tone(1000, 0.5, 44100, 2));
    }

    std::vector<int16_t> Listen(int ms) { return MediaFixture::Listen(mEffects, ms); }

    CSEBuffer mEffects;
};

TEST_F(Effects, SlotsSoundTogether) {
    // Read returns a slot number, counted from 1. Nothing is pulled between the three starts, so
    // the two 400 Hz sounds run in phase and their levels add up.
    for (const char* name : {"low", "LOW", "high"}) {
        ASSERT_TRUE(mEffects.Play(mEffects.Read(name), 0, false));
    }
    const auto heard = Listen(400);
    EXPECT_NEAR(AmplitudeAt(heard, 400), 2 * kLoudest, 2 * kLevelError);
    EXPECT_NEAR(AmplitudeAt(heard, 1000), kLoudest, kLevelError);
    EXPECT_EQ(mEffects.GetName(2), "low");
    EXPECT_TRUE(mEffects.IsPlay(3));
    EXPECT_TRUE(IsSilent(Excerpt(Listen(200), 100, 200)));
    EXPECT_FALSE(mEffects.IsPlay(3));
}

TEST_F(Effects, OnlyUnusedSoundsArePurged) {
    ASSERT_EQ(mEffects.Read("high"), 1);
    // `low` is free at once while `high` keeps slot 1. With both files spoiled, a later read works
    // only if the decoded sound is still kept.
    mEffects.Free(mEffects.Read("low"));
    Add("low.ogg", AsBytes("gone"));
    Add("high.ogg", AsBytes("gone"));
    Listen(9000);
    ASSERT_EQ(mEffects.Read("low"), 2);
    mEffects.Free(2);
    // The second free was just 1100 ms ago, yet `low` is gone after 10.1 s in all, so the purge
    // doesn't wait for a sound to have been unused that long.
    Listen(1100);
    EXPECT_EQ(mEffects.Read("low"), 0);
    EXPECT_EQ(mEffects.Read("high"), 2);
}

TEST_F(Effects, AnAutoFreeSlotIsFreedWhenItsSoundEnds) {
    ASSERT_EQ(mEffects.PlayAutoFree("low", 0), 1);
    // At exactly 500 ms slot 1 is still taken and the read gets 2; 20 ms later slot 1 is free
    // again.
    Listen(500);
    EXPECT_EQ(mEffects.Read("low"), 2);
    Listen(20);
    EXPECT_EQ(mEffects.Read("low"), 1);
}

TEST_F(Effects, FadesMuteAndVolumeMultiply) {
    const int handle = mEffects.Read("low");
    mEffects.Play(handle, 500, true);
    EXPECT_TRUE(IsSilent(Excerpt(Listen(500), 0, 20)));
    EXPECT_NEAR(Amplitude(Listen(200)), kLoudest, kLevelError);
    mEffects.SetMute(true);
    EXPECT_TRUE(IsSilent(mAudio.Pull(100)));
    mEffects.SetMute(false);

    mEffects.SetVolume(128);
    mEffects.Stop(handle, 1000);
    // Half way through the fade, half of volume 128 is left; 64 has -2055 in the table.
    EXPECT_NEAR(Amplitude(Excerpt(Listen(520), 500, 520)), HalfScaleAt(-2055), kLevelError);
    EXPECT_EQ(mEffects.GetFadeMode(handle), FadeMode::Out);
    // Finishing a fade-out stops the sound, but the slot stays taken and keeps its name.
    mEffects.FinishFade(handle);
    EXPECT_TRUE(IsSilent(Listen(40)));
    EXPECT_FALSE(mEffects.IsPlay(handle));
    EXPECT_EQ(mEffects.GetName(handle), "low");
}

TEST_F(Effects, ASoundThatEndsLeavesItsFadeAndARequestToFinishOneForItsNextPlay) {
    const int handle = mEffects.Read("low");
    mEffects.Play(handle, 5000, false);
    Listen(600);
    EXPECT_FALSE(mEffects.IsPlay(handle));
    EXPECT_EQ(mEffects.GetFadeMode(handle), FadeMode::In);

    // The slot isn't playing, yet the request is kept: it takes the 1000 ms fade of the next play
    // to full level at once.
    mEffects.FinishFade(handle);
    Listen(100);
    mEffects.Play(handle, 1000, false);
    EXPECT_NEAR(Amplitude(Listen(100)), kLoudest, kLevelError);
    EXPECT_EQ(mEffects.GetFadeMode(handle), FadeMode::None);
}

TEST_F(Effects, AResumeContinuesOnlyWhatWasPlayingEvenAfterALoss) {
    const int looping = mEffects.Read("low");
    const int stopped = mEffects.Read("high");
    const int late = mEffects.Read("high");
    mEffects.Play(looping, 0, true);
    mEffects.Play(stopped, 0, true);
    mEffects.SetPause(true);
    mAudio.LoseBuffers();
    mEffects.Stop(stopped, 0);
    // Play answers true during a pause, but the slot stays silent, and the resume doesn't start it
    // either.
    EXPECT_TRUE(mEffects.Play(late, 0, true));
    EXPECT_TRUE(IsSilent(Listen(100)));

    mEffects.SetPause(false);
    const auto heard = Listen(1000);
    EXPECT_NEAR(AmplitudeAt(heard, 400), kLoudest, kLevelError);
    EXPECT_NEAR(AmplitudeAt(heard, 1000), 0, kLevelError);
    EXPECT_FALSE(mEffects.IsPlay(late));
}

TEST_F(Effects, ALostSoundThatNoLongerDecodesKeepsWhatItCouldAndSaysSo) {
    Add("scale.ogg", Scale(20));
    const int handle = mEffects.Read("scale");
    ASSERT_TRUE(mEffects.Play(handle, 0, false));
    mEffects.SetPause(true);
    mAudio.LoseBuffers();
    // The resume has to decode the lost sound again, and by then its file has a hole. What comes
    // before the hole is played, and the end of the 20 s is silence.
    Add("scale.ogg", WithHole(Scale(20)));

    ASSERT_TRUE(StartExecLog());
    mEffects.SetPause(false);
    const TempFolder crashLogFolder;
    // Joining an empty name gives the path a trailing separator, so the log lands inside the
    // folder.
    EndExecLog((crashLogFolder / "").c_str());
    EXPECT_NE(crashLogFolder.ReadText(kCrashLogName).find("a lost sound can't be decoded again"),
              std::string::npos);

    const auto heard = Listen(20000);
    EXPECT_NEAR(Pitch(Excerpt(heard, 50, 950)), 300, 1);
    EXPECT_TRUE(IsSilent(Excerpt(heard, 19000, 20000)));
}

// A file's claim to its length is believed only as far as its samples bear it out, and never
// beyond 2^27 of them.
TEST_F(Effects, ASoundIsAsLongAsWhatDecodes) {
    const Bytes file = Scale(8);
    Add("longer.ogg", WithClaimedLength(file, 10 * 22050));
    // 2^28 is over the limit, so this file is refused, while the 10 s claimed for 8 s of samples
    // are merely cut to what decodes.
    Add("huge.ogg", WithClaimedLength(file, uint64_t{1} << 28));
    const int handle = mEffects.Read("longer");
    ASSERT_TRUE(mEffects.Play(handle, 0, false));
    ExpectScale(Listen(8100), 8);
    EXPECT_FALSE(mEffects.IsPlay(handle)) << "the claimed length was played out in silence";
    EXPECT_EQ(mEffects.Read("huge"), 0);
}

TEST_F(Effects, RefusesBadFilesBadHandlesAndTooManySlots) {
    Add("empty.ogg", Tone(440, 0));
    Add("hole.ogg", WithHole(Scale(20)));
    Add("surround.ogg", Tone(440, 0.1, 44100, 4));
    const std::string tooLong(32, 'n');
    Add(tooLong + ".ogg", Tone(440, 0.1));
    for (const char* name : {"missing", "empty", "hole", "surround", tooLong.c_str()}) {
        EXPECT_EQ(mEffects.PlayAutoFree(name, 0), 0) << name;
    }
    for (const int handle : {INT_MIN, 0, 1, 257}) {
        mEffects.Stop(handle, 0);
        mEffects.Free(handle);
        EXPECT_FALSE(mEffects.Play(handle, 0, false));
        // Handles of 0 and below count as playing. 1, into which nothing has been read, and 257,
        // beyond the 256 slots, don't.
        EXPECT_EQ(mEffects.IsPlay(handle), handle <= 0);
    }
    // Getting 1 to 256 in order shows that the refused files left no slot taken.
    for (int handle = 1; handle <= 256; ++handle) ASSERT_EQ(mEffects.Read("low"), handle);
    EXPECT_EQ(mEffects.Read("low"), 0);
}

TEST_F(MediaFixture, WithoutADeviceNothingLoads) {
    mAudio.Unplug();
    EXPECT_FALSE(mDevice.Initialize(mAudio));
    Add("sound.ogg", Tone(440, 0.1));
    // Read gives a slot number for the effects, where 0 means none, so EXPECT_FALSE fits all three
    // players. The calls after it must do no harm with nothing loaded.
    const auto expectMute = [](auto& player) {
        EXPECT_FALSE(player.Read("sound"));
        player.SetPause(true);
        player.SetVolume(1);
        player.SetPause(false);
        player.Move(kStep);
    };

    CBGMBuffer music;
    // Initialize succeeds with a null device; it is Read and Play that then fail.
    ASSERT_TRUE(music.Initialize(nullptr, mSource, true));
    expectMute(music);
    EXPECT_FALSE(music.Play(0, true));
    CVoiceBuffer voice;
    ASSERT_TRUE(voice.Initialize(nullptr, mSource));
    expectMute(voice);
    EXPECT_FALSE(voice.Play(0));
    CSEBuffer effects;
    ASSERT_TRUE(effects.Initialize(nullptr, mSource));
    expectMute(effects);
    // With a device, IsPlay is true for handle 0.
    EXPECT_FALSE(effects.IsPlay(0));
}

}  // namespace
}  // namespace velmira
