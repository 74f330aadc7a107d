#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/bytes.h"
#include "resources/snr_format.h"

namespace velmira {

class CFileJoin;

// A parameter of a command; valid while the reader holds the file. Stepping past the last one gives
// a parameter of no type.
struct SnrParam {
    // From the type byte to the end of the command.
    ByteView bytes;
};

// Where a setting of a setup record goes. Its type says what the parameter must be: a value for a
// switch or a number, a text for a text.
using SetupTarget = std::variant<bool*, int*, std::string*>;

// Holds one compiled scenario or setup file and is a cursor over its commands.
class CSnrBuffer {
public:
    static constexpr size_t kNameSize = 64;
    static constexpr size_t kSetupTextSize = 256;
    // What GetCmdID answers once the reader is finished.
    static constexpr uint16_t kNoCommand = 0xFFFF;

    explicit CSnrBuffer(CFileJoin& scenarios) : mScenarios(scenarios) {}
    CSnrBuffer(const CSnrBuffer&) = delete;
    CSnrBuffer& operator=(const CSnrBuffer&) = delete;

    // Drops the file and the variable bindings.
    [[nodiscard]] bool Initialize();
    void Release();

    // The tables must outlive the binding.
    void SetValList(std::span<const int> variables) { mVariables = variables; }
    void SetStrList(std::span<const std::string> strings) { mStrings = strings; }

    // After a failure the reader holds no file.
    [[nodiscard]] bool Read(std::string_view name);
    const std::string& GetName() const { return mName; }

    void Save(ByteWriter& out) const;
    // False, and no file held, when the state is damaged or its file can't be read again.
    [[nodiscard]] bool Load(ByteReader& in);

    uint16_t GetCmdID() const { return mCommand.number; }
    SnrParam GetParam() const { return {mCommand.params}; }
    uint16_t GetParamSize() const { return static_cast<uint16_t>(mCommand.params.size()); }
    int GetNumParam() const { return mCommand.paramCount; }

    static SnrParam NextParam(SnrParam param);
    static bool IsStringParam(SnrParam param);
    // Nothing for a variable that doesn't exist. A malformed expression and other types give 0.
    std::optional<int> TryValueParam(SnrParam param) const;
    // Nothing for a string variable that doesn't exist or a broken escape. Other types give "".
    std::optional<std::string> TryStringParam(SnrParam param) const;
    int GetValueParam(SnrParam param) const { return TryValueParam(param).value_or(0); }
    std::string GetStringParam(SnrParam param) const { return TryStringParam(param).value_or(""); }

    bool NextCommand();
    // True at the end of the stream, at a command that is cut off or malformed, and without a file.
    bool IsFinish() const { return !mCommand.isWhole; }

    // False, with the position unchanged, when there is no such place.
    [[nodiscard]] bool JumpToLabel(int label);
    [[nodiscard]] bool JumpToLoadPoint(int table, int entry);
    [[nodiscard]] bool SeekBegin(int offset);
    int GetPos() const { return static_cast<int>(mPosition - mCommandBase); }

    // Finds the next setup record of that section and item, stays on it, and copies its settings
    // to the targets in order. False when there is none, or at the first setting that is missing,
    // of the wrong kind or too long; the targets before that one keep their new values.
    bool GetSetupParam(int section, int item, std::span<const SetupTarget> targets);

    template <typename... Settings>
    requires(std::is_constructible_v<SetupTarget, Settings*>&&...) bool GetSetupParam(
        int section, int item, Settings&... settings) {
        return GetSetupParam(section, item,
                             std::array<SetupTarget, sizeof...(Settings)>{&settings...});
    }

private:
    struct CommandRecord {
        bool isWhole = false;
        uint16_t number = kNoCommand;
        ByteView params;
        int paramCount = 0;
    };

    void ParseHeader();
    static CommandRecord DecodeCommand(ByteView bytes);
    static void SkipParam(ByteReader& in);
    void MoveTo(size_t position);
    bool JumpThrough(std::span<const uint32_t> offsets, int entry);
    bool IsSetupRecord(int section, int item) const;
    bool CopySetting(SnrParam param, SetupTarget target) const;

    CFileJoin& mScenarios;
    std::span<const int> mVariables;
    std::span<const std::string> mStrings;

    std::string mName;
    Bytes mFile;
    std::vector<uint32_t> mLabels;
    std::vector<std::vector<uint32_t>> mOffsetTables;
    // Offsets from the start of the file.
    size_t mCommandBase = 0;
    size_t mPosition = 0;
    // No command pushes onto it, but saves carry it.
    std::vector<uint32_t> mCallStack;
    CommandRecord mCommand;
};

}  // namespace velmira
