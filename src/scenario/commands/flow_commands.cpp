/*
 * Decides what the story does next: loads another scenario, jumps, tests conditions, sets
 * variables, waits for time or keys, or ends. Handlers read their parameters and then pass control
 * on through Jump, Finish or Stay. ATIMES and AWAIT work as a pair through mWait: the first starts
 * the timer, the second stays on its own command until the timer has expired and then stores the
 * keys.
 */
#include <algorithm>
#include <array>

#include "base/random.h"
#include "base/text.h"
#include "base/trace.h"
#include "scenario/snr_base_screen.h"
#include "screens/host.h"
#include "services/debug_library.h"
#include "services/save_data.h"

namespace velmira {
namespace {

// Scripts may give these numbers directly and ReadComparison casts them, so the values must not
// change.
enum class Comparison {
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    Greater = 3,
    LessOrEqual = 4,
    GreaterOrEqual = 5,
};

Comparison ReadComparison(CommandArgs& args) {
    if (!args.NextIsText()) return static_cast<Comparison>(args.Value());

    using enum Comparison;
    // Compared byte by byte with the script's text, so the full-width signs are converted to
    // Shift-JIS first. This happens once, at the first use.
    static const std::pair<std::string, Comparison> kOperators[] = {
        {ToSjis("＝"), Equal},
        {"=", Equal},
        {"==", Equal},
        {ToSjis("≠"), NotEqual},
        {"!=", NotEqual},
        {"<>", NotEqual},
        {ToSjis("＜"), Less},
        {"<", Less},
        {ToSjis("＞"), Greater},
        {">", Greater},
        {ToSjis("≦"), LessOrEqual},
        {"<=", LessOrEqual},
        {ToSjis("≧"), GreaterOrEqual},
        {">=", GreaterOrEqual},
    };
    const std::string text = args.Text();
    for (const auto& [spelling, comparison] : kOperators) {
        if (text == spelling) return comparison;
    }
    args.RejectType();
}

// A comparison that has no name never holds.
bool ReadCondition(CommandArgs& args) {
    const int left = args.Value();
    const Comparison comparison = ReadComparison(args);
    const int right = args.Value();
    switch (comparison) {
        case Comparison::Equal: return left == right;
        case Comparison::NotEqual: return left != right;
        case Comparison::Less: return left < right;
        case Comparison::Greater: return left > right;
        case Comparison::LessOrEqual: return left <= right;
        case Comparison::GreaterOrEqual: return left >= right;
    }
    return false;
}

// Unlike file names, stories' texts tell full-width capitals from small letters.
std::string WithSmallAsciiLetters(std::string text) {
    // Goes by whole characters, because the second byte of a Shift-JIS character can look like a
    // capital: the katakana A is 0x83 0x41, and 0x41 is also 'A'.
    for (size_t at = 0; at < text.size(); at += CharLength(text, at)) {
        if (text[at] >= 'A' && text[at] <= 'Z') text[at] += 'a' - 'A';
    }
    return text;
}

}  // namespace

void CDIBSnrBaseScreen::MoveCmdLPT() {
    TRACE_CALL();
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdLS() {
    TRACE_CALL();
    const std::string file = Args(1).Text(CSnrBuffer::kNameSize);

    // Taken before Read changes the buffer, so that an error names the command that asked for the
    // file.
    const std::string_view word = Word();
    if (!mpBuffer->Read(file)) return ErrorRead(word, file, Severity::Fatal);
    host().SaveData().SetSnrFName(file);
    host().Debug().FileChanged(file);
    Stay(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdJP() {
    TRACE_CALL();
    Jump(Args(1).Value());
}

void CDIBSnrBaseScreen::MoveCmdONJP() {
    TRACE_CALL();
    CommandArgs args = Args();
    args.RequireCount(args.Count() >= 2);
    const int index = args.Value();
    for (int place = 0; args.Remaining() > 0; ++place) {
        const int label = args.Value();
        // With index 1 and the labels 10, 20, 30, it reads 10 and 20 and jumps to 20; 30 is never
        // checked. A negative or too large index reads every label and falls through to the next
        // command.
        if (place == index) return Jump(label);
    }
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdMOV() {
    TRACE_CALL();
    CommandArgs args = Args(2);
    const int variable = args.Variable();
    const int value = args.Value();

    SetVariable(variable, value);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdIF() {
    TRACE_CALL();
    CommandArgs args = Args();
    // Three parameters for each condition and one label at the end: 4 and 7 fit, 6 doesn't.
    args.RequireCount(args.Count() > 1 && args.Count() % 3 == 1);
    while (args.Remaining() > 1) {
        // All conditions must hold. The first that fails ends the command, with the later ones and
        // the label unread.
        if (!ReadCondition(args)) return Finish(Then::Continue);
    }
    Jump(args.Value());
}

void CDIBSnrBaseScreen::MoveCmdATIMES() {
    TRACE_CALL();
    mWait.Start(Args(1).Value());
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdAWAIT() {
    TRACE_CALL();
    CommandArgs args = Args(1 + WaitTimer::kKeyCount);
    // A key cuts the wait short only if the flag is set.
    if (args.Flag() && mWait.WasAnyKeyPressed()) mWait.Expire();
    if (!mWait.HasExpired()) return Stay();

    // Every variable's number is checked before the first is set, so a faulty one changes none.
    std::array<int, WaitTimer::kKeyCount> variables{};
    for (int& variable : variables) variable = args.Variable();
    for (size_t key = 0; key < variables.size(); ++key) {
        SetVariable(variables[key], mWait.PressedKeys()[key]);
    }
    mWait.Start(0);
    Finish(Then::NextFrame);
}

void CDIBSnrBaseScreen::MoveCmdRANDOM() {
    TRACE_CALL();
    CommandArgs args = Args(3);
    const int variable = args.Variable();
    // The limits may come in either order: 6 and 1 also mean 1 to 6.
    const auto [least, most] = std::minmax({args.Value(), args.Value()});

    // In 64 bits, since the distance between two ints may not fit an int. For 1 to 6 there are 6
    // choices, so the remainder is 0 to 5. Equal limits give that value without drawing a number.
    const int64_t choices = int64_t{most} - least + 1;
    State().variables[variable] = least + (choices > 1 ? static_cast<int>(Random() % choices) : 0);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdCMPSTR() {
    TRACE_CALL();
    CommandArgs args = Args(3);
    const std::string first = args.Text();
    const std::string second = args.Text();
    const int label = args.Value();

    if (WithSmallAsciiLetters(first) == WithSmallAsciiLetters(second)) return Jump(label);
    Finish(Then::Continue);
}

void CDIBSnrBaseScreen::MoveCmdEND() {
    TRACE_CALL();
    mBusy = false;
    Halt();
    host().CloseWithoutAsking();
}

}  // namespace velmira
