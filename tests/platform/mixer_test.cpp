/*
 * Mixes short runs of known samples and compares the output, mostly sample by sample. Each test
 * starts buffers on the fixture's mixer and then asks for a number of frames, which moves the
 * playing buffers on by that much. The results therefore depend on the order of the calls: a
 * second mix goes on where the first one stopped.
 */
#include "platform/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/sound_buffer.h"
#include "support/simulated_audio.h"

namespace velmira {
namespace {

using Samples = std::vector<int16_t>;
using testing::ElementsAre;

class MixerTest : public testing::Test {
protected:
    std::unique_ptr<SoundBuffer> Playing(Samples samples, bool loop = false,
                                         SoundFormat format = {kMixRate, 1}) {
        // The result isn't checked for null, so the format must be one that Create accepts. The
        // caller has to keep the buffer, as a destroyed one is no longer heard.
        auto buffer = SoundBuffer::Create(mMixer, format, std::move(samples));
        buffer->Play(loop);
        return buffer;
    }

    Samples Mix(size_t frames) {
        // Filled with 1 and not 0, so that silence has to be written by the mixer.
        Samples out(frames * kMixChannels, 1);
        mMixer.Mix(out);
        return out;
    }

    Samples MixLeft(size_t frames) {
        const Samples both = Mix(frames);
        Samples left;
        for (size_t i = 0; i < both.size(); i += kMixChannels) left.push_back(both[i]);
        return left;
    }

    Mixer mMixer;
};

TEST_F(MixerTest, AddsMonoToBothSidesAndSaturates) {
    const auto mono = Playing({100, 30000, -30000});
    const auto stereo = Playing({1, 2, 30000, -30000, 30000, -30000}, false, {kMixRate, 2});

    // The second frame adds up to 60000 on the left, held at 32767, and to 0 on the right. In the
    // third the left gives 0 and the right -60000, held at -32768.
    EXPECT_THAT(Mix(4), ElementsAre(101, 102, 32767, 0, 0, -32768, 0, 0));
}

TEST_F(MixerTest, ABufferPlaysOnceOrGoesRound) {
    const auto buffer = Playing({1, 2, 3});
    EXPECT_THAT(MixLeft(4), ElementsAre(1, 2, 3, 0));
    EXPECT_FALSE(buffer->Status().playing);

    buffer->Play(true);
    EXPECT_THAT(MixLeft(4), ElementsAre(1, 2, 3, 1));
    // Four frames of a three-frame loop have left the position at 1. Stop keeps it, so the next
    // Play goes on with 2 and 3.
    buffer->Stop();
    EXPECT_THAT(MixLeft(1), ElementsAre(0));
    buffer->Play(false);
    EXPECT_THAT(MixLeft(3), ElementsAre(2, 3, 0));
}

TEST_F(MixerTest, ADuplicateSharesOnlyTheSamples) {
    auto first = Playing({1000, 2000, 3000});
    const auto second = first->Duplicate();
    Mix(1);
    second->SetVolume(-2000);
    second->Play(false);
    // Two samples written at 2 go round the end: 5000 lands at 2 and 7000 at 0. The second buffer,
    // which -2000 turns down to a tenth, starts with that 7000 as 700, while the first is already
    // at 2000.
    first->Write(2, Samples{5000, 7000});

    EXPECT_THAT(MixLeft(1), ElementsAre(2000 + 700));
    first.reset();
    EXPECT_THAT(MixLeft(2), ElementsAre(200, 500));
}

TEST_F(MixerTest, IsSilentPastTheLimitButKeepsTime) {
    const auto buffer = Playing({1, 2, 3}, true);
    buffer->SetLimit(2);
    EXPECT_THAT(MixLeft(4), ElementsAre(1, 2, 0, 0));
    // The limit counts frames played and not places in the loop. Four have passed, so frames 4 and
    // 5 give 2 and 3, and frame 6 is past the limit.
    buffer->SetLimit(6);
    EXPECT_THAT(MixLeft(3), ElementsAre(2, 3, 0));
}

TEST_F(MixerTest, MarksLeaveNoticesInTheOrderPlayed) {
    SoundListener listener(mMixer);
    const auto buffer = Playing(Samples(8), true);
    buffer->SetMarks({3, 7}, listener);

    Mix(3);
    EXPECT_EQ(buffer->TakeNotice(), std::nullopt);
    Mix(1);
    EXPECT_TRUE(listener.Wait());
    EXPECT_EQ(buffer->TakeNotice(), 0u);
    // Frames 4 to 15 pass mark 7, then mark 3 in the next round, then 7 again. Two notices are
    // taken, and setting the position drops the third.
    Mix(12);
    EXPECT_EQ(buffer->TakeNotice(), 1u);
    EXPECT_EQ(buffer->TakeNotice(), 0u);
    buffer->SetPosition(0);
    EXPECT_EQ(buffer->TakeNotice(), std::nullopt);
}

TEST_F(MixerTest, KeepsPitchAndLevelAtEveryRateAndSpeed) {
    const std::pair<int, double> cases[] = {{8000, 1},  {22050, 1}, {44100, 1},  {48000, 1},
                                            {96000, 1}, {44100, 2}, {22050, 0.5}};
    for (const auto& [rate, speed] : cases) {
        SCOPED_TRACE(testing::Message() << rate << " Hz at speed " << speed);
        // Half a second holds 250 whole waves of 500 Hz at each of these rates, so the loop joins
        // without a jump. The peak of 16384 is half of full scale, hence the 0.5 below.
        Samples tone(rate / 2);
        for (int i = 0; i < rate / 2; ++i) {
            tone[i] = static_cast<int16_t>(16384 * std::sin(2 * std::numbers::pi * 500 * i / rate));
        }
        const auto buffer = Playing(tone, true, {rate, 1});
        buffer->SetSpeed(speed);

        const Samples heard = Mix(kMixRate);
        EXPECT_NEAR(Amplitude(heard), 0.5, 0.001);
        // Speed moves the pitch too: at 2 the tone is expected at 1000 Hz, at 0.5 at 250 Hz.
        EXPECT_NEAR(AmplitudeAt(heard, 500 * speed), 0.5, 0.001);
    }
}

TEST_F(MixerTest, RefusesWhatItCannotPlay) {
    // One sample is no whole stereo frame. The 12 below divide evenly by six channels, so there it
    // is the format that is refused.
    EXPECT_FALSE(SoundBuffer::Create(mMixer, {44100, 2}, Samples(1)));
    for (const SoundFormat format : {SoundFormat{44100, 0}, {44100, 6}, {0, 1}, {1 << 30, 1}}) {
        EXPECT_FALSE(SoundBuffer::Create(mMixer, format, Samples(12)));
    }
}

}  // namespace
}  // namespace velmira
