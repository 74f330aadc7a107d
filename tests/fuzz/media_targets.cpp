// Sound and movie files, played by each of their players.

#include <ogg/ogg.h>
#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <numeric>

#include "authoring/mpeg_writer.h"
#include "authoring/ogg_writer.h"
#include "fuzz/loose_source.h"
#include "fuzz/target.h"
#include "media/bgm_buffer.h"
#include "media/data_streams.h"
#include "media/movie_player.h"
#include "media/movie_sprite.h"
#include "media/ogg_source.h"
#include "media/se_buffer.h"
#include "media/sound_device.h"
#include "media/voice_buffer.h"
#include "platform/surface.h"
#include "support/simulated_audio.h"
#include "support/simulated_clock.h"

namespace velmira::fuzz {
namespace {

using authoring::Tone;

// Without this the decoder would skip every changed page unread.
Bytes WithOggChecksums(ByteView input) {
    // The last of these 27 bytes counts the lengths that follow it, and the sum of those lengths
    // is the size of the body. With the two lengths 255 and 10 the header takes 29 bytes and the
    // body 265.
    constexpr size_t kFixedHeaderSize = 27;
    Bytes file(input.begin(), input.end());
    for (size_t at = 0; (at = AsText(file).find("OggS", at)) != std::string_view::npos; ++at) {
        const size_t lengths = at + kFixedHeaderSize;
        // The first test guards the read of the count in the second.
        if (lengths > file.size() || lengths + file[lengths - 1] > file.size()) break;
        uint8_t* const body = file.data() + lengths + file[lengths - 1];
        ogg_page page{.header = &file[at],
                      .header_len = body - &file[at],
                      .body = body,
                      .body_len = std::accumulate(file.data() + lengths, body, 0)};
        // The checksum covers the whole body, so a page that is cut short is left alone: summing
        // it would read past the file.
        if (page.body_len <= file.data() + file.size() - body) ogg_page_checksum_set(&page);
    }
    return file;
}

// libvorbisfile 1.3.7 leaks the headers that it has read when it refuses a chained file for a later
// link. They are out of our reach, so files are first opened without the leak check.
bool IsRefused(const Bytes& file) {
    const __lsan::ScopedDisabler unchecked;
    return !OggSource::Open(std::make_unique<MemoryStream>(file));
}

// Long enough for a stream to be refilled.
void Listen(auto& player, SimulatedAudio& audio) {
    constexpr int kStep = 700;
    for (int time = 0; time < 3 * kStep; time += kStep) {
        player.Move(kStep);
        audio.Pull(kStep);
    }
}

// Mixing takes most of the time, so an input's length chooses just one of the players for it.
void PlaySound(ByteView input) {
    // The checksums are set before IsRefused opens the file, so that it judges the same bytes as
    // the players get.
    const Bytes file = WithOggChecksums(input);
    if (IsRefused(file)) return;
    CFileJoin& source = SourceWith("SOUND.OGG", file);
    SimulatedAudio audio;
    CDSound device;
    Expect(device.Initialize(audio), "the sound device starts");
    // The length modulo 3 chooses the player and this the variant, so six lengths in a row cover
    // all six pairs. A length of 10 gives the music, as 10 % 3 is 1, with the variant on, as 10 /
    // 3 is odd.
    const bool variant = input.size() / 3 % 2 != 0;

    if (input.size() % 3 == 0) {
        CSEBuffer effects;
        Expect(effects.Initialize(&device, source), "the effects start");
        if (!effects.Play(effects.Read("SOUND"), 0, variant)) return;
        audio.Pull(30);
        // The buffers are lost between two pulls, so that the next Move has to cope with it.
        audio.LoseBuffers();
        effects.Move(30);
        audio.Pull(30);
    } else if (input.size() % 3 == 1) {
        CBGMBuffer music;
        Expect(music.Initialize(&device, source, false), "the music starts");
        if (music.Read("SOUND") && music.Play(0, variant)) Listen(music, audio);
    } else {
        CVoiceBuffer voice;
        Expect(voice.Initialize(&device, source), "the voices start");
        if (voice.Read("SOUND", variant) && voice.Play(0)) Listen(voice, audio);
    }
}

// Makes 18 seeds: three files, each with zero to five bytes added, so that the lengths select
// every player and variant in PlaySound. The chained file goes from one channel at 8000 to two at
// 22050, so the format changes at the link.
std::vector<Bytes> SoundSeeds() {
    const Bytes mono = WriteOgg(Tone(440, 0.3, 0.5, 8000, 1));
    const Bytes stereo = WriteOgg(Tone(440, 0.1, 0.5, 22050, 2), -0.1F);
    Bytes chained = mono;
    chained.insert(chained.end(), stereo.begin(), stereo.end());

    std::vector<Bytes> seeds;
    for (const Bytes& sound : {mono, stereo, chained}) {
        for (size_t padding = 0; padding < 6; ++padding)
            seeds.emplace_back(sound).resize(sound.size() + padding);
    }
    return seeds;
}

const Target kOgg("ogg", Target::Input::File, PlaySound, SoundSeeds);

class Nowhere final : public Surface {
public:
    void Present(PictureView, std::span<const Rect>) override {}
};

void PlayMovie(ByteView input) {
    constexpr int kFrames = 8;
    constexpr int kStep = 60;
    CFileJoin& source = SourceWith("MOVIE.MPG", input);
    SimulatedClock clock;

    // A file that this player refuses still goes on to the other one.
    if (const auto sprite = CDIBMovie::Make(clock, source, "MOVIE.MPG")) {
        sprite->SetLoop(1);
        for (int frame = 0; frame < kFrames; ++frame) {
            clock.Advance(kStep);
            sprite->Move(kStep);
            sprite->ClearMoved();
        }
    }

    SimulatedAudio audio;
    CDSound device;
    Expect(device.Initialize(audio), "the sound device starts");
    // Declared after the audio and the device, so that it is destroyed before them.
    CVideoPlayer player;
    Expect(player.Initialize(clock, source, &device), "the movie player starts");
    if (!player.Play("MOVIE.MPG", true)) return;
    Nowhere window;
    for (int frame = 0; frame < kFrames && player.IsPlaying(); ++frame) {
        player.Move(kStep);
        player.Draw(window);
        audio.Pull(kStep);
    }
    player.Stop();
}

std::vector<Bytes> MovieSeeds() {
    // The pixels count up by one from a start that differs for each frame, such as 0x406080 for
    // frame 2.
    const auto paint = [](int frame, std::span<uint32_t> pixels) {
        std::iota(pixels.begin(), pixels.end(), frame * 0x203040);
    };
    // The sizes include whole macroblocks of 16 by 16 and, with 50 by 34, a picture that reaches
    // two pixels into a further column and row of them.
    return {
        authoring::WriteMpeg({.size = {16, 16}, .frameCount = 3, .paint = paint}),
        authoring::WriteMpeg(
            {.size = {50, 34}, .frameCount = 5, .paint = paint, .sound = Tone(440, 0.1)}),
        authoring::WriteMpeg({.size = {32, 16},
                              .frameCount = 2,
                              .paint = paint,
                              .framesPerSecond = 24,
                              .sound = Tone(440, 0.05, 0.5, 32000, 1)}),
    };
}

const Target kMpeg("mpeg", Target::Input::File, PlayMovie, MovieSeeds);

}  // namespace
}  // namespace velmira::fuzz
