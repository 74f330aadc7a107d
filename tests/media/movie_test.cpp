/*
 * Checks movies in two forms: CDIBMovie, a sprite that shows the frame due by the clock, and
 * CVideoPlayer, which fills the screen, plays the sound and paces the frame loop. The films are
 * made by WriteMpeg, and Counter gives frames a grey from which FrameOf reads the frame number
 * back. Time is simulated: the tests advance the clock themselves or let the player do so while it
 * waits, and Turn then pulls sound for the same span.
 */
#include <algorithm>
#include <limits>
#include <random>

#include "authoring/mpeg_writer.h"
#include "authoring/ogg_writer.h"
#include "media/media_fixture.h"
#include "media/movie_player.h"
#include "media/movie_sprite.h"
#include "support/simulated_clock.h"

namespace velmira {
namespace {

constexpr int kFrameMs = 40;
constexpr int kGreyPerFrame = 8;
constexpr Pixel kQuarterColours[] = {0xFFE02020, 0xFF20E020, 0xFF2020E0, 0xFFE0E0E0};

// Two frames with a different colour in each quarter, in reading order.
Bytes Quarters(Size size) {
    const auto paint = [size](int, std::span<uint32_t> pixels) {
        for (int i = 0; i < std::ssize(pixels); ++i) {
            // The lower half adds 2 and the right half 1. In a 64 × 48 picture, pixel 680 is row
            // 10, column 40, which gives quarter 1, the upper right.
            pixels[i] = kQuarterColours[(i / size.width >= size.height / 2) * 2 +
                                        (i % size.width >= size.width / 2)];
        }
    };
    return authoring::WriteMpeg({.size = size, .frameCount = 2, .paint = paint});
}

void ExpectQuarters(const CDIBImage& image) {
    for (int corner = 0; corner < 4; ++corner) {
        const Pixel pixel =
            image.At(corner % 2 * (image.Width() - 1), corner / 2 * (image.Height() - 1));
        for (const int shift : {0, 8, 16}) {
            EXPECT_NEAR(pixel >> shift & 0xFF, kQuarterColours[corner] >> shift & 0xFF, 6)
                << "corner " << corner;
        }
    }
    EXPECT_TRUE(
        std::ranges::all_of(image.Pixels(), [](Pixel pixel) { return pixel >> 24 == 255; }));
}

// Each frame is a lighter grey than the one before, so a picture tells which it is.
Bytes Counter(int frames, authoring::Pcm sound = {}) {
    // The grey starts again after 30 frames, as 30 × 8 = 240 is the last step that fits a byte.
    const auto paint = [](int frame, std::span<uint32_t> pixels) {
        std::ranges::fill(pixels, (frame % 30 + 1) * kGreyPerFrame * 0x010101);
    };
    return authoring::WriteMpeg({.size = {32, 32},
                                 .frameCount = frames,
                                 .paint = paint,
                                 .framesPerSecond = 1000 / kFrameMs,
                                 .sound = std::move(sound)});
}

int FrameOf(const CDIBImage& image) {
    // Half a step is added before dividing, because the coding is lossy: frame 3 is painted as 32,
    // and if it comes back as 30, (30 + 4) / 8 - 1 is still 3. Black gives -1, which is no frame.
    return static_cast<int>((image.At(5, 5) >> 8 & 0xFF) + kGreyPerFrame / 2) / kGreyPerFrame - 1;
}

class CurrentFolder {
public:
    // mBefore is initialised before this body runs, so it holds the old folder. The current folder
    // belongs to the whole process and must be restored for later tests.
    explicit CurrentFolder(const Path& folder) { std::filesystem::current_path(folder); }
    ~CurrentFolder() { std::filesystem::current_path(mBefore); }

private:
    const Path mBefore = std::filesystem::current_path();
};

class MovieSprite : public MediaFixture {
protected:
    bool Load(ByteView file) {
        Add("film.mpg", file);
        mpMovie = CDIBMovie::Make(mClock, mSource, "film.mpg");
        return mpMovie != nullptr;
    }

    int FrameAfter(int ms) {
        mClock.Advance(ms);
        // Without ClearMoved a further Move changes nothing, so the movie advances at most once in
        // each round of the frame loop.
        mpMovie->ClearMoved();
        mpMovie->Move(ms);
        return FrameOf(*mpMovie);
    }

    std::vector<int> NextFrames(int count) {
        std::vector<int> frames(count);
        std::ranges::generate(frames, [this] { return FrameAfter(kFrameMs); });
        return frames;
    }

