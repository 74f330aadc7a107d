#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "resources/snr_buffer.h"

namespace velmira {

// How a handler leaves when its parameters are wrong. The interpreter's dispatch loop turns it into
// the error box, under the word of the command that was running.
struct CommandError {
    enum class Kind { Count, Type, Value };

    Kind kind;
    // For Count the number of parameters, else the faulty one's place, from 1.
    int number;
};

// Reads the current command's parameters in order and checks each. Every failure, reading past the
// last one included, throws CommandError; so a handler that reads first and acts afterwards changes
// nothing when it fails. C++ orders the elements of a braced list but not the arguments of a call:
// never read twice within one call.
class CommandArgs {
public:
    explicit CommandArgs(const CSnrBuffer& reader);

    int Count() const { return mCount; }
    int Remaining() const { return mCount - mTaken; }
    bool NextIsText() const { return CSnrBuffer::IsStringParam(mNext); }

    int Value();
    bool Flag() { return Value() != 0; }
    // From 0 to count - 1.
    int Index(int count);
    // Both limits are allowed.
    int ValueIn(int least, int most);
    // The number of an integer variable.
    int Variable();
    // An opaque colour from the low bytes of three values: red, green and blue.
    uint32_t Colour();

    std::string Text();
    // A text that fits a field of this size together with its terminator.
    std::string Text(size_t fieldSize);

    void RequireCount(bool fits) const;
    // These blame the parameter that was read last.
    [[noreturn]] void RejectType() const;
    [[noreturn]] void RejectValue() const;

private:
    SnrParam Take(bool text);

    const CSnrBuffer& mReader;
    SnrParam mNext;
    int mCount;
    int mTaken = 0;
};

}  // namespace velmira
