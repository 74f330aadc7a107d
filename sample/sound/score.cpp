/*
 * Turns written notes into timed sounds on a Track. Melody and Pluck walk through bars while
 * counting beats from the start of the piece, Hold is built on Pluck, and they all end in Play,
 * which converts beats to seconds and pitch names to frequencies. Layers may be added in any order
 * of bars, since each call starts from its own first bar.
 */
#include "sample/sound/score.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "sample/words.h"

namespace velmira::sample {

double Hertz(std::string_view note) {
    // A letter's position is its semitone above C, with dots for the black keys. "F#5" gives 5 - 9
    // + 1 = -3 semitones from A, and 440 * 2^(1 - 3/12) is about 740. The octave is a single
    // digit.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const int accidental = note.at(1) == '#' ? 1 : note.at(1) == 'b' ? -1 : 0;
    const int semitonesAboveA =
        static_cast<int>(kScale.find(note.front()) - kScale.find('A')) + accidental;
    return 440 * std::exp2(note.back() - '4' + semitonesAboveA / 12.0);
}

Score::Score(double beatsPerMinute, int beatsPerBar)
    : mBeatSeconds(60 / beatsPerMinute), mBeatsPerBar(beatsPerBar) {}

void Score::Melody(int firstBar, const Player& player, std::string_view bars) {
    double beat = firstBar * mBeatsPerBar;
    for (const std::string_view bar : Split(bars, '|')) {
        const double barEnd = beat + mBeatsPerBar;
        for (const std::string_view word : Split(bar, ' ')) {
            const auto noteAndLength = Split(word, ':');
            double beats = 1;
            if (noteAndLength.size() > 1) {
                // Text that isn't a number leaves the length at one beat.
                std::from_chars(noteAndLength[1].data(), word.data() + word.size(), beats);
            }
            if (noteAndLength[0] != "-") Play(player, noteAndLength[0], beat, beats);
            beat += beats;
        }
        // An exact comparison suits lengths such as 0.5 and 1.5, which binary fractions hold
        // exactly; thirds of a beat might not add up.
        if (beat != barEnd) throw std::invalid_argument("uneven bar: " + std::string(bar));
    }
}

void Score::Pluck(int firstBar, const Player& player, std::string_view chords,
                  std::string_view pattern) {
    const double step = static_cast<double>(mBeatsPerBar) / static_cast<double>(pattern.size());
    double beat = firstBar * mBeatsPerBar;
    for (const std::string_view chord : Split(chords, '|')) {
        const auto notes = Split(chord, ' ');
        for (const char digit : pattern) {
            if (digit != '.') Play(player, notes.at(digit - '0'), beat, step);
            beat += step;
        }
    }
}

void Score::Hold(int firstBar, const Player& player, std::string_view chords,
                 std::string_view digits) {
    // A pattern of one digit has a single step, which lasts the whole bar.
    for (size_t i = 0; i < digits.size(); ++i) Pluck(firstBar, player, chords, digits.substr(i, 1));
}

void Score::Play(const Player& player, std::string_view note, double beat, double beats) {
    // A little unevenness and a stress on the first beat keep it from sounding like a machine.
    const double lateness = mTouch.Between(0, 0.008);
    const double stress = std::fmod(beat, mBeatsPerBar) == 0 ? 1 : mTouch.Between(0.72, 0.9);
    mTrack.Add(beat * mBeatSeconds + lateness,
               player.instrument(std::ldexp(Hertz(note), player.octave), beats * mBeatSeconds),
               player.gain * stress, player.pan);
}

}  // namespace velmira::sample