    SimulatedClock mClock;
    std::unique_ptr<CDIBMovie> mpMovie;
};

TEST_F(MovieSprite, ShowsItsFirstFrameAtOnceTheRightWayUp) {
    // MPEG codes blocks of 16 × 16 pixels. The last two sizes are no multiples of that, so the
    // padding must be cut off again.
    for (const Size size : {Size{64, 48}, {70, 50}, {67, 45}}) {
        SCOPED_TRACE(size.width);
        ASSERT_TRUE(Load(Quarters(size)));
        EXPECT_EQ(mpMovie->View().size, size);
        EXPECT_EQ(mpMovie->Element(0).width, size.width);
        EXPECT_EQ(mpMovie->Name(), "film.mpg");
        ExpectQuarters(*mpMovie);
    }
}

TEST_F(MovieSprite, FollowsTheClockOnceAFrameAndStaysOnItsLastPicture) {
    ASSERT_TRUE(Load(Counter(25)));
    EXPECT_EQ(FrameAfter(39), 0);
    EXPECT_EQ(FrameAfter(1), 1);
    mClock.Advance(15 * kFrameMs);
    mpMovie->Move(0);
    EXPECT_EQ(FrameOf(*mpMovie), 1);
    // Move gets 0 ms here and the movie still goes on by 15 frames, from 1 to 16: the clock
    // counts, not the argument.
    EXPECT_EQ(FrameAfter(0), 16);
    EXPECT_EQ(FrameAfter(60000), 24);
    EXPECT_EQ(FrameAfter(60000), 24);
}

TEST_F(MovieSprite, LoopsAsOftenAsAsked) {
    ASSERT_TRUE(Load(Counter(3)));
    FrameAfter(kFrameMs);
    mpMovie->SetLoop(2);
    // SetLoop starts the movie over, or the first frame here would be 2. A loop count of 2 means
    // two repeats after the first pass, three passes in all, and then the last frame stays.
    EXPECT_EQ(NextFrames(11), (std::vector{1, 2, 0, 1, 2, 0, 1, 2, 2, 2, 2}));
    mpMovie->SetLoop(-1);
    EXPECT_EQ(std::ranges::count(NextFrames(30), 0), 10);
}

TEST_F(MovieSprite, PausesAreCountedAndOnlyPositiveRatesCount) {
    ASSERT_TRUE(Load(Counter(25)));
    mpMovie->SetPause(true);
    mpMovie->SetPause(true);
    mpMovie->SetPause(false);
    // One of the two pauses is still open. The time spent in it is lost to the movie, which is at
    // frame 1 only 40 ms after the second release.
    EXPECT_EQ(FrameAfter(1000), 0);
    mpMovie->SetPause(false);
    EXPECT_EQ(FrameAfter(kFrameMs), 1);

    mpMovie->SetRate(2);
    EXPECT_EQ(FrameAfter(kFrameMs), 3);
    for (const float rate : {std::numeric_limits<float>::quiet_NaN(), -1.0f, 0.0f}) {
        mpMovie->SetRate(rate);
    }
    // GetRate returns the last value set, although the movie keeps to the last positive rate: 40
    // ms at rate 2 lead from frame 3 to 5.
    EXPECT_EQ(mpMovie->GetRate(), 0);
    EXPECT_EQ(FrameAfter(kFrameMs), 5);
    mpMovie->SetRate(std::numeric_limits<float>::infinity());
    EXPECT_EQ(FrameAfter(kFrameMs), 24);
}

TEST_F(MovieSprite, RefusesWhatIsNoMovie) {
    EXPECT_FALSE(CDIBMovie::Make(mClock, mSource, "missing.mpg"));
    EXPECT_FALSE(Load({}));
    EXPECT_FALSE(Load(WriteOgg(authoring::Tone(440, 0.1))));

    // A play list that a guessing reader would follow to the real movie.
    Add("real.mpg", Counter(3));
    // The play list names its movie relative to the current folder. Without this change of folder
    // it would be refused merely because the movie isn't found.
    const CurrentFolder current(mFolder / "LOOSE");
    EXPECT_FALSE(Load(AsBytes("ffconcat version 1.0\nfile real.mpg\n")));
}

struct Screen : Surface {
    Screen() { image.Create(kScreenWidth, kScreenHeight); }

    void Present(PictureView picture, std::span<const Rect> areas) override {
        ASSERT_EQ(picture.size, image.View().size);
        ASSERT_TRUE(areas.size() == 1 && areas[0] == kScreenRect);
        std::ranges::copy(picture.pixels, image.Pixels().begin());
    }

    CDIBImage image;
};

class MoviePlayer : public MediaFixture {
protected:
    MoviePlayer() { EXPECT_TRUE(mPlayer.Initialize(mClock, mSource, &mDevice)); }

    bool Play(ByteView file, bool grab = true) {
        Add("film.mpg", file);
        return mPlayer.Play("film.mpg", grab);
    }

