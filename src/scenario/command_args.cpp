/*
 * Reads a command's parameters from left to right and turns each into a checked value. The readers
 * all end up in Take, which moves mNext and mTaken on by one; the narrower ones then test what it
 * returned. Bad input leaves by throwing CommandError, so a caller gets a usable value or none.
 */
#include "scenario/command_args.h"

#include <utility>

#include "services/game_state.h"

namespace velmira {

CommandArgs::CommandArgs(const CSnrBuffer& reader)
    : mReader(reader), mNext(reader.GetParam()), mCount(reader.GetNumParam()) {}

int CommandArgs::Value() {
    const std::optional<int> value = mReader.TryValueParam(Take(false));
    if (!value) RejectValue();
    return *value;
}

int CommandArgs::Index(int count) {
    return ValueIn(0, count - 1);
}

int CommandArgs::ValueIn(int least, int most) {
    const int value = Value();
    if (value < least || value > most) RejectValue();
    return value;
}

int CommandArgs::Variable() {
    return Index(kVariables);
}

uint32_t CommandArgs::Colour() {
    // The opaque byte starts lowest and three shifts carry it to the top: 1, 2, 3 give 0xFF010203.
    uint32_t colour = 0xFF;
    for (int channel = 0; channel < 3; ++channel) {
        colour = colour << 8 | static_cast<uint8_t>(Value());
    }
    return colour;
}

std::string CommandArgs::Text() {
    std::optional<std::string> text = mReader.TryStringParam(Take(true));
    if (!text) RejectValue();
    return std::move(*text);
}

std::string CommandArgs::Text(size_t fieldSize) {
    std::string text = Text();
    if (text.size() >= fieldSize) RejectValue();
    return text;
}

void CommandArgs::RequireCount(bool fits) const {
    if (!fits) throw CommandError{CommandError::Kind::Count, mCount};
}

void CommandArgs::RejectType() const {
    throw CommandError{CommandError::Kind::Type, mTaken};
}

void CommandArgs::RejectValue() const {
    throw CommandError{CommandError::Kind::Value, mTaken};
}

SnrParam CommandArgs::Take(bool text) {
    RequireCount(Remaining() > 0);
    // Counted before the type check, so that RejectType names this parameter, not the one before.
    ++mTaken;
    if (NextIsText() != text) RejectType();
    return std::exchange(mNext, CSnrBuffer::NextParam(mNext));
}

}  // namespace velmira
