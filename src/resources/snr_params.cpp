// CSnrBuffer: walking and evaluating a command's parameters.

#include <array>

#include "base/numeric.h"
#include "resources/snr_buffer.h"

namespace velmira {
namespace {

using snr::Operation;
using snr::ParamType;

// An index outside the table throws, and both Try methods turn that into nullopt. Expressions,
// plain variables and escapes in texts all get their variables here, so one check covers every
// use.
template <typename T>
const T& Lookup(std::span<const T> table, int index) {
    Require(IsIndex(index, table.size()), "no such variable");
    return table[index];
}

// A malformed expression has no result to speak of, but it must not stop the story, so it gives 0.
class EvaluationStack {
public:
    void Push(int value) {
        // A push onto a full stack drops the value and only marks the expression as broken, so
        // mDepth never passes the end of mValues.
        if (mDepth == mValues.size()) return Break();
        mValues[mDepth++] = value;
    }

    int Pop() {
        if (mDepth == 0) {
            Break();
            return 0;
        }
        return mValues[--mDepth];
    }

    // The right-hand operand was pushed last, so it comes off first: after pushes of 7 and 2,
    // Subtract computes 7 - 2 = 5. Popping both inside the call would leave their order to the
    // compiler.
    void Apply(int (*operation)(int, int)) {
        const int top = Pop();
        Push(operation(Pop(), top));
    }

    void Break() { mBroken = true; }

    // Pops before it looks at mBroken, because popping an empty stack is itself what breaks it.
    // Values left below the top don't matter.
    int Result() {
        const int top = Pop();
        return mBroken ? 0 : top;
    }

private:
    static constexpr size_t kCapacity = 50;

    // Not initialized, since only slots below mDepth are read, and Push has filled those.
    std::array<int, kCapacity> mValues;
    size_t mDepth = 0;
    bool mBroken = false;
};

// Throws only for a variable that isn't there.
int Evaluate(ByteReader& in, std::span<const int> variables) {
    EvaluationStack stack;
    while (true) {
        const auto operation = static_cast<Operation>(in.I32());
        // Each step is a pair of 32-bit values, so the operand is read even where the operation
        // ignores it. 2 + 3 * 4 is stored as push 2, push 3, push 4, Multiply, Add, End and gives
        // 14.
        const int operand = in.I32();
        switch (operation) {
            case Operation::End: return stack.Result();
            case Operation::PushNumber: stack.Push(operand); break;
            case Operation::PushVariable: stack.Push(Lookup(variables, operand)); break;
            case Operation::Add: stack.Apply(WrappingAdd); break;
            case Operation::Subtract: stack.Apply(WrappingSub); break;
            case Operation::Multiply: stack.Apply(WrappingMul); break;
            case Operation::Divide: stack.Apply(WrappingDiv); break;
            case Operation::Remainder: stack.Apply(WrappingMod); break;
            // Evaluation goes on to End after an unknown operation; the result is then 0 whatever
            // follows.
            default: stack.Break(); break;
        }
    }
}

// The escape character is never a trail byte, so this can go byte by byte.
std::string ExpandEscapes(std::string_view escaped, std::span<const std::string> strings) {
    std::string text;
    for (ByteReader in(AsBytes(escaped)); !in.AtEnd();) {
        const auto byte = static_cast<char>(in.U8());
        if (byte != snr::kEscape) {
            // Position is already past the escape character here, so this looks at the byte after
            // it without consuming it.
            text += byte;
        } else if (escaped.substr(in.Position()).starts_with(snr::kEscape)) {
            text += static_cast<char>(in.U8());
        } else {
            // The 16-bit value 0x8003 loses its top bit, becomes 3 and names strings[2]. The
            // inserted string isn't scanned again, so escape characters inside it stay as they
            // are.
            text += Lookup(strings, (in.U16() & ~snr::kEscapeFiller) - 1);
        }
    }
    return text;
}

// The end of the bytes reads as None, so stepping past the last parameter yields an empty one
// instead of throwing. An unknown type byte passes through and lands in the default case of each
// switch.
ParamType ReadType(ByteReader& in) {
    return in.AtEnd() ? ParamType::None : static_cast<ParamType>(in.U8());
}

}  // namespace

void CSnrBuffer::SkipParam(ByteReader& in) {
    switch (ReadType(in)) {
        case ParamType::Number:
        case ParamType::Variable:
        case ParamType::StringVariable: in.I32(); break;
        case ParamType::Text: in.TerminatedText(); break;
        case ParamType::Expression:
            while (static_cast<Operation>(in.I32()) != Operation::End) in.I32();
            // The loop stops right after reading End, so the operand that belongs to End is still
            // to be skipped.
            in.I32();
            break;
        default: break;
    }
}

// Can't throw: the command's parameters were walked once when the reader moved onto it.
SnrParam CSnrBuffer::NextParam(SnrParam param) {
    ByteReader in(param.bytes);
    SkipParam(in);
    return {in.Take(in.Remaining())};
}

bool CSnrBuffer::IsStringParam(SnrParam param) {
    ByteReader in(param.bytes);
    const ParamType type = ReadType(in);
    return type == ParamType::Text || type == ParamType::StringVariable;
}

// A parameter of another type, such as a text, counts as 0; nullopt is left for data that can't be
// resolved, such as a missing variable.
std::optional<int> CSnrBuffer::TryValueParam(SnrParam param) const {
    try {
        ByteReader in(param.bytes);
        switch (ReadType(in)) {
            case ParamType::Number: return in.I32();
            case ParamType::Variable: return Lookup(mVariables, in.I32());
            case ParamType::Expression: return Evaluate(in, mVariables);
            default: return 0;
        }
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Escapes are expanded only in a literal text. A string variable is returned as it stands, and a
// parameter that isn't a string gives an empty one.
std::optional<std::string> CSnrBuffer::TryStringParam(SnrParam param) const {
    try {
        ByteReader in(param.bytes);
        switch (ReadType(in)) {
            case ParamType::Text: return ExpandEscapes(in.TerminatedText(), mStrings);
            case ParamType::StringVariable: return Lookup(mStrings, in.I32());
            default: return "";
        }
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

}  // namespace velmira