    // One turn of the frame loop, in which only the player lets time pass.
    int Turn() {
        const uint32_t start = mClock.Now();
        mPlayer.Move(0);
        mPlayer.Draw(mScreen);
        const auto elapsed = static_cast<int>(mClock.Now() - start);
        // The sound device has to be pulled for just the time that the player spent waiting, or
        // sound and clock would drift apart.
        const std::vector<int16_t> sound = mAudio.Pull(elapsed);
        mHeard.insert(mHeard.end(), sound.begin(), sound.end());
        return elapsed;
    }

    // Returns the time at which the turn began that found the movie finished.
    int PlayToEnd() {
        int time = 0;
        for (int turns = 0; turns < 1000; ++turns) {
            const int elapsed = Turn();
            // Asked before the turn's own time is added, so that a wait after the end doesn't
            // count. The limit on turns keeps a movie that never finishes from hanging the test.
            if (mPlayer.IsFinished()) return time;
            time += elapsed;
        }
        ADD_FAILURE() << "the movie doesn't end";
        return time;
    }

    SimulatedClock mClock;
    Screen mScreen;
    CVideoPlayer mPlayer;
    std::vector<int16_t> mHeard;
};

TEST_F(MoviePlayer, FillsTheWindowAndKeepsAnEndFrameOnlyInGrabMode) {
    const std::pair<Size, bool> cases[] = {{{800, 600}, true}, {{64, 48}, true}, {{90, 90}, false}};
    for (const auto& [size, grab] : cases) {
        SCOPED_TRACE(size.width);
        mScreen.image.FillFull(0);
        ASSERT_TRUE(Play(Quarters(size), grab));
        PlayToEnd();
        ExpectQuarters(mScreen.image);
        EXPECT_TRUE(mPlayer.IsPlaying());

        mPlayer.Stop();
        EXPECT_FALSE(mPlayer.IsPlaying());
        // The end frame is read after Stop, so it must outlive the movie. Without grab mode it is
        // blank.
        EXPECT_EQ(mPlayer.GetEndFrame().At(799, 599), grab ? mScreen.image.At(799, 599) : 0);
    }
}

TEST_F(MoviePlayer, PacesTheFrameLoopWithOrWithoutASoundDevice) {
    for (CDSound* device : {&mDevice, static_cast<CDSound*>(nullptr)}) {
        ASSERT_TRUE(mPlayer.Initialize(mClock, mSource, device));
        ASSERT_TRUE(Play(Counter(10, authoring::Tone(440, 0.3))));
        for (int frame = 0; frame < 10; ++frame) {
            // The first frame is due at once, and each later turn waits out the 40 ms of the frame
            // before it.
            EXPECT_EQ(Turn(), frame == 0 ? 0 : kFrameMs);
            EXPECT_EQ(FrameOf(mScreen.image), frame);
        }
        EXPECT_EQ(PlayToEnd(), kFrameMs);
        // Turns after the end still take time, which keeps the caller's loop from spinning.
        EXPECT_GT(Turn(), 0);
        // The film has a tone, but no volume has been set in this test.
        EXPECT_TRUE(IsSilent(mHeard));
    }
}

TEST_F(MoviePlayer, SoundComesInStepAtTheVolumeSet) {
    mPlayer.SetVolume(128);
    for (const SoundFormat format : {SoundFormat{44100, 2}, {48000, 1}}) {
        SCOPED_TRACE(format.rate);
        // A second of silence and then the tone, which outlasts the pictures.
        authoring::Pcm sound = authoring::Tone(500, 3.5, 0.5, format.rate, format.channels);
        // Samples of all channels lie side by side, so a second of stereo at 44,100 Hz is 88,200
        // values.
        std::fill_n(sound.samples.begin(), format.rate * format.channels, 0);
        mHeard.clear();
        ASSERT_TRUE(Play(Counter(75, sound)));

        // The pictures last 75 × 40 = 3000 ms and the sound 3500 ms; the movie ends with the
        // longer of the two. The excerpts below are in milliseconds and allow the tone to begin 5
        // ms off its time at 1000.
        EXPECT_NEAR(PlayToEnd(), 3500, 30);
        EXPECT_LT(Amplitude(Excerpt(mHeard, 0, 995)), 0.001);
        EXPECT_NEAR(Amplitude(Excerpt(mHeard, 1005, 1015)), HalfScaleAt(-1362), 0.004);
        EXPECT_NEAR(AmplitudeAt(Excerpt(mHeard, 1100, 3400), 500), HalfScaleAt(-1362), 0.002);
    }
}

TEST_F(MoviePlayer, SoundThatFellBehindJumpsToThePicture) {
    authoring::Pcm sound = authoring::Tone(500, 4);
    std::fill_n(sound.samples.begin(), 3 * 44100 * 2, 0);
    mPlayer.SetVolume(255);
    ASSERT_TRUE(Play(Counter(100, sound)));
    // The clock moves on while no sound is pulled. Sound that simply continued would still be in
    // its three silent seconds; at 3200 ms the tone must be heard.
    mClock.Advance(3200);
    mPlayer.Move(0);
    EXPECT_NEAR(Amplitude(mAudio.Pull(100)), HalfScaleAt(-673), 0.004);
}

TEST_F(MoviePlayer, APauseHoldsPictureAndSound) {
    mPlayer.SetVolume(255);
    ASSERT_TRUE(Play(Counter(25, authoring::Tone(500, 1))));
    for (int turn = 0; turn < 4; ++turn) Turn();
    mPlayer.SetPause(true);
    mHeard.clear();
    for (int turn = 0; turn < 10; ++turn) EXPECT_GT(Turn(), 0);
    EXPECT_EQ(FrameOf(mScreen.image), 3);
    EXPECT_EQ(FrameOf(mPlayer.GetEndFrame()), 3);
    EXPECT_TRUE(IsSilent(mHeard));

    mPlayer.SetPause(false);
    Turn();
    EXPECT_EQ(FrameOf(mScreen.image), 4);
    EXPECT_FALSE(IsSilent(mHeard));
}

TEST_F(MoviePlayer, FindsMembersAndFilesBelowTheCurrentFolder) {
    // The neighbours are longer, so a reader that strays beyond its member, or picks the wrong
    // one, misses the expected 200 ms.
    UseArchive({{"a.mpg", Counter(20)}, {"b.mpg", Counter(5)}, {"c.mpg", Counter(20)}});
    ASSERT_TRUE(mPlayer.Play("b.mpg", true));
    EXPECT_EQ(PlayToEnd(), 5 * kFrameMs);

    mFolder.Write("game/movie/op.mpg", Counter(3));
    mFolder.Write("outside.mpg", Counter(3));
    const CurrentFolder current(mFolder / "game");
    EXPECT_TRUE(mPlayer.Play("MOVIE\\op.mpg", true));
    // The file exists, so it is the way out of the current folder that is refused. A failed Play
    // also ends the movie that was playing before.
    EXPECT_FALSE(mPlayer.Play("../outside.mpg", true));
    EXPECT_FALSE(mPlayer.Play((mFolder / "outside.mpg").string(), true));
    EXPECT_FALSE(mPlayer.IsPlaying());
}

TEST_F(MoviePlayer, PlaysAMemberBeyondFourGigabytes) {
    constexpr size_t kOffsetField = 92;
    const Bytes movie = Counter(5);
    Bytes archive = authoring::WriteArchive(authoring::ArchiveKind::Fjsys, {{"far.mpg", movie}});
    // These bytes are 2^32 with the lowest byte first. The movie is cut off the end of the archive
    // and written again at that position; the gap is never written, so it takes little space where
    // sparse files are supported.
    std::ranges::copy(Bytes{0, 0, 0, 0, 1, 0, 0, 0}, archive.begin() + kOffsetField);
    archive.resize(archive.size() - movie.size());
    CFile sparse;
    ASSERT_TRUE(sparse.Open(mFolder / "HUGE", CFile::Mode::Create) && sparse.Write(archive));
    sparse.Seek(uint64_t{1} << 32);
    ASSERT_TRUE(sparse.Write(movie) && mSource.Initialize(mFolder.Root(), "HUGE", ".DAT"));

    ASSERT_TRUE(mPlayer.Play("far.mpg", true));
    EXPECT_EQ(PlayToEnd(), 5 * kFrameMs);
}

TEST_F(MoviePlayer, AFileThatCannotBeReadAnyMoreEndsTheMovie) {
    ASSERT_TRUE(Play(Counter(250, authoring::Tone(500, 10))));
    std::filesystem::resize_file(mFolder / "LOOSE/film.mpg", 0);
    EXPECT_LT(PlayToEnd(), 9000);
    // Unlike after a normal end, the player no longer counts as playing, without a call to Stop.
    EXPECT_FALSE(mPlayer.IsPlaying());
}

TEST_F(MoviePlayer, DamagedMoviesEndInTheirOwnTime) {
    const Bytes intact = Counter(5, authoring::Tone(500, 0.2));
    std::minstd_rand random;
    int played = 0;
    for (int round = 0; round < 20; ++round) {
        Bytes file = intact;
        // More than half of the file remains. The generator has its default seed, so each run
        // meets the same damage; a refused file is fine, but one that plays must end within a
        // second, where the intact movie takes 200 ms.
        file.resize(file.size() - random() % (file.size() / 2));
        for (int hit = 0; hit < 20; ++hit) {
            file[random() % file.size()] = static_cast<uint8_t>(random());
        }
        if (Play(file)) {
            ++played;
            EXPECT_LT(PlayToEnd(), 1000);
        }
    }
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace velmira
