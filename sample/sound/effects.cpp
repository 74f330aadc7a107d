/*
 * Synthesises the ambient loops and short effects, and hands them to the install folder under
 * their names. Sea, rain and thunder are noise put through a low-pass filter whose loudness and
 * cut-off follow a function of time; the bell, horn and tinkles are played on the synth's
 * instruments. Each builder mixes in a Track of its own, and each noise layer within it takes a
 * new seed.
 */
#include <cmath>
#include <numbers>

#include "sample/install_folder.h"
#include "sample/names.h"
#include "sample/sound/score.h"
#include "sample/words.h"

namespace velmira::sample {
namespace {

using authoring::Pcm;

struct Gust {
    double level;
    double cutOffHertz;
};

// Low-passed noise, shaped by a function of the time in seconds.
Wave Rush(double seconds, uint32_t seed, const std::function<Gust(double)>& shape) {
    Dice dice(seed);
    Wave wave(Samples(seconds));
    double first = 0;
    double second = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        const Gust gust = shape(static_cast<double>(i) / kSampleRate);
        // The share of the gap to its input that the filter closes in one sample: about 0.05 at
        // 350 Hz and 0.45 at 4200 Hz.
        const double follow = 1 - std::exp(-2 * std::numbers::pi * gust.cutOffHertz / kSampleRate);
        first += follow * (dice.Between(-1, 1) - first);
        second += follow * (first - second);
        wave[i] = static_cast<float>(second * gust.level);
    }
    return wave;
}

Pcm Waves() {
    constexpr double kWaveSeconds = 7;
    Track track;
    uint32_t seed = 0;
    for (const double start : {0.0, 4.2, 7.6}) {
        for (const double pan : {-0.8, 0.8}) {
            const Wave breaker = Rush(kWaveSeconds, ++seed, [](double time) {
                const double swell = Envelope(time, kWaveSeconds, 2, 5);
                return Gust{swell, 350 + 1300 * swell * swell};
            });
            // The left breaker starts 0.04 s late and the right one 0.36 s, so each wave moves
            // across from left to right.
            track.Add(start + (pan + 1) / 5, breaker, 1, pan);
        }
    }
    return Normalised(track.Loop(12), 0.2);
}

Pcm Rain() {
    constexpr double kLoopSeconds = 6;
    // The root keeps the power level while the end overlaps the start.
    const auto steady = [](double time) {
        // Halfway through the one-second overlap both ends stand at 0.707, whose squares add up to
        // 1.
        return std::sqrt(Envelope(time, kLoopSeconds + 1, 1, 1));
    };
    Track track;
    uint32_t seed = 0;
    for (const double pan : {-0.9, 0.9}) {
        const auto patter = [&](double time) { return Gust{steady(time), 4200}; };
        const auto wind = [&](double time) {
            // One full turn per loop, so the cut-off at 6.5 s equals that at 0.5 s and the
            // overlapping ends match. The pan doubles as a phase shift that sets the two sides'
            // gusts apart.
            const double turn = 2 * std::numbers::pi * time / kLoopSeconds;
            return Gust{steady(time), 300 + 170 * std::sin(turn + pan)};
        };
        track.Add(0, Rush(kLoopSeconds + 1, ++seed, patter), 0.25, pan);
        track.Add(0, Rush(kLoopSeconds + 1, ++seed, wind), 1.6, pan);
    }
    return Normalised(track.Loop(kLoopSeconds), 0.3);
}

Pcm Thunder() {
    Track track;
    uint32_t seed = 0;
    for (const double start : {0.0, 0.16, 0.55, 1.2}) {
        const Wave clap = Rush(3, ++seed, [&](double time) {
            // Adding the clap's own start makes later claps duller: the first opens at 910 Hz, the
            // last at about 111 Hz.
            return Gust{Envelope(time, 3, 0.02, 2.9), 110 + 800 * std::exp(-6 * (time + start))};
        });
        track.Add(start, clap, 1, seed % 2 == 0 ? 0.5 : -0.5);
    }
    track.Reverberate(0.5);
    return track.Whole();
}

Pcm TownBell() {
    Track track;
    for (const double start : {0.0, 1.2, 2.4}) track.Add(start, Bell(Hertz("D4"), 4), 1, -0.3);
    track.Reverberate(0.5);
    return track.Whole();
}

Pcm FerryHorn() {
    Track track;
    for (const auto& [start, seconds] : {std::pair{0.0, 0.5}, {1.2, 1.3}}) {
        for (const char* note : {"D3", "A3"}) {
            track.Add(start, Strings(Hertz(note), seconds), 1, 0.4);
        }
    }
    track.Reverberate(0.9);
    return Normalised(track.Whole(), 0.7);
}

Pcm Tinkle(std::string_view notes, double secondsApart) {
    Track track;
    double time = 0;
    for (const std::string_view note : Split(notes, ' ')) {
        // The gain would reach zero one second in, so the notes must start before then; the sixth
        // of six notes 0.07 s apart plays at 0.65.
        track.Add(time, MusicBox(Hertz(note), 0), 1 - time, std::sin(time * 30) / 2);
        time += secondsApart;
    }
    track.Reverberate(0.5);
    return Normalised(track.Cut(2.5, 1.5), 0.6);
}

}  // namespace

void AddSoundEffects(InstallFolder& folder) {
    folder.AddSound(DataSource::Effects, sound::kWaves, Waves());
    folder.AddSound(DataSource::Effects, sound::kRain, Rain());
    folder.AddSound(DataSource::Effects, sound::kThunder, Thunder());
    folder.AddSound(DataSource::Effects, sound::kBell, TownBell());
    folder.AddSound(DataSource::Effects, sound::kHorn, FerryHorn());
    folder.AddSound(DataSource::Effects, sound::kChime, Tinkle("D5 A5 D6 E6 A6 D7", 0.07));
    folder.AddSound(DataSource::Effects, sound::kGlass, Tinkle("F7 B6 G#7 D7 A#6 E7 C7", 0.04));
}

}  // namespace velmira::sample
