/*
 * Holds the background music and two cues as written notes and chords, and renders them through a
 * Score. A piece lays melodies, plucked patterns and held chords over each other at bar offsets,
 * then adds reverberation and wraps the result into a loop; a cue is cut to a given length
 * instead. The table of pieces serves both the public list and the step that adds the music to the
 * install folder. Tunes and chords that sound together are separate strings, so their bars have to
 * be kept in step by hand.
 */
#include "sample/sound/music.h"

#include <array>

#include "sample/install_folder.h"
#include "sample/names.h"
#include "sample/sound/score.h"

namespace velmira::sample {
namespace {

using authoring::Pcm;

constexpr Player kBox{MusicBox, 0.5, 0.2};
constexpr Player kHighBox{MusicBox, 0.13, 0.5, 1};
constexpr Player kHarp{Harp, 0.22, -0.35};
constexpr Player kFlute{Flute, 0.42, 0.1};
constexpr Player kStrings{Strings, 0.11};
constexpr Player kBass{Strings, 0.2, -0.1};

// Sixteen bars of three beats. Adjoining literals are joined with nothing between them, so each
// but the last ends in a bar mark.
constexpr std::string_view kTheme =
    "F#5:2 A5 | E5:1.5 D5:.5 E5 | D5:2 F#5 | C#5:2 A4 |"
    "B4 D5 G5 | F#5:1.5 E5:.5 D5 | E5 B4 D5 | C#5:2 A4 |"
    "F#5:2 A5 | C#6:1.5 B5:.5 A5 | B5:2 G5 | A5:2 F#5 |"
    "G5 F#5 E5 | D5 Bb4 D5 | E5:2 C#5 | D5:3";
// One chord for each bar of the theme, with four notes apiece, so patterns may use the digits 0 to
// 3.
constexpr std::string_view kThemeChords =
    "D3 A3 D4 F#4 | C#3 A3 C#4 E4 | B2 F#3 B3 D4 | F#2 F#3 A3 C#4 |"
    "G2 G3 B3 D4 | F#2 A3 D4 F#4 | E3 G3 B3 E4 | A2 A3 C#4 E4 |"
    "D3 A3 D4 F#4 | F#2 A3 C#4 F#4 | G2 B3 D4 G4 | F#2 A3 D4 F#4 |"
    "E3 G3 B3 E4 | G2 G3 Bb3 D4 | A2 G3 C#4 E4 | D3 A3 D4 F#4";

// The reverberation has to come first: it lengthens the track, and the loop then folds that tail
// back over the opening bars. The bar count sets the length; 32 bars of the waltz last 32 * 3 * 60
// / 104, or about 55.4 s.
Pcm Looped(Score& score, int bars, double wetness) {
    score.track().Reverberate(wetness);
    return score.track().Loop(score.SecondsOf(bars));
}

Pcm KeepersWaltz() {
    Score score(104, 3);
    score.Melody(0, kBox, kTheme);
    // Six steps over three beats make half-beat steps, so the first bar plays D3, D4 and F#4 on
    // its three beats.
    score.Pluck(0, kHarp, kThemeChords, "0.2.3.");
    score.Hold(0, kStrings, kThemeChords, "1");
    score.Melody(16, kFlute, kTheme);
    score.Melody(16, kHighBox, kTheme);
    score.Pluck(16, kHarp, kThemeChords, "012321");
    score.Hold(16, kStrings, kThemeChords, "023");
    return Looped(score, 32, 0.5);
}

Pcm KettlesAndClocks() {
    constexpr std::string_view kTune =
        "B4:.5 D5:.5 G5 F#5:.5 G5:.5 D5 | E5:.5 D5:.5 B4 G4 - | C5:.5 E5:.5 G5 E5:.5 C5:.5 E5 |"
        "D5:1.5 C5:.5 A4 - | B4:.5 D5:.5 G5 A5:.5 B5:.5 G5 | E5:.5 G5:.5 E5 C5 - |"
        "A4:.5 C5:.5 E5 D5:.5 C5:.5 F#4 | G4:2 -:2";
    constexpr std::string_view kChords =
        "G2 D3 B3 D4 | E2 B2 G3 B3 | C3 G2 C4 E4 | D3 A2 A3 F#4 |"
        "G2 D3 B3 D4 | C3 G2 C4 E4 | D3 A2 A3 C4 | G2 D3 B3 D4";
    Score score(100, 4);
    for (const int bar : {0, 8}) {
        // These three patterns interlock: the first takes beats 1 and 3, the second 2 and 4, and
        // the third beat 2, beat 4 and the half beat after it. The last two sit on opposite sides.
        score.Pluck(bar, {Pizzicato, 0.42, -0.1}, kChords, "0.1.");
        score.Pluck(bar, {Pizzicato, 0.17, -0.5}, kChords, ".2.2");
        score.Pluck(bar, {Pizzicato, 0.17, 0.5}, kChords, "..3...33");
    }
    // The tune is eight bars long, so it is played twice to fill the sixteen: first by the harp,
    // then by flute and music box.
    score.Melody(0, {Harp, 0.4, 0.2}, kTune);
    score.Melody(8, {Flute, 0.34, 0.1}, kTune);
    score.Melody(8, kHighBox, kTune);
    score.Hold(8, kStrings, kChords, "23");
    return Looped(score, 16, 0.3);
}

Pcm RockPool() {
    constexpr std::string_view kTune =
        "E5:2 A5 G5 | B5:3 G5 | A5:1.5 G5:.5 E5 C5 | D5:2 E5:2 |"
        "E5:2 A5 C6 | B5:2 D6 B5 | A5:1.5 G5:.5 E5 D5 | C5:3 -";
    constexpr std::string_view kChords =
        "F2 C4 E4 A4 | E3 B3 D4 G4 | A2 A3 C4 E4 | G2 G3 B3 D4 |"
        "F2 C4 E4 A4 | G2 B3 D4 G4 | F2 A3 C4 E4 | C3 G3 C4 E4";
    Score score(72, 4);
    score.Melody(0, kBox, kTune);
    score.Melody(8, {Flute, 0.3, 0.1, -1}, kTune);
    // Eight steps to a bar of four beats: three of these notes fall between beats and the last on
    // beat 4, where the harp's pattern rests.
    score.Pluck(8, kHighBox, kChords, ".3.2.31.");
    for (const int bar : {0, 8}) {
        score.Pluck(bar, {Harp, 0.16, -0.35}, kChords, "0123.2..");
        score.Hold(bar, kStrings, kChords, "013");
    }
    return Looped(score, 16, 0.75);
}

Pcm NorthWind() {
    // The title's theme, in the minor.
    constexpr std::string_view kTune =
        "F5:2 A5 | E5:1.5 D5:.5 E5 | D5:2 F5 | C5:2 A4 | Bb4 D5 G5 | F5:1.5 E5:.5 D5 |"
        "E5 Bb4 D5 | C#5:3";
    constexpr std::string_view kChords =
        "D2 D3 A3 F4 | C2 C3 G3 E4 | Bb1 Bb2 F3 D4 | F2 F3 A3 C4 |"
        "G2 D3 Bb3 D4 | D2 D3 A3 F4 | G2 E3 Bb3 D4 | A2 E3 A3 C#4";
    Score score(112, 3);
    for (const int bar : {0, 8, 16}) {
        // Twelve steps over three beats are quarter beats, about 0.13 s each at this tempo. The
        // bass note, digit 0, is left to the next line.
        score.Pluck(bar, {Pizzicato, 0.2, -0.3, 1}, kChords, "121312131232");
        score.Pluck(bar, {Pizzicato, 0.5}, kChords, "0....0");
        score.Hold(bar, kBass, kChords, "1");
    }
    // The first eight bars have no melody; the flute enters low at bar 8 and returns an octave
    // higher at bar 16.
    score.Melody(8, {Flute, 0.4, 0.2, -1}, kTune);
    score.Melody(16, kFlute, kTune);
    score.Melody(16, kHighBox, kTune);
    score.Hold(16, kStrings, kChords, "23");
    return Looped(score, 24, 0.45);
}

Pcm Homecoming() {
    Score score(76, 3);
    score.Melody(0, kFlute, kTheme);
    score.Melody(0, {Strings, 0.16, -0.2, -1}, kTheme);
    score.Pluck(0, kHarp, kThemeChords, "012321");
    // Sounds on the second halves of beats 2 and 3, an octave above the written chords.
    score.Pluck(0, kHighBox, kThemeChords, "...3.2");
    score.Hold(0, kStrings, kThemeChords, "123");
    score.Hold(0, kBass, kThemeChords, "0");
    return Looped(score, 16, 0.6);
}

// The length cuts the music but doesn't change its tempo. Three bars take 5.6 s and seven take
// 13.1 s, so a smaller value loses the end of the tune, and the fade covers the last 1.5 s in any
// case.
Pcm Cue(std::string_view tune, std::string_view chords, double seconds) {
    Score score(96, 3);
    score.Melody(0, kBox, tune);
    score.Melody(0, {Flute, 0.22, -0.1, -1}, tune);
    score.Pluck(0, kHarp, chords, "012321");
    score.Hold(0, kStrings, chords, "0123");
    score.track().Reverberate(0.6);
    return score.track().Cut(seconds, 1.5);
}

constexpr std::array<Piece, 5> kPieces{{
    {music::kTitle, "The Keeper's Waltz", KeepersWaltz},
    {music::kHarbour, "Kettles and Clocks", KettlesAndClocks},
    {music::kStarlight, "Rock Pool", RockPool},
    {music::kStorm, "North Wind", NorthWind},
    {music::kHomecoming, "Homecoming", Homecoming},
}};

}  // namespace

std::span<const Piece> Pieces() {
    return kPieces;
}

Pcm OpeningMusic(double seconds) {
    return Cue("F#5:2 A5 | E5:1.5 D5:.5 E5 | D5:2 F#5 | B5:2 G5 | A5:2 F#5 | E5:2 C#5 | D5:3",
               "D3 A3 D4 F#4 | C#3 A3 C#4 E4 | B2 F#3 B3 D4 | G2 B3 D4 G4 | F#2 A3 D4 F#4 |"
               "A2 G3 C#4 E4 | D3 A3 D4 F#4",
               seconds);
}

Pcm EndingMusic(double seconds) {
    return Cue("D5 Bb4 D5 | E5:2 C#5 | D5:3", "G2 G3 Bb3 D4 | A2 G3 C#4 E4 | D3 A3 D4 F#4",
               seconds);
}

void AddMusic(InstallFolder& folder) {
    for (const Piece& piece : kPieces) {
        // The lambda refers to the element in the static table. Were the loop to take each piece
        // by value, it would refer to a variable that ends with the iteration.
        folder.Start([&] { folder.AddSound(DataSource::Music, piece.name, piece.perform()); });
    }
}

}  // namespace velmira::sample
