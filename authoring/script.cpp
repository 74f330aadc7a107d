/*
 * Collects a script's commands as bytes and compiles them into a file: counts, label offsets,
 * load-point offsets, then the commands. A parameter is encoded as soon as it is made, except a
 * label, which becomes a number when its command is added. Commands name labels by number and only
 * the table holds offsets, so a jump can come before its label; Compile is where a label that was
 * never placed comes to light.
 */
#include "authoring/script.h"

#include <utility>

#include "authoring/check.h"
#include "base/text.h"
#include "resources/md5.h"

namespace velmira::authoring {
namespace {

using snr::Operation;
using snr::ParamType;

// Fills the gaps of a table; readers refuse to jump there.
constexpr uint32_t kNowhere = 0xFFFFFFFF;

void WriteType(ByteWriter& out, ParamType type) {
    out.U8(static_cast<uint8_t>(type));
}

int TableSize(const std::map<int, uint32_t>& offsets) {
    // Numbers 0 and 5 make a table of 6 entries, with gaps at 1 to 4.
    return offsets.empty() ? 0 : offsets.rbegin()->first + 1;
}

void WriteTable(ByteWriter& out, const std::map<int, uint32_t>& offsets) {
    for (int i = 0; i < TableSize(offsets); ++i) {
        out.U32(offsets.contains(i) ? offsets.at(i) : kNowhere);
    }
}

std::string EncodedOrThrow(std::string_view utf8) {
    const std::optional<std::string> sjis = TryToSjis(utf8);
    Check(sjis.has_value(), "Shift-JIS can't hold this text: " + std::string(utf8));
    return *sjis;
}

}  // namespace

Expr Var(int index) {
    Expr variable(index);
    variable.mSteps.front().operation = Operation::PushVariable;
    return variable;
}

// Builds postfix order: Var(3) * 2 + 1 becomes push variable 3, push 2, multiply, push 1, add. The
// operators call this on a copy of their left side, so `other` is never this object, whose own
// steps insert couldn't take.
Expr Expr::Apply(Operation operation, const Expr& other) {
    mSteps.insert(mSteps.end(), other.mSteps.begin(), other.mSteps.end());
    mSteps.push_back({operation, 0});
    return std::move(*this);
}

void Expr::Write(ByteWriter& out) const {
    if (mSteps.size() == 1) {
        const bool isNumber = mSteps.front().operation == Operation::PushNumber;
        WriteType(out, isNumber ? ParamType::Number : ParamType::Variable);
        out.I32(mSteps.front().operand);
        return;
    }
    // Var(3) + 1 takes a type byte and four pairs, End included: 33 bytes.
    WriteType(out, ParamType::Expression);
    for (const Step& step : mSteps) {
        out.I32(static_cast<int32_t>(step.operation));
        out.I32(step.operand);
    }
    out.I32(static_cast<int32_t>(Operation::End));
    out.I32(0);
}

Text::Text(std::string_view utf8) : Text(Encoded(EncodedOrThrow(utf8))) {}

Text::Text(StringVar variable) {
    ByteWriter number;
    number.U16((variable.index + 1) | snr::kEscapeFiller);
    const uint8_t lowByte = number.Data().front();
    // A zero byte would end the text early, and a second escape would read as a literal one, so
    // neither may follow the escape.
    Check(lowByte != 0 && lowByte != snr::kEscape,
          "no escape can name string variable " + std::to_string(variable.index));
    mEscaped = snr::kEscape + std::string(AsText(number.Data()));
}

Text Text::Encoded(std::string_view sjis) {
    Text text;
    // An escape byte is doubled so that it doesn't start a variable's name.
    for (const char byte : sjis) text.mEscaped.append(byte == snr::kEscape ? 2 : 1, byte);
    return text;
}

void Text::Write(ByteWriter& out) const {
    WriteType(out, ParamType::Text);
    out.TerminatedText(mEscaped);
}

Param::Param(const Expr& value) {
    value.Write(mBytes);
}

Param::Param(const Text& text) {
    text.Write(mBytes);
}

Param::Param(StringVar variable) {
    WriteType(mBytes, ParamType::StringVariable);
    mBytes.I32(variable.index);
}

Script& Script::Add(Command command, const Params& params) {
    ByteWriter area;
    for (const Param& param : params) {
        // The number is known even when the label isn't placed yet.
        if (!param.mLabel.empty()) Expr(LabelNumber(param.mLabel)).Write(area);
        area.Append(param.mBytes.Data());
    }
    // The length field has 16 bits, so 65535 bytes is the most. A refused command leaves mCommands
    // as it was.
    Check(std::in_range<uint16_t>(area.Position()), "a command's parameters are too long");
    mCommands.U16(static_cast<uint16_t>(command));
    mCommands.U16(area.Position());
    mCommands.Append(area.Data());
    return *this;
}

Script& Script::Label(std::string_view name) {
    const std::string label(name);
    // Position() is the offset of the next command; emplace fails if the number already has one.
    Check(mLabels.emplace(LabelNumber(label), mCommands.Position()).second,
          "label placed twice: " + label);
    return *this;
}

int Script::LabelNumber(const std::string& name) {
    // A new name gets the count of names so far, while a known name keeps its number.
    return mLabelNumbers.emplace(name, mLabelNumbers.size()).first->second;
}

Script& Script::LoadPoint(int number) {
    // Recorded before Add, so that the offset is that of the LPT command itself. A negative number
    // would have no place in the table.
    Check(number >= 0 && mLoadPoints.emplace(number, mCommands.Position()).second,
          "load point negative or placed twice: " + std::to_string(number));
    return Add(Command::LPT, number);
}

Script& Script::Setup(int section, int item, const Params& settings) {
    Params params{section, item};
    params.insert(params.end(), settings.begin(), settings.end());
    return Add(Command{snr::kSetupCommand}, params);
}

Script& Script::ListPicture(int group, const std::vector<std::string>& variants) {
    // Three variants in group 2 are written as 3, 2 and the three names.
    Params settings{variants.size(), group};
    settings.insert(settings.end(), variants.begin(), variants.end());
    return Setup(snr::kPictureListSection, 0, settings);
}

Script& Script::ListScene(int group, std::string_view name) {
    return Setup(snr::kSceneListSection, 0, group, name);
}

Bytes Script::Compile() const {
    for (const auto& [name, number] : mLabelNumbers) {
        Check(mLabels.contains(number), "label never placed: " + name);
    }

    ByteWriter out;
    out.Append(AsBytes(snr::kMagic));
    out.Zeros(snr::kReservedAfterMagic);
    out.U32(TableSize(mLabels));
    out.U32(TableSize(mLoadPoints));
    // The other offset tables get a count of zero, so no entries follow for them.
    out.Zeros((snr::kOffsetTables - 1) * sizeof(uint32_t) + snr::kReservedAfterCounts);
    WriteTable(out, mLabels);
    WriteTable(out, mLoadPoints);
    out.Append(mCommands.Data());
    return out.Finish();
}

Bytes Script::CompileScrambled() const {
    Bytes file = Compile();
    Scramble(file);
    return file;
}

}  // namespace velmira::authoring
