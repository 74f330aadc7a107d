/*
 * Turns a line of text into wordless speech, one sung syllable for each run of vowels. The line is
 * split at punctuation into phrases; each phrase sets the pitch of its syllables, and each
 * syllable is a sum of ten harmonics weighted by the vowel's two resonances. One set of dice,
 * seeded by the line's length, runs through all phrases, so the same line gives the same sound.
 */
#include "sample/sound/voices.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

#include "sample/dice.h"
#include "sample/sound/synth.h"

namespace velmira::sample {
namespace {

// A voice falls silent at the first pause after this, about when the text has been typed.
constexpr double kLongEnoughSeconds = 1.3;

struct Throat {
    double hertz;
    double formantScale;
    double syllableSeconds;
    double liveliness;  // In semitones either way.
};

constexpr Throat kNell{290, 1.15, 0.115, 2};
constexpr Throat kWick{540, 1.5, 0.09, 3.5};

struct Vowel {
    double lowFormant;
    double highFormant;
};

constexpr std::string_view kVowelLetters = "aeiouy";
// In the order of kVowelLetters, since a letter's position there is the index here.
constexpr std::array<Vowel, 6> kVowels{
    {{780, 1300}, {520, 1900}, {340, 2300}, {500, 900}, {360, 950}, {380, 2100}}};

void AddSyllable(Wave& wave, const Throat& throat, Vowel vowel, double semitones, double glide,
                 double seconds) {
    const double hertz = throat.hertz * std::exp2(semitones / 12);
    const auto resonance = [&](double partial, double formant) {
        // Full strength at the formant and half of it 170 Hz to either side.
        return 1 / (1 + std::pow((partial - formant * throat.formantScale) / 170, 2));
    };
    std::array<double, 10> levels{};
    for (size_t i = 0; i < levels.size(); ++i) {
        const double partial = hertz * static_cast<double>(i + 1);
        // The fundamental gets a fixed share on top, so the pitch stays audible when both formants
        // lie far above it.
        levels[i] = (i == 0 ? 0.8 : 0) + 0.7 * resonance(partial, vowel.lowFormant) +
                    0.22 * resonance(partial, vowel.highFormant);
    }
    double phase = 0;
    for (size_t i = 0; i < Samples(seconds); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The glide is spread over the syllable in semitones: 6 ends half an octave up, at 1.41
        // times the starting pitch.
        phase +=
            2 * std::numbers::pi * hertz * std::exp2(glide * time / seconds / 12) / kSampleRate;
        double sample = 0;
        double harmonic = 0;
        for (const double level : levels) sample += level * std::sin(++harmonic * phase);
        wave.push_back(static_cast<float>(sample * Envelope(time, seconds, 0.018, seconds * 0.6)));
    }
}

// The first letter of each run of vowels.
std::vector<Vowel> VowelsOf(std::string_view phrase) {
    std::vector<Vowel> vowels;
    bool inRun = false;
    // Unsigned, because tolower must not be given a negative value, which bytes beyond ASCII could
    // otherwise be.
    for (const unsigned char letter : phrase) {
        const size_t index = kVowelLetters.find(static_cast<char>(std::tolower(letter)));
        const bool isVowel = index != std::string_view::npos;
        if (isVowel && !inRun) vowels.push_back(kVowels[index]);
        // A run counts once, so "queue" is one syllable with the sound of its "u".
        inRun = isVowel;
    }
    return vowels;
}

// The pitch sinks through a phrase, and its last syllable rises for a question.
void AddPhrase(Wave& wave, const Throat& throat, std::string_view phrase, Dice& dice) {
    const std::vector<Vowel> vowels = VowelsOf(phrase);
    const char mark = phrase.back();
    const double excitement = mark == '!' ? 3 : 0;
    for (size_t i = 0; i < vowels.size(); ++i) {
        const bool isLast = i + 1 == vowels.size();
        const double progress = static_cast<double>(i) / static_cast<double>(vowels.size());
        // Three syllables start from 1.5, 0.5 and -0.5 semitones, before the exclamation's lift
        // and the random part.
        const double semitones =
            excitement + 1.5 - 3 * progress + throat.liveliness * dice.Between(-1, 1);
        const double glide = !isLast ? dice.Between(-1.5, 1.5) : mark == '?' ? 6 : -3;
        AddSyllable(wave, throat, vowels[i], semitones, glide,
                    throat.syllableSeconds * (isLast ? 1.9 : dice.Between(0.75, 1.15)));
    }
    // A pause between phrases. A phrase without vowels, such as the later dots of "Wait...", adds
    // none.
    if (!vowels.empty()) wave.resize(wave.size() + Samples(0.13));
}

}  // namespace

authoring::Pcm Babble(Speaker speaker, std::string_view line) {
    Dice dice(static_cast<uint32_t>(line.size()));
    Wave wave;
    // Checked between phrases, so a phrase that has begun is always finished.
    while (!line.empty() && wave.size() < Samples(kLongEnoughSeconds)) {
        // The phrase keeps its mark, which AddPhrase reads: "Oh, no!" gives "Oh," first. Without a
        // mark the whole rest is taken, and at least one character goes each time, so the loop
        // ends.
        const size_t length = std::min(line.find_first_of(",.!?\n"), line.size() - 1) + 1;
        AddPhrase(wave, speaker == Speaker::Nell ? kNell : kWick, line.substr(0, length), dice);
        line.remove_prefix(length);
    }
    return Normalised({kSampleRate, 1, std::move(wave)}, 0.5);
}

}  // namespace velmira::sample
