/*
 * Loads a scenario and steps through its commands. Read fetches the file, unscrambles it if need
 * be, takes the labels and offset tables from its header and stops on the first command. Steps,
 * jumps and restored saves all end in MoveTo, which decodes the command at the new position for
 * the getters and IsFinish. Damaged data is thrown as FormatError inside and comes out of Read and
 * Load as false, with the file released.
 */
#include "resources/snr_buffer.h"

#include <algorithm>

#include "base/numeric.h"
#include "base/overloaded.h"
#include "base/trace.h"
#include "resources/file_join.h"
#include "resources/md5.h"

namespace velmira {
namespace {

// The command's number and the size of its parameters, 16 bits each.
constexpr size_t kCommandHeaderSize = 4;
constexpr uint32_t kMaxCallDepth = 256;

bool HasMagic(ByteView file) {
    return AsText(file).starts_with(snr::kMagic);
}

std::vector<uint32_t> ReadOffsets(ByteReader& in, uint32_t count) {
    // Takes the bytes before the vector is sized, so that a damaged count fails here instead of
    // claiming memory for entries that don't exist.
    ByteReader table(in.Take(count * sizeof(uint32_t)));
    std::vector<uint32_t> offsets(count);
    for (uint32_t& offset : offsets) offset = table.U32();
    return offsets;
}

}  // namespace

bool CSnrBuffer::Initialize() {
    TRACE_CALL();
    Release();
    mVariables = {};
    mStrings = {};
    return true;
}

void CSnrBuffer::Release() {
    TRACE_CALL();
    mName.clear();
    mFile = Bytes();
    mLabels.clear();
    mOffsetTables.clear();
    mCallStack.clear();
    mCommandBase = 0;
    // With the file empty this decodes to no command, so IsFinish is true. It also replaces the
    // old command, whose parameters pointed into the freed bytes.
    MoveTo(0);
}

bool CSnrBuffer::Read(std::string_view name) {
    TRACE_CALL();
    // A copy, since the name may be this reader's own.
    std::string newName(name);
    Release();
    try {
        // Keeps a held name shorter than the 64-byte field that Save writes.
        Require(newName.size() < kNameSize, "the name is too long");
        // A missing member becomes an empty file, which ParseHeader then rejects.
        mFile = mScenarios.ReadMember(newName).value_or(Bytes());
        ParseHeader();
    } catch (const FormatError&) {
        Release();
        return false;
    }
    mName = std::move(newName);
    MoveTo(mCommandBase);
    return true;
}

void CSnrBuffer::ParseHeader() {
    // Scramble undoes itself, so a file without the magic is run through it once and tested again.
    if (!HasMagic(mFile)) Scramble(mFile);
    Require(HasMagic(mFile), "not a scenario file");

    ByteReader in(mFile);
    in.Skip(snr::kMagic.size() + snr::kReservedAfterMagic);
    const uint32_t labelCount = in.U32();
    const std::vector<uint32_t> tableSizes = ReadOffsets(in, snr::kOffsetTables);
    in.Skip(snr::kReservedAfterCounts);

    mLabels = ReadOffsets(in, labelCount);
    for (const uint32_t size : tableSizes) mOffsetTables.push_back(ReadOffsets(in, size));
    mCommandBase = in.Position();
}

void CSnrBuffer::Save(ByteWriter& out) const {
    TRACE_CALL();
    out.Text(mName, kNameSize);
    out.U32(mPosition);
    out.U32(mCallStack.size());
    for (const uint32_t position : mCallStack) out.U32(position);
}

bool CSnrBuffer::Load(ByteReader& in) {
    TRACE_CALL();
    try {
        const std::string name = in.Text(kNameSize);
        const uint32_t position = in.U32();
        const uint32_t depth = in.U32();
        Require(depth <= kMaxCallDepth);
        std::vector<uint32_t> callStack = ReadOffsets(in, depth);

        Require(Read(name), "the scenario is gone");
        // Saved positions count from the start of the file, header included. The end is allowed,
        // as a finished reader stands there.
        const auto isInStream = [&](uint32_t at) {
            return at >= mCommandBase && at <= mFile.size();
        };
        Require(isInStream(position) && std::ranges::all_of(callStack, isInStream));
        // Set only now because Read clears the call stack.
        mCallStack = std::move(callStack);
        MoveTo(position);
        return true;
    } catch (const FormatError&) {
        Release();
        return false;
    }
}

CSnrBuffer::CommandRecord CSnrBuffer::DecodeCommand(ByteView bytes) {
    if (bytes.empty()) return {};
    try {
        ByteReader in(bytes);
        CommandRecord command{.isWhole = true, .number = in.U16(), .params = in.Take(in.U16())};
        // Counts the parameters and proves them well formed; a broken one makes the whole command
        // read as the end of the stream.
        for (ByteReader params(command.params); !params.AtEnd(); ++command.paramCount) {
            SkipParam(params);
        }
        return command;
    } catch (const FormatError&) {
        return {};
    }
}

void CSnrBuffer::MoveTo(size_t position) {
    mPosition = position;
    mCommand = DecodeCommand(ByteView(mFile).subspan(position));
}

bool CSnrBuffer::NextCommand() {
    // A whole command lies inside the file, so this can't pass its end: from 100, with 12 bytes of
    // parameters, it moves to 116.
    if (!IsFinish()) MoveTo(mPosition + kCommandHeaderSize + GetParamSize());
    return true;
}

bool CSnrBuffer::JumpToLabel(int label) {
    TRACE_CALL();
    return JumpThrough(mLabels, label);
}

bool CSnrBuffer::JumpToLoadPoint(int table, int entry) {
    TRACE_CALL();
    return IsIndex(table, mOffsetTables.size()) && JumpThrough(mOffsetTables[table], entry);
}

bool CSnrBuffer::JumpThrough(std::span<const uint32_t> offsets, int entry) {
    // An offset too large for an int becomes the largest int instead of a negative number.
    return IsIndex(entry, offsets.size()) && SeekBegin(Saturate<int>(offsets[entry]));
}

bool CSnrBuffer::SeekBegin(int offset) {
    // The end of the stream is a valid place. With the commands starting at 40 in a file of 100
    // bytes, offsets 0 to 60 pass.
    if (offset < 0 || std::cmp_greater(offset, mFile.size() - mCommandBase)) return false;
    MoveTo(mCommandBase + offset);
    return true;
}

// The search begins with the current command and only goes forward, so a record can be asked for
// twice, but an earlier one isn't found without a jump back.
bool CSnrBuffer::GetSetupParam(int section, int item, std::span<const SetupTarget> targets) {
    TRACE_CALL();
    while (!IsFinish() && !IsSetupRecord(section, item)) NextCommand();
    if (IsFinish()) return false;

    // Stands on the second parameter, the item, so that the first step in the loop reaches the
    // first setting.
    SnrParam param = NextParam(GetParam());
    for (const SetupTarget& target : targets) {
        param = NextParam(param);
        if (!CopySetting(param, target)) return false;
    }
    return true;
}

bool CSnrBuffer::IsSetupRecord(int section, int item) const {
    const auto holds = [&](SnrParam param, int value) {
        // A text has the value 0, so without the type test it would pass for section or item 0.
        return !IsStringParam(param) && GetValueParam(param) == value;
    };
    return GetCmdID() == snr::kSetupCommand && GetNumParam() >= 2 && holds(GetParam(), section) &&
           holds(NextParam(GetParam()), item);
}

bool CSnrBuffer::CopySetting(SnrParam param, SetupTarget target) const {
    const bool wantsText = std::holds_alternative<std::string*>(target);
    // Empty bytes mean that the record has fewer settings than there are targets.
    if (param.bytes.empty() || IsStringParam(param) != wantsText) return false;

    const std::string text = GetStringParam(param);
    if (text.size() >= kSetupTextSize) return false;
    std::visit(Overloaded{
                   [&](bool* flag) { *flag = GetValueParam(param) != 0; },
                   [&](int* number) { *number = GetValueParam(param); },
                   [&](std::string* setting) { *setting = text; },
               },
               target);
    return true;
}

}  // namespace velmira
