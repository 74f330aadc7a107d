#pragma once

#include <string_view>

#include "sample/dice.h"
#include "sample/sound/synth.h"

namespace velmira::sample {

// "A4" is 440; "F#5" and "Bb3" have accidentals.
double Hertz(std::string_view note);

struct Player {
    Instrument instrument;
    double gain;
    double pan = 0;
    int octave = 0;
};

// Plays written music into a track. Bars are separated by "|" and counted from 0.
class Score {
public:
    Score(double beatsPerMinute, int beatsPerBar);

    // Notes last a beat unless they say otherwise ("E5:1.5"); "-" is a rest. Throws
    // std::invalid_argument for a bar that doesn't add up.
    void Melody(int firstBar, const Player& player, std::string_view bars);
    // Each bar lists a chord from its bass note up. The pattern divides the bar evenly: a digit
    // plays that note of the chord and "." plays nothing.
    void Pluck(int firstBar, const Player& player, std::string_view chords,
               std::string_view pattern);
    // Holds the chord notes that the digits name for the whole bar.
    void Hold(int firstBar, const Player& player, std::string_view chords, std::string_view digits);

    double SecondsOf(int bars) const { return bars * mBeatsPerBar * mBeatSeconds; }
    Track& track() { return mTrack; }

private:
    void Play(const Player& player, std::string_view note, double beat, double beats);

    double mBeatSeconds;
    int mBeatsPerBar;
    Dice mTouch{1};
    Track mTrack;
};

}  // namespace velmira::sample
