#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/bytes.h"
#include "resources/snr_format.h"
#include "scenario/command.h"

// Writes compiled scenario and setup files. Texts are given in UTF-8. A mistake in a script, such
// as a label that is never placed, throws std::invalid_argument.
namespace velmira::authoring {

template <typename T>
concept Number = std::integral<T> || std::is_enum_v<T>;

// A number, an integer variable, or arithmetic on them: Var(3) * 2 + 1.
class Expr {
public:
    template <Number T>
    Expr(T number) : mSteps{{snr::Operation::PushNumber, static_cast<int32_t>(number)}} {}

    friend Expr Var(int index);
    friend Expr operator+(Expr a, const Expr& b) { return a.Apply(snr::Operation::Add, b); }
    friend Expr operator-(Expr a, const Expr& b) { return a.Apply(snr::Operation::Subtract, b); }
    friend Expr operator*(Expr a, const Expr& b) { return a.Apply(snr::Operation::Multiply, b); }
    friend Expr operator/(Expr a, const Expr& b) { return a.Apply(snr::Operation::Divide, b); }
    friend Expr operator%(Expr a, const Expr& b) { return a.Apply(snr::Operation::Remainder, b); }

    void Write(ByteWriter& out) const;

private:
    struct Step {
        snr::Operation operation;
        int32_t operand;
    };

    Expr Apply(snr::Operation operation, const Expr& other);

    std::vector<Step> mSteps;
};

// The value of an integer variable. A command that assigns one takes its plain number instead.
Expr Var(int index);

// The contents of a string variable: a parameter of its own, or part of a Text.
struct StringVar {
    int index;
};

// A text with string variables in it: Text("Hello, ") + StringVar{0} + "!".
class Text {
public:
    Text(std::string_view utf8);
    Text(const char* utf8) : Text(std::string_view(utf8)) {}
    Text(const std::string& utf8) : Text(std::string_view(utf8)) {}
    Text(StringVar variable);

    // Bytes that are Shift-JIS already, or that are meant not to be.
    static Text Encoded(std::string_view sjis);

    friend Text operator+(Text a, const Text& b) {
        a.mEscaped += b.mEscaped;
        return a;
    }

    void Write(ByteWriter& out) const;

private:
    Text() = default;

    std::string mEscaped;
};

// Names a place that Script::Label marks, before or after the jump: To("ending").
struct To {
    explicit To(std::string_view name) : label(name) {}

    std::string label;
};

// Any one parameter of a command.
class Param {
public:
    template <Number T>
    Param(T number) : Param(Expr(number)) {}
    Param(const Expr& value);
    Param(const Text& text);
    Param(std::string_view utf8) : Param(Text(utf8)) {}
    Param(const char* utf8) : Param(Text(utf8)) {}
    Param(const std::string& utf8) : Param(Text(utf8)) {}
    Param(StringVar variable);
    Param(To target) : mLabel(std::move(target.label)) {}

private:
    friend class Script;

    ByteWriter mBytes;
    std::string mLabel;
};

using Params = std::vector<Param>;

// One file's commands, in order. Every command can be written with Add; the most common have
// names of their own.
//
//     Script().LoadPoint(0).OpenWindow().Say("Hello").Add(Command::LYPOS, 1, 40, Var(7), 0).End()
class Script {
public:
    Script& Add(Command command, const Params& params);

    template <std::convertible_to<Param>... Args>
    Script& Add(Command command, const Args&... args) {
        return Add(command, Params{Param(args)...});
    }

    Script& Label(std::string_view name);
    Script& Jump(std::string_view label) { return Add(Command::JP, To(label)); }
    Script& If(const Expr& left, std::string_view comparison, const Expr& right,
               std::string_view label) {
        return Add(Command::IF, left, comparison, right, To(label));
    }
    Script& Set(int variable, const Expr& value) { return Add(Command::MOV, variable, value); }
    Script& Chain(std::string_view file) { return Add(Command::LS, file); }
    Script& End() { return Add(Command::END); }

    // The LPT command and its entry in the load-point table. A loaded game resumes on the command.
    Script& LoadPoint(int number);

    Script& OpenWindow() { return Add(Command::MWO); }
    Script& CloseWindow() { return Add(Command::MWC); }
    // One message and its click wait, under the next message number. Plate -1 is none.
    Script& Say(const Text& text, int namePlate = -1, std::string_view voice = "") {
        return Add(Command::MSG, NextMessageNumber(), namePlate, voice, text);
    }
    // Counts from 0, for commands that are given a message number by hand.
    int NextMessageNumber() { return mMessageCount++; }

    Script& Setup(int section, int item, const Params& settings);

    template <std::convertible_to<Param>... Args>
    Script& Setup(int section, int item, const Args&... settings) {
        return Setup(section, item, Params{Param(settings)...});
    }

    // The records of "CGLIST" and "SCENELIST".
    Script& ListPicture(int group, const std::vector<std::string>& variants);
    Script& ListScene(int group, std::string_view name);

    Bytes Compile() const;
    Bytes CompileScrambled() const;

private:
    int LabelNumber(const std::string& name);

    ByteWriter mCommands;
    std::map<std::string, int> mLabelNumbers;
    // Offsets into the commands, by number.
    std::map<int, uint32_t> mLabels;
    std::map<int, uint32_t> mLoadPoints;
    int mMessageCount = 0;
};

}  // namespace velmira::authoring
